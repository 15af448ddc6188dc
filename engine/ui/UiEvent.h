#pragma once
// A list of handlers called in the order added. A handler may unsubscribe itself or any other
// while the event runs; handlers added during a call first run on the next one. A copy starts
// empty: the handlers belong to whoever subscribed to the original.
//
//     int id = button.onClick.Subscribe([] { ... });
//     button.onClick.Unsubscribe(id);
#include <functional>
#include <vector>

namespace engine {

template <class... Args> class UiEvent {
public:
    using Handler = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    int Subscribe(Handler handler) {
        handlers_.push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void Unsubscribe(int id) {
        for (Entry& e : handlers_) {
            if (e.id == id) {
                e.id = 0;
            }
        }
        if (depth_ == 0) {
            Compact();
        }
    }
    void Clear() {
        for (Entry& e : handlers_) {
            e.id = 0;
        }
        if (depth_ == 0) {
            handlers_.clear();
        }
    }
    size_t Count() const {
        size_t n = 0;
        for (const Entry& e : handlers_) {
            n += e.id != 0 ? 1 : 0;
        }
        return n;
    }

    void Invoke(const Args&... args) {
        ++depth_;
        // By index and count taken now: handlers may grow the vector while it runs.
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            if (handlers_[i].id == 0) {
                continue;
            }
            Handler copy = handlers_[i].handler; // survives the handler removing itself
            copy(args...);
        }
        if (--depth_ == 0) {
            Compact();
        }
    }

private:
    struct Entry {
        int id;
        Handler handler;
    };
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<Entry> handlers_;
    int lastId_ = 0;
    int depth_ = 0;
};

} // namespace engine
