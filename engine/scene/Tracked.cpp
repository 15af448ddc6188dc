#include "engine/scene/Tracked.h"

#include <vector>

namespace engine {

namespace {

struct Slot {
    Tracked* target = nullptr;
    uint32_t generation = 1;
};

struct SlotTable {
    // Slot 0 is never handed out, so a default Ref reads as none.
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
    size_t live = 0;
};

// Never destroyed: objects still alive at exit unregister after every other static is gone.
SlotTable& Table() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Tracked::Tracked() {
    SlotTable& t = Table();
    if (t.free.empty()) {
        t.free.push_back(static_cast<uint32_t>(t.slots.size()));
        t.slots.emplace_back();
    }
    slot_ = t.free.back();
    t.free.pop_back();
    t.slots[slot_].target = this;
    generation_ = t.slots[slot_].generation;
    ++t.live;
}

Tracked::Tracked(const Tracked&)
    : Tracked() {}

Tracked::~Tracked() {
    SlotTable& t = Table();
    Slot& s = t.slots[slot_];
    s.target = nullptr;
    s.generation = s.generation == UINT32_MAX ? 1 : s.generation + 1;
    t.free.push_back(slot_);
    --t.live;
}

namespace detail {

Tracked* Resolve(uint32_t slot, uint32_t generation) {
    const SlotTable& t = Table();
    if (slot == 0 || slot >= t.slots.size()) {
        return nullptr;
    }
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.target : nullptr;
}

size_t LiveTrackedCount() {
    return Table().live;
}

} // namespace detail

} // namespace engine
