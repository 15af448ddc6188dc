#pragma once
// The scene objects that show an editor record, told of each stored change in the order in which
// they subscribed. A scene object adds itself when it is made for the record and must remove
// itself before it goes; one removed during a visit is not visited after that. A copy of a
// record starts with no subscribers, so copying the list gives an empty one.
#include <algorithm>
#include <cstddef>
#include <vector>

template <class Listener> class TWSubscribers {
public:
    TWSubscribers() = default;
    TWSubscribers(const TWSubscribers&) {}
    TWSubscribers& operator=(const TWSubscribers&) { return *this; }

    // A listener already subscribed is not added again.
    void Add(Listener& listener) {
        if (!Contains(&listener)) {
            list_.push_back(&listener);
        }
    }
    void Remove(Listener& listener) { std::erase(list_, &listener); }
    bool Contains(const Listener* listener) const {
        return std::find(list_.begin(), list_.end(), listener) != list_.end();
    }
    size_t Count() const { return list_.size(); }
    const std::vector<Listener*>& List() const { return list_; }

    template <class F> void Visit(F&& visit) const {
        const std::vector<Listener*> snapshot = list_;
        for (Listener* listener : snapshot) {
            if (Contains(listener)) {
                visit(*listener);
            }
        }
    }

private:
    std::vector<Listener*> list_;
};
