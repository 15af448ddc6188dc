#pragma once
// The main camera's follow: after each frame's work it keeps the camera `m_Distance` behind its
// target along the damped yaw, `height` above it, looking at it. SetLerp moves it to a pose in one
// second first, and holds the run meanwhile (GameData::InCutscene).
//
//     follow.SetNewTarget(&lookAt);
//     follow.SetLerp(position, Vec3(12.5f, 0, 0));
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

namespace engine {
class Transform;
}

class csSmoothFollow : public engine::Copyable<csSmoothFollow> {
public:
    static constexpr float LerpSeconds = 1;

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> m_Transform;
    engine::Vec3 m_TempPosition{0};
    bool lerping = false;
    engine::Vec3 lerpPos{0};
    engine::Quat lerpRot{0, 0, 0, 0};
    engine::Vec3 startLerpPos{0};
    engine::Quat startLerpRot{0, 0, 0, 0};
    float lerpTime = 0;
    float TargetDistance = 0.6f;
    float m_Distance = 0.6f;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;
    float distanceDamping = 5;
    engine::Vec3 targetOffset{0};
    engine::Vec3 startTempPos{0};
    engine::Vec3 cameraStartOffset{0};
    float MaxDistance = 4;
    float offCount = 0;

    void SetNewTarget(engine::Transform* newTarget);
    void SetLerp(const engine::Vec3& position, const engine::Vec3& eulerDegrees);
    void ForceToPosition(const engine::Vec3& position);
    // The yaw after one damped step from `current` towards `wanted`, the short way round.
    static float DampedYaw(float current, float wanted, float damping, float deltaTime);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool StepLerp(float deltaTime);
    void Follow(float deltaTime);
};
