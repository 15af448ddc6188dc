#pragma once
// Checked references. Every scene object, transform and component takes a slot in one table; the
// slot's generation changes when the instance dies, so a Ref to it then reads as none instead of
// dangling. Main thread only.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Tracked {
public:
    Tracked();
    Tracked(const Tracked&);
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    uint32_t TrackSlot() const { return slot_; }
    uint32_t TrackGeneration() const { return generation_; }

private:
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// Thrown when code reaches through a Ref whose target has been destroyed.
class MissingReference : public std::logic_error {
public:
    explicit MissingReference(const std::string& what)
        : std::logic_error(what) {}
};

namespace detail {
Tracked* Resolve(uint32_t slot, uint32_t generation);
size_t LiveTrackedCount();
} // namespace detail

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    Ref(T& target) { Assign(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }

    // The target, or null once it has been destroyed.
    T* Get() const { return static_cast<T*>(detail::Resolve(slot_, generation_)); }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }
    void Reset() { slot_ = generation_ = 0; }

    // Two references are equal when they name the same target, or when both read as none.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    void Assign(T* target) {
        if (target) {
            slot_ = target->TrackSlot();
            generation_ = target->TrackGeneration();
        }
    }
    T& Checked() const {
        T* target = Get();
        if (!target) {
            throw MissingReference("A reference to a destroyed or missing object was used");
        }
        return *target;
    }

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

} // namespace engine
