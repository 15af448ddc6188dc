/*
 * Keeps a search's shared state in one anonymous mapping: an open-addressed hash set of failed
 * states, a ride counter and the furthest ride. The mapping has to exist before the first fork,
 * because only then do parent and children write to the same pages. If it cannot be made, Spend
 * refuses at once and the other methods do nothing or answer with empty values.
 */
#include "tools/check-track/SearchMemo.h"

#include <array>
#include <sys/mman.h>

namespace curbstorm {

struct SearchMemo::Shared {
    std::array<uint64_t, kSlots> slots; // 0 is free; a key of 0 is stored as 1
    uint32_t tried;
    FurthestRide furthest;
};

namespace {

constexpr uint64_t kFree = 0;

uint64_t Stored(uint64_t state) {
    return state == kFree ? 1 : state;
}

} // namespace

SearchMemo::SearchMemo() {
    void* memory =
        mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // No constructor runs on the mapped bytes; Clear gives every field its starting value.
    shared_ = memory == MAP_FAILED ? nullptr : static_cast<Shared*>(memory);
    Clear();
}

SearchMemo::~SearchMemo() {
    if (shared_) {
        munmap(shared_, sizeof(Shared));
    }
}

void SearchMemo::Clear() {
    if (shared_) {
        shared_->slots.fill(kFree);
        shared_->tried = 0;
        shared_->furthest = FurthestRide{};
    }
}

bool SearchMemo::Failed(uint64_t state) const {
    if (!shared_) {
        return false;
    }
    const uint64_t key = Stored(state);
    // Linear probing: key 262145 starts at slot 1 and moves on past other keys. A free slot ends
    // the lookup, which holds because single keys are never removed.
    for (size_t i = key % kSlots, n = 0; n < kSlots; i = (i + 1) % kSlots, ++n) {
        if (shared_->slots[i] == key) {
            return true;
        }
        if (shared_->slots[i] == kFree) {
            return false;
        }
    }
    return false;
}

void SearchMemo::MarkFailed(uint64_t state) {
    if (!shared_) {
        return;
    }
    const uint64_t key = Stored(state);
    // A full table forgets nothing new: the search only gets slower.
    for (size_t i = key % kSlots, n = 0; n < kSlots / 2; i = (i + 1) % kSlots, ++n) {
        if (shared_->slots[i] == key) {
            return;
        }
        if (shared_->slots[i] == kFree) {
            shared_->slots[i] = key;
            return;
        }
    }
}

bool SearchMemo::Spend(uint32_t budget) {
    if (!shared_) {
        return false;
    }
    // Counts before comparing: a budget of 2 lets two rides through and refuses the third.
    return ++shared_->tried <= budget;
}

uint32_t SearchMemo::Tried() const {
    return shared_ ? shared_->tried : 0;
}

void SearchMemo::Offer(const FurthestRide& ride) {
    // The first word on a search stays until a ride gets further, even one that never started.
    if (shared_ && (ride.progress > shared_->furthest.progress || !shared_->furthest.cause[0])) {
        shared_->furthest = ride;
    }
}

// The reference points into the mapping, so a later Offer or Clear changes what it shows, and it
// must not outlive the memo.
const FurthestRide& SearchMemo::Furthest() const {
    static const FurthestRide none;
    return shared_ ? shared_->furthest : none;
}

} // namespace curbstorm
