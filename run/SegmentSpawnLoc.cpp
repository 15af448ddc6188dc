/*
 * Converts SegmentSpawnLoc to and from its name through one table. The names stand in the order of
 * the enum's values, 0 to 11, so change both together.
 */
#include "run/SegmentSpawnLoc.h"

#include "run/EnumNames.h"

namespace {

constexpr EnumNames<SegmentSpawnLoc, 12> kNames{{
    "Anywhere",
    "City",
    "Park",
    "Glider",
    "Glider2",
    "Boost",
    "GliderOrBoost",
    "TransitionFromCity",
    "TransitionFromPark",
    "TransitionGeneric",
    "GliderStart",
    "Tutorial",
}};

} // namespace

std::string_view ToString(SegmentSpawnLoc value) {
    return kNames.Name(value);
}

bool TryParse(std::string_view name, SegmentSpawnLoc& value) {
    return kNames.Parse(name, value);
}
