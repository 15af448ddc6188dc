#pragma once
// The rider's camera rig: every sub-step it moves the look-at target "Camera Lookat" that the main
// camera's follow behaviour chases. The target's height eases after the rider's with a dead band,
// and it dips for slides, pipes and bridges, leans on downhill and mega-ramp start cells, shifts
// while grinding; the field of view widens while flying. Whatever the easing lags, the target is
// raised as far as it takes to keep the rider's head in the picture, with room above it. Made
// afresh for every run.
#include "core/QLManagedGameObject.h"
#include "engine/math/Math.h"
#include "engine/scene/Tracked.h"
#include "player/PlayerState.h"

#include <memory>

class csSmoothFollow;

class GameCamera {
public:
    static constexpr float runningFOV = 45;
    static constexpr float flyingFOV = 65;
    static constexpr float HILL_CAM_SPEED = 3;
    static constexpr float HILL_TARGET_SPEED = 1;
    static constexpr float RAMP_START_CAM_SPEED = 1;
    static constexpr float GRIND_CAM_POS_SPEED = 1;
    static constexpr float GRIND_CAM_ROTATION_SPEED = 3;
    static constexpr float GRIND_CAM_HEIGHT_SPEED = 1;
    static constexpr float GRIND_CAM_HEIGHT = 0.5f;
    static constexpr float kHeightDeadBand = 0.7f;
    static constexpr float kHeightEasing = 4.4f;
    static constexpr float kSlideDuckAbove = 0.2f;
    static constexpr float kBridgeDuckFrom = 0.7f;
    static constexpr float kMaxDuck = -1.7f;
    static constexpr float kFollowHeight = 0.89f;
    // The rider's head, above its feet, and the share of the picture's height kept clear above it.
    static constexpr float kRiderTop = 1.2f;
    static constexpr float kHeadroom = 0.12f;
    static constexpr engine::Vec3 kTargetStart{0, 0.25f, 0.1f};

    void CreateNewCameraTarget(engine::Transform& PlayerTransform);
    void UpdatePosition(const engine::Vec3& Position, const engine::Quat& newRotation,
                        bool IsOnGround, float m_PlayerSlide, float dTime, PlayerState currentState,
                        csSmoothFollow* smoothFollow, bool inPipe);
    void Cleanup();
    void SetJumpUp(bool up) { jumpUp = up; }
    void SetToHeight(float y) { m_CurrentCameraHeight = y; }
    void Translate(const engine::Vec3& translateBy);
    engine::Transform* Target() const { return cameraTran.Get(); }

    std::shared_ptr<QLManagedGameObject> cameraTarget;
    engine::Ref<engine::Transform> cameraTran;
    float playerHeight = 0;
    float m_CurrentCameraHeight = 0;
    bool jumpUp = false;
    float slideMod = 0;
    float bridgeMod = 0;
    float currentFOV = runningFOV;
    float camHeight = 0;
    engine::Vec3 HILL_TARGET{-0.34f, -0.06f, 1.58f};
    engine::Vec3 currentHill{0};
    engine::Vec3 HILL_CAMERA_ROTATION{0, -13, 0};
    engine::Vec3 currentHillCameraRotation{0};
    engine::Vec3 RAMP_START_TARGET{0, -1.3f, 0};
    engine::Vec3 currentRampStartCamera{0};
    engine::Vec3 GRIND_TARGET{0};
    engine::Vec3 currentGrind{0};
    engine::Vec3 GRIND_CAMERA_ROTATION{0, 5, 0};
    engine::Vec3 currentGrindCameraRotation{0};
    float currentGrindCamHeight = 0;
    bool m_UsingCameraLevels = true;

private:
    void UpdateHeight(const engine::Vec3& Position, bool IsOnGround, float dTime,
                      PlayerState currentState);
    void UpdateDucks(float m_PlayerSlide, float dTime, PlayerState currentState, bool inPipe);
    void UpdateCellOffsets(float dTime, engine::Transform& target);
    void UpdateGrind(float dTime, PlayerState currentState, engine::Transform& target);
    void UpdateFieldOfView(float dTime, PlayerState currentState);
    void KeepRiderInView(const engine::Vec3& Position, float duck,
                         const csSmoothFollow* smoothFollow, engine::Transform& target);
};
