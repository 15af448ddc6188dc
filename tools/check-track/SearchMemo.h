#pragma once
// What the processes of one search share: the rider states known to lead nowhere, the number of
// states tried, and the furthest that any ride got before it ended. It lives in memory that every
// forked process sees; the search runs one process at a time, so nothing needs a lock.
#include <cstddef>
#include <cstdint>
#include <string>

namespace curbstorm {

struct FurthestRide {
    float progress = -1; // along the segment, from its first tile's start
    float localZ = 0;    // within the tile
    int lane = 0;
    char tile[64] = {};
    char cause[64] = {};
    char path[512] = {}; // the gestures ridden, one letter each decision
};

class SearchMemo {
public:
    static constexpr size_t kSlots = size_t{1} << 18;

    SearchMemo();
    ~SearchMemo();
    SearchMemo(const SearchMemo&) = delete;
    SearchMemo& operator=(const SearchMemo&) = delete;

    // Forgets everything, for the next search.
    void Clear();
    bool Failed(uint64_t state) const;
    void MarkFailed(uint64_t state);
    // Counts one more state tried; false once the budget is spent.
    bool Spend(uint32_t budget);
    uint32_t Tried() const;
    void Offer(const FurthestRide& ride);
    const FurthestRide& Furthest() const;

private:
    struct Shared;
    Shared* shared_ = nullptr;
};

} // namespace curbstorm
