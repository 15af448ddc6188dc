#pragma once
// The player-facing text of a mission level: "Collect 2,500 coins in one run.".
#include "progression/MissionType.h"

#include <cstdint>
#include <string>

class MissionDescription {
public:
    static std::string Describe(MissionType type, int32_t goal, bool oneRun);
    // The whole number with a comma between thousands, as the game's culture writes it.
    static std::string FormatWhole(int32_t value);
};
