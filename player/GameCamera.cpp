#include "player/GameCamera.h"

#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "run/csSmoothFollow.h"
#include "run/stCell.h"

#include <algorithm>

namespace {

using engine::Vec3;

constexpr float kSlideDuck = -1;
constexpr float kPipeDuck = -1.315f;
constexpr float kBridgeDuck = -0.8f;
constexpr float kPipeEasing = 8;
constexpr float kSlideEasing = 5;
constexpr float kBridgeEasing = 3;
constexpr float kTargetAhead = 0.4f;
constexpr float kTargetUp = 1;

float Ease(float current, float target, float rate, float dTime) {
    return current + (target - current) * std::clamp(dTime * rate, 0.0f, 1.0f);
}

Vec3 Ease(const Vec3& current, const Vec3& target, float rate, float dTime) {
    return current + (target - current) * std::clamp(dTime * rate, 0.0f, 1.0f);
}

enCellType CellType() {
    const stCell* cell = GameData::PlayerCurrentCell.get();
    return cell ? cell->CellType : enCellType::Run;
}

bool IsBridge(enCellType type) {
    return type == enCellType::Bridge || type == enCellType::Bridge_Left_Lane ||
           type == enCellType::Bridge_Right_Lane || type == enCellType::Bridge_Middle_Lane ||
           type == enCellType::Bridge_Two_Lane;
}

} // namespace

void GameCamera::CreateNewCameraTarget(engine::Transform& PlayerTransform) {
    engine::SceneObject& target = engine::World::Get().Create("Camera Lookat");
    cameraTarget = std::make_shared<QLManagedGameObject>(&target);
    cameraTran = target.transform();
    target.transform().SetPosition(PlayerTransform.Position() + kTargetStart);
}

void GameCamera::Cleanup() {
    if (cameraTarget) {
        PoolingManager::Recycle(cameraTarget->gameObject());
    }
    cameraTarget.reset();
    cameraTran.Reset();
}

void GameCamera::Translate(const Vec3& translateBy) {
    if (cameraTran) {
        cameraTran->Translate(translateBy);
    }
}

void GameCamera::UpdatePosition(const Vec3& Position, const engine::Quat& newRotation,
                                bool IsOnGround, float m_PlayerSlide, float dTime,
                                PlayerState currentState, csSmoothFollow* smoothFollow,
                                bool inPipe) {
    engine::Transform* target = cameraTran.Get();
    if (!target) {
        return;
    }
    target->SetRotation(newRotation);
    camHeight = 0;
    if (m_UsingCameraLevels) {
        UpdateHeight(Position, IsOnGround, dTime, currentState);
    }
    target->SetPosition(Vec3(Position.x, m_CurrentCameraHeight, Position.z));
    UpdateDucks(m_PlayerSlide, dTime, currentState, inPipe);
    UpdateCellOffsets(dTime, *target);
    UpdateGrind(dTime, currentState, *target);
    const float duck = std::max(slideMod + bridgeMod, kMaxDuck);
    target->Translate(engine::axis::kForward * kTargetAhead +
                      engine::axis::kUp * (kTargetUp + duck));
    UpdateFieldOfView(dTime, currentState);
    if (smoothFollow) {
        smoothFollow->height = camHeight + kFollowHeight;
    }
}

// The camera follows the rider up smoothly, past a dead band, and down at once.
void GameCamera::UpdateHeight(const Vec3& Position, bool IsOnGround, float dTime,
                              PlayerState currentState) {
    const float height = Position.y;
    if (jumpUp) {
        jumpUp = false;
    } else if (IsOnGround || height < playerHeight || currentState == PlayerState::Flying ||
               currentState == PlayerState::DeathRocket ||
               currentState == PlayerState::BoostHelicopter) {
        playerHeight = height;
    } else if (height > playerHeight + kHeightDeadBand) {
        playerHeight = height - kHeightDeadBand;
    }
    m_CurrentCameraHeight = Ease(m_CurrentCameraHeight, playerHeight, kHeightEasing, dTime);
    m_CurrentCameraHeight = std::min(m_CurrentCameraHeight, playerHeight);
}

void GameCamera::UpdateDucks(float m_PlayerSlide, float dTime, PlayerState currentState,
                             bool inPipe) {
    if (inPipe) {
        slideMod = Ease(slideMod, kPipeDuck, kPipeEasing, dTime);
    } else {
        slideMod = Ease(slideMod, m_PlayerSlide > kSlideDuckAbove ? kSlideDuck : 0.0f, kSlideEasing,
                        dTime);
    }
    const bool underBridge = IsBridge(CellType()) && currentState != PlayerState::DeathRocket &&
                             currentState != PlayerState::BoostHelicopter &&
                             GameData::PlayerTimer > kBridgeDuckFrom;
    bridgeMod = Ease(bridgeMod, underBridge ? kBridgeDuck : 0.0f, kBridgeEasing, dTime);
}

void GameCamera::UpdateCellOffsets(float dTime, engine::Transform& target) {
    const enCellType type = CellType();
    const bool downhill = type == enCellType::Hill_Down;
    currentHill = Ease(currentHill, downhill ? HILL_TARGET : Vec3(0), HILL_TARGET_SPEED, dTime);
    currentHillCameraRotation =
        Ease(currentHillCameraRotation, downhill ? HILL_CAMERA_ROTATION : Vec3(0), HILL_CAM_SPEED,
             dTime);
    target.Translate(currentHill);
    target.Rotate(currentHillCameraRotation);
    const bool rampStart = type == enCellType::Mega_Ramp_Start;
    currentRampStartCamera = Ease(currentRampStartCamera, rampStart ? RAMP_START_TARGET : Vec3(0),
                                  RAMP_START_CAM_SPEED, dTime);
    target.Translate(currentRampStartCamera);
}

void GameCamera::UpdateGrind(float dTime, PlayerState currentState, engine::Transform& target) {
    const bool grinding = currentState == PlayerState::Grinding;
    currentGrind =
        Ease(currentGrind, grinding ? GRIND_TARGET : Vec3(0), GRIND_CAM_POS_SPEED, dTime);
    currentGrindCamHeight = Ease(currentGrindCamHeight, grinding ? GRIND_CAM_HEIGHT : 0.0f,
                                 GRIND_CAM_HEIGHT_SPEED, dTime);
    currentGrindCameraRotation =
        Ease(currentGrindCameraRotation, grinding ? GRIND_CAMERA_ROTATION : Vec3(0),
             GRIND_CAM_ROTATION_SPEED, dTime);
    camHeight += currentGrindCamHeight;
    target.Translate(currentGrind);
    target.Rotate(currentGrindCameraRotation);
}

void GameCamera::UpdateFieldOfView(float dTime, PlayerState currentState) {
    const float wanted = currentState == PlayerState::Flying ? flyingFOV : runningFOV;
    currentFOV = Ease(currentFOV, wanted, 1, dTime);
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->fieldOfView = currentFOV;
    }
}
