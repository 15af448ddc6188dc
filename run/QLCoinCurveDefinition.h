#pragma once
// One coin arc of a tile.
#include "engine/math/Math.h"
#include "run/CoinCurveGenerator.h"

#include <cstdint>

class QLCoinCurveDefinition {
public:
    CoinCurveGenerator::JumpType JumpType = CoinCurveGenerator::JumpType::STANDARD;
    engine::Vec3 Position{0}; // relative to the cell
    int32_t MinCoins = 6;
    int32_t MaxCoins = 10;
    bool FromCenter = false;
};
