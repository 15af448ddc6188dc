#pragma once
// What a power-up object hears from its power-up slot (TWPowerupData); each handler marks the
// tile dirty.
#include "engine/math/Math.h"
#include "run/PowerUpType.h"

class TWPowerupDataListener {
public:
    virtual ~TWPowerupDataListener() = default;

    virtual void OnTypeChanged(PowerUpType /*type*/) {}
    virtual void OnSpawnChanceChanged(float /*chance*/) {}
    virtual void OnPositionChanged(const engine::Vec3& /*position*/) {}
    virtual void OnUseGlobalSpawnChanged(bool /*useGlobal*/) {}
};
