#include "player/GameCamera.h"

#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "run/csSmoothFollow.h"
#include "run/stCell.h"

#include <algorithm>
#include <cmath>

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
// The run's distance behind the target, for a rig without a follow.
constexpr float kFollowDistance = 4;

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

// How high the follow shows, at `ahead` before the camera, below the room kept at the picture's
// top: the camera stands `above` the aim and `distance` behind it, looking at it.
float HighestShown(float aimHeight, float above, float distance, float ahead, float fieldOfView) {
    const float pitch = std::atan2(above, distance);
    const float halfView = fieldOfView * 0.5f * engine::kDegToRad;
    const float top = std::atan((1 - 2 * GameCamera::kHeadroom) * std::tan(halfView)) - pitch;
    return aimHeight + above + ahead * std::tan(top);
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
    KeepRiderInView(Position, duck, smoothFollow, *target);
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

// The follow puts the camera `height` above the target and its distance behind it, looking at it.
// A rider that rises faster than the height eases (a mega-ramp launch, a spring, a jump from a
// high rail) would leave the picture at its top: the target, and the eased height with it, is
// raised until the rider's head stands below the kept room. Raised by the rider's own motion, the
// camera stays as smooth as the rider; on the road the rule never acts. The dips for slides,
// pipes and bridges are left out, as they frame a rider that ducks.
void GameCamera::KeepRiderInView(const Vec3& Position, float duck,
                                 const csSmoothFollow* smoothFollow, engine::Transform& target) {
    const float distance = smoothFollow ? smoothFollow->m_Distance : kFollowDistance;
    const float above = camHeight + kFollowHeight;
    Vec3 forward = target.Rotation() * engine::axis::kForward;
    forward.y = 0;
    if (glm::length(forward) < 1e-4f || distance <= 0) {
        return;
    }
    forward = glm::normalize(forward);
    const Vec3 aim = target.Position();
    const Vec3 head(Position.x, Position.y + kRiderTop, Position.z);
    const float ahead = distance + glm::dot(head - aim, forward);
    if (ahead <= 0) {
        return;
    }
    const float lift = head.y - HighestShown(aim.y - duck, above, distance, ahead, currentFOV);
    if (lift > 0) {
        target.Translate(engine::axis::kUp * lift, engine::Space::World);
        m_CurrentCameraHeight += lift;
    }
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
