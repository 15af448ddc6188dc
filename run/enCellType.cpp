/*
 * Turns tile kinds into names and back, both ways through one table, so the two directions cannot
 * disagree.
 */
#include "run/enCellType.h"

#include "run/EnumNames.h"

namespace {

// A name's position has to equal its enum number: Tunnel is 10 in both. A new kind needs its name
// at the matching place and a larger count.
constexpr EnumNames<enCellType, 29> kNames{{
    "StartTile",
    "Run",
    "Hill_Down",
    "Mega_Ramp",
    "Mega_Ramp_Start",
    "Half_Pipe",
    "Half_Pipe_End",
    "AreaTransition",
    "Small_Bridge",
    "Tunnel_Start",
    "Tunnel",
    "Bridge",
    "Bridge_Left_Lane",
    "Bridge_Right_Lane",
    "Bridge_Middle_Lane",
    "Bridge_Two_Lane",
    "Broken_Bridge",
    "Broken_Bridge_Center",
    "Broken_Bridge_Left",
    "Broken_Bridge_Right",
    "RoadBridge",
    "Park_Gate",
    "Park_Underpass_End",
    "Underpass_Start",
    "City_Underpass_End",
    "Underpass_Tile",
    "City_Bridge_Start",
    "City_Bridge_End",
    "TutorialEnd",
}};

} // namespace

std::string_view ToString(enCellType value) {
    return kNames.Name(value);
}

bool TryParse(std::string_view name, enCellType& value) {
    return kNames.Parse(name, value);
}
