/*
 * Moves an object along a thrown path after a break, until ResetPosition puts it back. IsActive
 * links the two: breaking clears it and starts the routine, and resetting sets it, which ends the
 * routine.
 */
#include "run/TRBreakableObject.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

engine::Vec3 TRBreakableObject::Position() const {
    return transform().Position();
}

void TRBreakableObject::ResetPosition() {
    // The first call records the pose it finds, so it has to come before the object is first
    // broken.
    if (!m_HasPose) {
        m_HasPose = true;
        m_CachedTransform = &transform();
        m_InitialPosition = transform().LocalPosition();
        m_InitialRotation = engine::EulerAngles(transform().LocalRotation());
    }
    transform().SetLocalPosition(m_InitialPosition);
    transform().SetLocalRotation(engine::Euler(m_InitialRotation));
    IsActive = true;
}

void TRBreakableObject::BreakWithVelocity(const engine::Vec3& velocity) {
    BreakWithVelocity(velocity, engine::Vec3(0));
}

void TRBreakableObject::BreakWithVelocity(const engine::Vec3& velocity, const engine::Vec3& spin) {
    IsActive = false;
    StartRoutine(FlyApart(velocity, spin));
}

engine::Routine TRBreakableObject::FlyApart(engine::Vec3 velocity, engine::Vec3 spin) {
    while (!IsActive) {
        co_await engine::EndOfFrame{};
        // Checked again after the wait, so that an object reset meanwhile is not moved off its
        // restored pose.
        if (IsActive) {
            co_return;
        }
        const float dt = engine::Time::DeltaTime();
        transform().SetPosition(transform().Position() + velocity * dt);
        transform().Rotate(spin * dt);
        velocity.y += Gravity * dt;
    }
}
