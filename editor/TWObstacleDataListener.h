#pragma once
// What an obstacle object hears from its obstacle (TWObstacleData); each handler of a value change
// marks the tile that holds the obstacle dirty.
#include "engine/math/Math.h"
#include "run/TRObstacleType.h"

#include <memory>

class TWCoinSetData;

class TWObstacleDataListener {
public:
    virtual ~TWObstacleDataListener() = default;

    virtual void OnTypeChanged(TRObstacleType /*type*/) {}
    virtual void OnScaleChanged(float /*scale*/) {}
    virtual void OnSpeedChanged() {}
    virtual void OnRotationSpeedChanged() {}
    virtual void OnActivationDistanceChanged() {}
    virtual void OnRotationActivationDistanceChanged() {}
    virtual void OnPositionsChanged(const engine::Vec3& /*start*/, const engine::Vec3& /*end*/) {}
    virtual void OnRotationsChanged(const engine::Vec3& /*start*/, const engine::Vec3& /*end*/) {}
    virtual void OnAnimationOverrideChanged() {}
    virtual void OnHitSoundChanged() {}
    virtual void OnIdleSoundChanged() {}
    virtual void OnCoinSetCreated(const std::shared_ptr<TWCoinSetData>& /*row*/) {}
    virtual void OnCoinSetRemoved(const std::shared_ptr<TWCoinSetData>& /*row*/) {}
};
