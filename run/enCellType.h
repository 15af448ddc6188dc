#pragma once
// The kinds of tile. The level files store them by name and the game by number, so both are fixed.
#include <cstdint>
#include <string_view>

enum class enCellType : int32_t {
    StartTile = 0,
    Run = 1,
    Hill_Down = 2,
    Mega_Ramp = 3,
    Mega_Ramp_Start = 4,
    Half_Pipe = 5,
    Half_Pipe_End = 6,
    AreaTransition = 7,
    Small_Bridge = 8,
    Tunnel_Start = 9,
    Tunnel = 10,
    Bridge = 11,
    Bridge_Left_Lane = 12,
    Bridge_Right_Lane = 13,
    Bridge_Middle_Lane = 14,
    Bridge_Two_Lane = 15,
    Broken_Bridge = 16,
    Broken_Bridge_Center = 17,
    Broken_Bridge_Left = 18,
    Broken_Bridge_Right = 19,
    RoadBridge = 20,
    Park_Gate = 21,
    Park_Underpass_End = 22,
    Underpass_Start = 23,
    City_Underpass_End = 24,
    Underpass_Tile = 25,
    City_Bridge_Start = 26,
    City_Bridge_End = 27,
    TutorialEnd = 28,
};

std::string_view ToString(enCellType value);
bool TryParse(std::string_view name, enCellType& value);
