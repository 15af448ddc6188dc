#pragma once
// A part of a tile model that can fly apart and is put back whole when the model is reused.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class TRBreakableObject : public engine::Copyable<TRBreakableObject> {
public:
    static constexpr float Gravity = -7.38f;

    engine::Vec3 m_InitialPosition{0};
    engine::Vec3 m_InitialRotation{0}; // Euler degrees, each in 0 to 360
    engine::Ref<engine::Transform> m_CachedTransform;
    bool IsActive = true;

    engine::Vec3 Position() const;
    // Records the pose on the first call; every call puts the part back there.
    void ResetPosition();
    void BreakWithVelocity(const engine::Vec3& velocity);
    void BreakWithVelocity(const engine::Vec3& velocity, const engine::Vec3& spin);

private:
    engine::Routine FlyApart(engine::Vec3 velocity, engine::Vec3 spin);
    bool m_HasPose = false;
};
