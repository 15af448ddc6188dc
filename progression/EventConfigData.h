#pragma once
// One entry of the remote list of timed events: which event is on, for how long, and how many
// tokens each rung asks for.
#include <cstdint>

class EventConfigData {
public:
    int32_t id = 0;
    int32_t hours = 0;
    int32_t tokensPerLevel = 0;
};
