/*
 * LateUpdate chooses what places the camera each frame: a running move through StepLerp, otherwise
 * Follow. SetLerp records the camera's pose as the start and raises GameData::InCutscene, which
 * StepLerp lowers when the time is up. On that same frame control falls through to Follow, which
 * continues from the pose the move left behind.
 */
#include "run/csSmoothFollow.h"

#include "core/GameData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

} // namespace

void csSmoothFollow::Start() {
    m_Distance = TargetDistance;
    m_Transform = &transform();
}

void csSmoothFollow::SetNewTarget(engine::Transform* newTarget) {
    target = newTarget;
    targetOffset = transform().Position();
    if (newTarget) {
        startTempPos = newTarget->Position();
    }
}

void csSmoothFollow::SetLerp(const engine::Vec3& position, const engine::Vec3& eulerDegrees) {
    lerpPos = position;
    lerpRot = engine::Euler(eulerDegrees);
    startLerpPos = transform().Position();
    startLerpRot = transform().Rotation();
    lerping = true;
    lerpTime = 0;
    GameData::InCutscene = true;
}

void csSmoothFollow::ForceToPosition(const engine::Vec3& position) {
    lerpPos = position;
    startLerpPos = transform().Position();
    m_Distance = TargetDistance;
}

// Reduces the difference to the range -180 to 180 before scaling it. From 350 to 10 with damping 3
// and a 0.1 s step, -340 becomes 20 and the result is 356. The result itself is not wrapped, so it
// may leave 0 to 360.
float csSmoothFollow::DampedYaw(float current, float wanted, float damping, float deltaTime) {
    float difference = std::fmod(wanted - current, kFullTurn);
    if (difference < 0) {
        difference += kFullTurn;
    }
    if (difference > kHalfTurn) {
        difference -= kFullTurn;
    }
    return current + difference * engine::Clamp01(damping * deltaTime);
}

// True while the move still holds the camera this frame.
bool csSmoothFollow::StepLerp(float deltaTime) {
    lerpTime += deltaTime;
    const float t = engine::Clamp01(lerpTime / LerpSeconds);
    transform().SetPosition(startLerpPos + (lerpPos - startLerpPos) * t);
    // The blend takes the nearer of the two signs of the goal, as a normalised blend does.
    engine::Quat goal = lerpRot;
    if (glm::dot(startLerpRot, goal) < 0) {
        goal = -goal;
    }
    transform().SetRotation(glm::normalize(startLerpRot * (1 - t) + goal * t));
    if (lerpTime < LerpSeconds) {
        return true;
    }
    lerping = false;
    GameData::InCutscene = false;
    return false;
}

void csSmoothFollow::Follow(float deltaTime) {
    const engine::Transform* followed = target.Get();
    // Without a target the camera stays where it is.
    if (!followed) {
        return;
    }
    const engine::Vec3 p = followed->Position();
    const float yaw = DampedYaw(transform().EulerAngles().y, followed->EulerAngles().y,
                                rotationDamping, deltaTime);
    // At 2.6 with a 0.02 s step, a tenth of the gap of 2 is closed, giving 2.4; the clamp keeps a
    // long frame from overshooting.
    m_Distance += (TargetDistance - m_Distance) * engine::Clamp01(distanceDamping * deltaTime);
    if (m_Distance > MaxDistance) {
        m_Distance = MaxDistance;
    }
    const engine::Vec3 forward = engine::Euler(0, yaw, 0) * engine::axis::kForward;
    m_TempPosition = p - forward * m_Distance + engine::Vec3(0, height, 0);
    cameraStartOffset = targetOffset + (m_TempPosition - targetOffset) * engine::Clamp01(offCount);
    offCount = 1;
    transform().SetPosition(m_TempPosition);
    // LookAt comes after SetPosition, since the direction depends on where the camera now stands.
    transform().LookAt(p, engine::axis::kUp);
}

void csSmoothFollow::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    if (lerping && StepLerp(dt)) {
        return;
    }
    Follow(dt);
}
