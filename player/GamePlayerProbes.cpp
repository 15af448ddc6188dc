// The rider's collision probes: once a frame it samples the straight path from its last place to
// its current one for pickups and obstacles; during a lane change the side probes take the change
// back when the new lane is blocked; on a rail the target lane follows the rail.
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/QLUtility.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "player/GamePlayer.h"
#include "player/HelmetController.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPowerups.h"
#include "progression/Mission.h"
#include "run/ObstacleOverride.h"
#include "run/SmashObstacle.h"
#include "run/TRObstacle.h"
#include "run/csTottergo.h"
#include "run/stCell.h"

#include <cmath>

namespace {

using engine::Vec3;

constexpr float kNotSetSquared = 1e-10f;
constexpr Vec3 kRisingLift{0, 0.25f, 0};
constexpr Vec3 kLaneProbeAhead{0, 0, 0.5f};
constexpr float kLaneChangeUnderway = 0.05f;
constexpr float kProbeReach = 1000;
constexpr float kTouching = 0.2f;
constexpr float kPipeTouching = 0.1f;
constexpr float kSideReach = 100;
constexpr float kRailReach = 100;
constexpr float kRailSnap = 0.75f;
constexpr float kRailCentre = 0.01f;
constexpr Vec3 kPipeLookAhead{0, 0, 0.1f};

// The rider's own reference first, then the shared instance. It may still be null, and callers
// handle that.
csTottergo* Controller(const engine::Ref<csTottergo>& own) {
    return own ? own.Get() : csTottergo::Instance.Get();
}

void PlayObstacleHit(TRObstacleDefinition::HitSound sound) {
    switch (sound) {
    case TRObstacleDefinition::HitSound::DEFAULT:
        GameAudioController::PlayHitDefault();
        break;
    case TRObstacleDefinition::HitSound::HIT_BUS:
        GameAudioController::PlayHitBus();
        break;
    case TRObstacleDefinition::HitSound::HIT_WOOD:
        GameAudioController::PlayHitWood();
        break;
    case TRObstacleDefinition::HitSound::HIT_SIGN:
        GameAudioController::PlayHitSign();
        break;
    }
}

// The obstacle whose model holds the part a ray hit, else the part's parent (a tile's wall).
engine::Transform* ObstacleOf(const engine::Transform& part, const csTottergo* controller) {
    if (const std::shared_ptr<TRObstacle> obstacle =
            controller ? controller->FindObstacle(part) : nullptr) {
        // A known obstacle without a scene object gives null here, with no fallback to the part's
        // parent; HitObstacle accepts null.
        engine::SceneObject* root = obstacle->gameObject();
        return root ? &root->transform() : nullptr;
    }
    return part.Parent();
}

} // namespace

// Splits the frame's path into steps of about kSampleStep, so a fast rider or a slow frame doesn't
// jump over a coin or an obstacle.
void GamePlayer::UpdateCollisions() {
    const float dt = engine::Time::DeltaTime();
    const Vec3 p1 = playerTransform ? playerTransform->Position() : position;
    // After a restart the path shrinks to the current point, so the stretch between the old place
    // and the new one isn't swept.
    const Vec3 p0 = restartSampling_ ? p1 : previousPositionForCoinCalc;
    restartSampling_ = false;
    const int32_t n = QLUtility::RoundFloatToInt(dt / kSampleStep);
    // At least one sample is taken even when the frame is too short to round up to a step.
    const int32_t samples = std::max(n, 1);
    for (int32_t i = 0; i < samples; ++i) {
        // Four samples fall at 0, 0.25, 0.5 and 0.75 of the path. The end point is left out
        // because it is the first sample of the next frame.
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        SampleAt(p0 + (p1 - p0) * engine::Clamp01(t));
        if (currentPlayerState == PlayerState::Dead) {
            break; // the rider crashed here; the rest of the path was not ridden
        }
    }
    // Runs once a frame, outside the sampling loop, because it takes the whole frame's time.
    playerPowerups->UpdatePowerups(dt);
    if (HelmetController* helmet = helmetController.Get(); helmet && helmet->UpdateHelmet(dt)) {
        HideHoverboard();
    }
    // Stored after the loop, which still needed the old value as its start.
    previousPositionForCoinCalc = p1;
    UpdateDistance();
}

void GamePlayer::SampleAt(const Vec3& point) {
    UpdateCoins(point);
    UpdateCoinRings(point);
    // In the death rocket the rider still collects coins and rings but no power-ups.
    if (currentPlayerState != PlayerState::DeathRocket) {
        playerPowerups->UpdatePowerUpCollisions(point);
    }
    CalculateForwardCollisionForPosition(point);
}

// Tests one sample for something ahead and settles whether it is a crash or a stumble.
// previousPlayerPos is the start of the stretch being tested, so every way out of this method has
// to move it on.
void GamePlayer::CalculateForwardCollisionForPosition(const Vec3& p) {
    if (currentPlayerState == PlayerState::DeathRocket ||
        currentPlayerState == PlayerState::BoostHelicopter ||
        currentPlayerState == PlayerState::BoostHelicopterStart ||
        currentPlayerState == PlayerState::Dead) {
        // Moved on even while nothing is tested, so the first test after such a state doesn't
        // cover the whole ride since it began.
        previousPlayerPos = p;
        return;
    }
    const bool sliding = playerMovement->m_PlayerSlide > 0;
    const uint32_t mask = LayerBits(sliding ? slidingCollisionMask : forwardCollisionMask);
    // A point at the origin stands for "not set", which is how ResetGameValues leaves it. Without
    // this the first stretch would run from the origin to the rider.
    if (glm::dot(previousPlayerPos, previousPlayerPos) < kNotSetSquared) {
        previousPlayerPos = p;
    }
    // While the rider is rising the probes sit 0.25 higher, so an edge being cleared isn't taken
    // for a hit.
    const Vec3 lift = playerMovement->m_PlayerJumpVelocity > 0 ? kRisingLift : Vec3(0);
    const bool changingLane =
        std::fabs(playerMovement->m_tilt - playerMovement->m_TargetTilt) > kLaneChangeUnderway;
    // True when the hit counts in full: the rider is keeping its lane, or the lane it is moving to
    // is blocked as well. False turns a hit ahead into a stumble.
    const bool hitBoth = !changingLane || LaneChangeBlocked(p, lift);
    csTottergo* controller = Controller(runController);
    // The controller's own obstacles are asked first; the ray is cast only when they report
    // nothing.
    if (const std::shared_ptr<TRObstacle> obstacle =
            controller ? controller->CheckIfCollides(p + playerRayOffset + lift) : nullptr) {
        CheckFrontRayTran(*obstacle, true, hitBoth);
    } else if (AheadWithinStep(previousPlayerPos, p, mask, lift) && frontRayCast.transform) {
        CheckFrontRayTran(*frontRayCast.transform, true, hitBoth);
    }
    // Has to come before previousPlayerPos is updated, since it casts from the old point. It also
    // overwrites frontRayCast, so the hit above must be dealt with first.
    if (sliding) {
        CheckPipeEntry(p);
    }
    previousPlayerPos = p;
}

// Looks half a unit ahead in the lane the rider is moving to. Without a controller the lane counts
// as free.
bool GamePlayer::LaneChangeBlocked(const Vec3& p, const Vec3& lift) {
    csTottergo* controller = Controller(runController);
    if (!controller) {
        return false;
    }
    const Vec3 side = movingLeft ? playerRayOffsetLeft : playerRayOffsetRight;
    return controller->CheckIfCollides(p + side + kLaneProbeAhead + lift) != nullptr;
}

// A hit ahead counts when it is touching, or lies within the step just travelled.
bool GamePlayer::AheadWithinStep(const Vec3& from, const Vec3& p, uint32_t mask, const Vec3& lift) {
    const Vec3 probe = p + playerRayOffset;
    if (!engine::Physics::Raycast(from + playerRayOffset + lift, Vec3Forward(playerDirection),
                                  kProbeReach, mask, frontRayCast)) {
        return false;
    }
    // The second test compares the hit's distance from the new probe with the step's length. Going
    // from z = 10 to 10.5 without lift, a hit at 10.9 counts (0.4 against 0.5) and one at 11.2
    // doesn't (0.7).
    return frontRayCast.distance < kTouching ||
           glm::length(frontRayCast.point - probe) < glm::length(from - probe);
}

// Called while sliding, yet it casts with the forward mask rather than the sliding one. The tag is
// read from the parent of the part that was hit, while the collider comes from the part itself.
void GamePlayer::CheckPipeEntry(const Vec3& p) {
    const Vec3 probe = p + playerRayOffset;
    if (!engine::Physics::Raycast(previousPlayerPos + playerRayOffset, Vec3Forward(playerDirection),
                                  kProbeReach, LayerBits(forwardCollisionMask), frontRayCast)) {
        return;
    }
    const bool near =
        frontRayCast.distance < kPipeTouching ||
        glm::length(frontRayCast.point - probe) < glm::length(previousPlayerPos - probe);
    engine::Transform* hit = frontRayCast.transform.Get();
    if (near && hit && hit->Parent() && hit->Parent()->object().CompareTag("Pipe")) {
        inPipe = true;
        pipeCollider = hit->object().GetComponent<engine::BoxCollider>();
    }
}

// For a part found by the ray: tags are read from the part, but the crash is given to the obstacle
// that owns it. The other overload starts from the obstacle itself.
void GamePlayer::CheckFrontRayTran(engine::Transform& t, bool canHarm, bool hitBoth) {
    canHarm = SpringOrPipe(t, canHarm);
    if (hitBoth) {
        HitObstacle(ObstacleOf(t, Controller(runController)), canHarm);
    } else if (canHarm && !t.object().CompareTag("Grind")) {
        Stumble(true, true); // the way into the new lane is clear
    }
}

void GamePlayer::CheckFrontRayTran(TRObstacle& obstacle, bool canHarm, bool hitBoth) {
    engine::SceneObject* root = obstacle.gameObject();
    if (!root) {
        return;
    }
    canHarm = SpringOrPipe(root->transform(), canHarm);
    if (hitBoth) {
        // Called even when canHarm is false, so a smashable obstacle still reacts though the rider
        // takes no harm.
        HitObstacle(&root->transform(), canHarm);
    } else if (canHarm && !root->CompareTag("Grind")) {
        Stumble(true, true);
    }
}

// Handles the two things that are ridden rather than crashed into, and returns whether the hit can
// still do harm. A spring never harms, even when canSpring keeps it from firing; a pipe is
// harmless only to a rider on the ground.
bool GamePlayer::SpringOrPipe(engine::Transform& t, bool canHarm) {
    if (t.object().CompareTag("Spring")) {
        if (canSpring) {
            FireSpring();
        }
        return false;
    }
    if (IsOnGround() && t.object().CompareTag("Pipe")) {
        inPipe = true;
        pipeCollider = t.object().GetComponent<engine::BoxCollider>();
        return false;
    }
    return canHarm;
}

void GamePlayer::HitObstacle(engine::Transform* obstacle, bool canHarm) {
    // Both values start from their defaults, so an override left by an earlier obstacle isn't
    // carried into this hit. They are stored before KillPlayer is called.
    deathAnim = TRObstacleDefinition::AnimationType::DEFAULT;
    TRObstacleDefinition::HitSound sound = TRObstacleDefinition::HitSound::DEFAULT;
    if (obstacle) {
        if (SmashObstacle* smash = obstacle->object().GetComponent<SmashObstacle>()) {
            smash->OnHit(true);
        }
        if (const ObstacleOverride* asked = obstacle->object().GetComponent<ObstacleOverride>()) {
            deathAnim = asked->animationToPlay;
            sound = asked->hitSoundToPlay;
        }
    }
    obsHitSound = sound;
    if (canHarm) {
        PlayObstacleHit(sound);
        // An invincible rider still hears the hit but isn't killed.
        if (!GameData::IsInvincible) {
            KillPlayer(false, obstacle, false);
        }
    }
}

void GamePlayer::CheckLeft(const Vec3& p) {
    SideProbe(p, true);
}

void GamePlayer::CheckRight(const Vec3& p) {
    SideProbe(p, false);
}

// A wall within touching distance on the side the rider moves to takes the lane change back.
void GamePlayer::SideProbe(const Vec3& p, bool left) {
    const Vec3 direction = left ? Vec3Left(playerDirection) : Vec3Right(playerDirection);
    const uint32_t mask = LayerBits(sideCheckCollisionMask);
    engine::RaycastHit hit;
    // The second ray is cast only when the first hits nothing, so hit holds the first ray's result
    // whenever there is one.
    if (!engine::Physics::Raycast(p + playerRayOffsetSide, direction, kSideReach, mask, hit) &&
        !engine::Physics::Raycast(p + playerRayOffsetSide2, direction, kSideReach, mask, hit)) {
        return;
    }
    if (hit.distance >= GameConstants::STUMBLE_DISTANCE) {
        return;
    }
    // A move to the left lowered the target by one lane, so adding a lane restores it; the right
    // side mirrors this. The probe must match the current direction of movement, or the lane is
    // left alone.
    if (left && movingLeft) {
        playerMovement->m_TargetTilt += PlayerMovement::kLaneWidth;
    } else if (!left && !movingLeft) {
        playerMovement->m_TargetTilt -= PlayerMovement::kLaneWidth;
    }
    Stumble(left, true);
    // Ends the probing for this lane change; otherwise the next frame could take another lane off
    // the target.
    checkSides = false;
}

// The mission time counts even when the rider is off the ground or no rail is found; only the lane
// following needs both.
void GamePlayer::CheckGrindCurve(float deltaTime) {
    Mission::AddProgressToMissions(MissionType::GrindForSeconds, deltaTime);
    if (!IsOnGround() || !playerTransform) {
        return;
    }
    const Vec3 model = playerTransform->Position();
    const Vec3 right = Vec3Right(playerDirection);
    const uint32_t mask = LayerBits(grindCurveCheckCollisionMask);
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(model + PLAYER_RAY_OFFSET_GRIND, right, kRailReach, mask, hit) &&
        !engine::Physics::Raycast(model + PLAYER_RAY_OFFSET_GRIND2, right, kRailReach, mask, hit)) {
        return;
    }
    const float x = hit.point.x + kRailCentre;
    float& target = playerMovement->m_TargetTilt;
    // The target moves by one lane at most in a call, and only when the rail is more than 0.75
    // away: with the target at 0, a rail at 0.3 keeps the lane and one at -1.2 moves it left.
    if (x < target - kRailSnap) {
        target -= PlayerMovement::kLaneWidth;
    } else if (x > target + kRailSnap) {
        target += PlayerMovement::kLaneWidth;
    }
    // What is left between the rail and the lane after any change of target. With the rail at 0.3
    // and the target at 0 it is 0.3.
    playerMovement->grindMod = x - target;
}

// Leaves the pipe once a point 0.1 ahead along z is outside the collider's bounds, or when the
// collider is gone or was never found.
void GamePlayer::CheckInPipe(const Vec3& p) {
    const engine::BoxCollider* pipe = pipeCollider.Get();
    if (!pipe || !pipe->WorldBounds().Contains(p + kPipeLookAhead)) {
        inPipe = false;
    }
}
