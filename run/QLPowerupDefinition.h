#pragma once
// One power-up slot of a tile; the cell dressing decides whether and what it places.
#include "engine/math/Math.h"
#include "run/PowerUpType.h"

class QLPowerupDefinition {
public:
    PowerUpType Type = PowerUpType::CoinMultiplier;
    engine::Vec3 Position{0}; // relative to the cell
    float Chance = 100;       // percent
    bool UseGlobalChance = true;
};
