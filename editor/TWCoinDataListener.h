#pragma once
// What a single-coin object hears from its coin (TWCoinData).
#include "engine/math/Math.h"

class TWCoinDataListener {
public:
    virtual ~TWCoinDataListener() = default;

    virtual void OnCoinDataPositionChanged(const engine::Vec3& /*position*/) {}
};
