/*
 * Gives each pair of device and finger a number that it keeps until released, by searching upward
 * past those in use.
 */
#include "engine/platform/FingerIds.h"

#include <set>

namespace engine {

int FingerIds::Acquire(int64_t device, int64_t finger) {
    if (const int known = Find(device, finger); known >= 0) {
        return known;
    }
    std::set<int> used;
    for (const auto& [key, id] : ids_) {
        used.insert(id);
    }
    int id = kFirst;
    // With 1 and 3 held, the next finger gets 2.
    while (used.contains(id)) {
        ++id;
    }
    ids_[{device, finger}] = id;
    return id;
}

int FingerIds::Find(int64_t device, int64_t finger) const {
    const auto it = ids_.find({device, finger});
    return it == ids_.end() ? -1 : it->second;
}

void FingerIds::Release(int64_t device, int64_t finger) {
    ids_.erase({device, finger});
}

} // namespace engine
