#pragma once
// What the rider is doing; the values are fixed, since the ride sounds and the screens read them.
#include <cstdint>

enum class PlayerState : int32_t {
    Dead = 0,
    Running = 1,
    Flying = 2,
    Halfpipe = 3,
    OnHill = 4,
    MegaRamp = 5,
    DeathRocket = 6,
    BoostHelicopter = 7,
    BoostHelicopterStart = 8,
    Grinding = 9,
};
