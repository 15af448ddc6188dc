/*
 * Converts obstacle kinds to and from their names, with one table serving both directions.
 */
#include "run/TRObstacleType.h"

#include "run/EnumNames.h"

namespace {

// The table holds names without values, so a name belongs to its kind by its place alone. A new
// kind needs its name at the matching place and a larger count; a name inserted or moved on its
// own would shift the meaning of its neighbours.
constexpr EnumNames<TRObstacleType, 45> kNames{{
    "BUS",
    "BUS_MINI",
    "BENDY_BUS",
    "BENDY_BUS_2",
    "SAFE_BUS",
    "BOLLARD",
    "PIPE",
    "PIPE_LONG",
    "PIPE_CHOCK",
    "RAMP",
    "SPRING_PLATFORM",
    "GRIND_SECTION",
    "GRIND_SECTION_HIGH",
    "GRIND_SECTION_UP",
    "GRIND_SECTION_DOWN",
    "GRIND_SECTION_LEFT_RIGHT",
    "GRIND_SECTION_RIGHT_LEFT",
    "GRIND_SECTION_LEFT_RIGHT_HIGH",
    "GRIND_SECTION_RIGHT_LEFT_HIGH",
    "ROAD_SIGN",
    "TAXI",
    "TRAFFIC_CALM_MID",
    "TRAFFIC_CALM_SIDE",
    "TRAFFIC_CALM_SIDE_MIRROR",
    "AMERICAN_FOOTBALLER",
    "BANANA",
    "BURGER",
    "COFFEE_DEAD",
    "COFFEE_WAVING",
    "ROAD_WORKS",
    "TREX",
    "FAT_MAN",
    "FENCE",
    "FENCE_JUMP",
    "FENCE_DUCK",
    "ARROW_DUCK",
    "GRIND_SECTION_LEFT_RIGHT_KERB",
    "GRIND_SECTION_RIGHT_LEFT_KERB",
    "GRIND_SECTION_DOWN_KERB",
    "GRIND_SECTION_HIGH_KERB",
    "GRIND_SECTION_KERB",
    "GRIND_SECTION_UP_KERB",
    "BENDY_BUS_2_TRIPLE",
    "BENDY_BUS_2_QUAD",
    "BENDY_BUS_2_FIVE",
}};

} // namespace

std::string_view ToString(TRObstacleType value) {
    return kNames.Name(value);
}

bool TryParse(std::string_view name, TRObstacleType& value) {
    return kNames.Parse(name, value);
}
