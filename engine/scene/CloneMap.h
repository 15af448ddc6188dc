#pragma once
// While an object is copied: which part of the original became which part of the copy.
#include "engine/scene/Tracked.h"

#include <unordered_map>

namespace engine {

class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { map_[original.TrackSlot()] = &copy; }

    // Points `ref` at the copy's counterpart when it names a part of the original; references to
    // anything outside the copied hierarchy stay as they are.
    template <class T> void Remap(Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) {
            return;
        }
        const auto it = map_.find(target->TrackSlot());
        if (it != map_.end()) {
            ref = Ref<T>(dynamic_cast<T*>(it->second));
        }
    }

private:
    std::unordered_map<uint32_t, Tracked*> map_;
};

} // namespace engine
