#pragma once
// Where on the course the scheduler may place a segment.
#include <cstdint>
#include <string_view>

enum class SegmentSpawnLoc : int32_t {
    Anywhere = 0,
    City = 1,
    Park = 2,
    Glider = 3,
    Glider2 = 4,
    Boost = 5,
    GliderOrBoost = 6,
    TransitionFromCity = 7,
    TransitionFromPark = 8,
    TransitionGeneric = 9,
    GliderStart = 10,
    Tutorial = 11,
};

std::string_view ToString(SegmentSpawnLoc value);
bool TryParse(std::string_view name, SegmentSpawnLoc& value);
