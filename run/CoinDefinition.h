#pragma once
// An older description of a moving coin; nothing in the game reads it.
#include "engine/math/Math.h"
#include "run/TRObstacleDefinition.h"

#include <vector>

class CoinDefinition {
public:
    std::vector<engine::Vec3> PositionNodes;
    TRObstacleDefinition::WrapMode NodeWrapMode = TRObstacleDefinition::WrapMode::Once;
    float MovementSpeed = 0;
    float ActivationDistance = 0;
};
