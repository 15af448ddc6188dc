#pragma once
// An event of the track editor: handlers run in the order in which they subscribed. A handler
// that unsubscribes (itself or another) while the event is raised is not called after that.
//
//     const int32_t id = store.OnTileLoad.Subscribe([this](auto& name, auto& text) { ... });
//     store.OnTileLoad.Raise(name, text);
//     store.OnTileLoad.Unsubscribe(id);   // in the subscriber's destructor
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args> class TWEvent {
public:
    using Handler = std::function<void(Args...)>;

    int32_t Subscribe(Handler handler) {
        handlers_.emplace_back(++lastId_, std::move(handler));
        return lastId_;
    }
    // Unknown ids are ignored.
    void Unsubscribe(int32_t id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers_.clear(); }
    bool HasSubscribers() const { return !handlers_.empty(); }

    // A handler's exception stops the handlers after it and reaches the caller.
    void Raise(Args... args) const {
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot) {
            if (IsSubscribed(id)) {
                handler(args...);
            }
        }
    }

private:
    bool IsSubscribed(int32_t id) const {
        return std::any_of(handlers_.begin(), handlers_.end(),
                           [id](const auto& entry) { return entry.first == id; });
    }

    std::vector<std::pair<int32_t, Handler>> handlers_;
    int32_t lastId_ = 0;
};
