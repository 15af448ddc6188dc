#pragma once
// An older description of a coin run; nothing in the game reads it.
#include "engine/math/Math.h"

class TRCoinSpawnDefinition {
public:
    bool Curved = false;
    bool Diagonal = false;
    engine::Vec3 StartLocation{0};
    float SpawnChance = 100;
};
