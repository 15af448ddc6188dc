/*
 * Moves the rider by one sub-step: sideways offset first, then height from a downward ray, then a
 * waiting helicopter start, then the slide timer. The vertical half turns on m_PlayerJumpVelocity,
 * which ramps, slides, landings and the delayed helicopter lift write and UpdateAirborne turns
 * into height. The sideways offset and the height are whole values added to the rider's position,
 * not changes since the last step, so each sub-step needs a position that does not contain them
 * yet.
 */
#include "player/PlayerMovement.h"

#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "player/GamePlayer.h"
#include "player/PlayerAnimation.h"
#include "player/RunTimer.h"
#include "progression/Mission.h"
#include "run/stCell.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec3;

constexpr Vec3 kDown{0, -1, 0};
constexpr float kGroundReach = 1000;
constexpr float kLaneSpeed = 6;
constexpr float kFlyingSteer = 4.5f;
constexpr float kHalfpipeSteer = 2.25f;
constexpr float kRocketSteer = 1.5f;
// An accelerometer reading of 0.1 asks for an offset of 0.1 * 21.9 = 2.19 units, just inside the
// half-pipe's 2.25 and already past the rocket's 1.5.
constexpr float kAccelerationScale = 7.3f * 3;
constexpr float kSteerEasing = 6;
constexpr float kRollPerUnit = 10;
constexpr float kSinkBeforeLanding = -0.1f;
constexpr float kInstaDrop = -16.2f;
constexpr float kInstaDropGrinding = -43.2f;
constexpr float kLandSoundHeight = 1;
constexpr float kWheelRayStart = 1.5f;
constexpr float kWheelSettle = 5;
constexpr float kGapBelowWheels = 1;
constexpr float kMegaRampLaunch = 10;
constexpr float kRampLaunch = 5;
constexpr float kSlideDrop = -10;
constexpr float kSlideRestartBelow = 0.2f;
constexpr float kHelicopterGravity = 0.2f;
constexpr float kHelicopterLiftAfter = 1.2f;
constexpr float kHelicopterLift = 10;

enCellType CurrentCellType() {
    // Without a cell the answer is Run, so neither test for the end of a half-pipe matches.
    const stCell* cell = GameData::PlayerCurrentCell.get();
    return cell ? cell->CellType : enCellType::Run;
}

bool Tagged(const engine::RaycastHit& hit, std::string_view tag) {
    // A hit without a transform carries no tag and so counts as neither rail nor ramp.
    const engine::Transform* surface = hit.transform.Get();
    return surface && surface->object().CompareTag(tag);
}

} // namespace

void PlayerMovement::UpdatePlayerMovement(float dTime, GamePlayer& m_GamePlayer,
                                          PlayerAnimation& playerAnim, engine::Animation* anim) {
    UpdateLean(dTime, m_GamePlayer.currentPlayerState, m_GamePlayer);
    // The order matters: this step can end a grind or begin a flight, and the slide step reads the
    // state and velocity it leaves behind.
    UpdateJump(dTime, m_GamePlayer, playerAnim);
    CheckHelicopter(m_GamePlayer, playerAnim);
    UpdateSlide(dTime, m_GamePlayer, playerAnim, anim);
}

// Sideways.

void PlayerMovement::UpdateLean(float dTime, PlayerState currentPlayerState,
                                GamePlayer& m_GamePlayer) {
    // Cleared on each sub-step because only UpdateTilt writes them; a rider in the lanes therefore
    // has no roll.
    gliderRot = 0;
    bikeRot = 0;
    // The last cell of a half-pipe already goes to MoveTowardLane, which takes the rider back to
    // the middle before the pipe is over.
    const bool steering = currentPlayerState == PlayerState::Flying ||
                          currentPlayerState == PlayerState::DeathRocket ||
                          (currentPlayerState == PlayerState::Halfpipe &&
                           CurrentCellType() != enCellType::Half_Pipe_End);
    if (steering) {
        UpdateTilt(dTime, m_GamePlayer);
    } else {
        MoveTowardLane(dTime, m_GamePlayer);
    }
    m_GamePlayer.position += engine::axis::kRight * m_tilt;
}

void PlayerMovement::MoveTowardLane(float dTime, GamePlayer& m_GamePlayer) {
    if (CurrentCellType() == enCellType::Half_Pipe_End) {
        m_TargetTilt = 0;
    }
    m_TargetTilt = std::clamp(m_TargetTilt, -kLaneWidth, kLaneWidth);
    // Added after the clamp, so a grind offset can carry the goal beyond the outer lane.
    const float goal = m_TargetTilt + grindMod;
    // The lane change quickens with the run: at MinSpeed a lane of 1.5 units takes 1.5 / 6 = 0.25
    // seconds, at twice that speed half as long.
    const float step = dTime * kLaneSpeed * (GameData::PlayerRunSpeed / GameConstants::MinSpeed);
    if (m_tilt < goal) {
        // The last step is cut to what remains, so the offset settles on the goal instead of
        // swinging round it: at 1.45 with a goal of 1.5 and a step of 0.1 it moves 0.05. The
        // arrival is then noticed on a later sub-step, in the equal case.
        m_tilt += std::min(step, goal - m_tilt);
    } else if (m_tilt > goal) {
        m_tilt += std::max(-step, goal - m_tilt);
    } else {
        m_GamePlayer.checkSides = false; // the lane change is over
    }
}

void PlayerMovement::UpdateTilt(float dTime, GamePlayer& m_GamePlayer) {
    float limit = kRocketSteer;
    if (m_GamePlayer.currentPlayerState == PlayerState::Flying) {
        limit = kFlyingSteer;
    } else if (m_GamePlayer.currentPlayerState == PlayerState::Halfpipe) {
        limit = kHalfpipeSteer;
    }
    // Steering is smoothed twice: the reading pulls m_GliderTilt, which is held inside the state's
    // limit, and m_GliderTilt in turn pulls the real offset m_tilt.
    const float wanted = engine::Input::Acceleration().x * kAccelerationScale;
    m_GliderTilt += (wanted - m_GliderTilt) * std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
    m_GliderTilt = std::clamp(m_GliderTilt, -limit, limit);
    // Taken before m_tilt moves, this roll shows how far the rider still lags: offset 0 and a
    // wanted 1 give -10, fading to 0 as the offset catches up. bikeRot instead grows with the
    // offset itself.
    gliderRot = (m_tilt - m_GliderTilt) * kRollPerUnit;
    bikeRot = m_tilt * kRollPerUnit;
    // The share of the gap closed is capped at 1, so a long step ends on the target and not past
    // it; a step of 0.02 seconds closes 12 percent.
    m_tilt += (m_GliderTilt - m_tilt) * std::clamp(dTime * kSteerEasing, 0.0f, 1.0f);
}

// Vertical.

void PlayerMovement::UpdateJump(float dTime, GamePlayer& m_GamePlayer,
                                PlayerAnimation& playerAnim) {
    // Sideways place and height come from the transform as last placed, but the distance along the
    // track is this sub-step's. The ray starts rayHeight above the feet, which is why that height
    // is taken off again below.
    const engine::Transform* rider = m_GamePlayer.playerTransform.Get();
    const Vec3 placed = rider ? rider->Position() : m_GamePlayer.position;
    playerPosAtJump = Vec3(placed.x, placed.y + GamePlayer::rayHeight, m_GamePlayer.position.z);
    if (!engine::Physics::Raycast(playerPosAtJump, kDown, kGroundReach, kGroundMask,
                                  m_GroundRayCast)) {
        // Over nothing: the rider rides at height 0 and counts as on the ground.
        m_GroundRayCast = engine::RaycastHit{};
        // Height and velocity keep their values for the next sub-step that finds ground.
        return;
    }
    const float d = m_GroundRayCast.distance;
    // Ground other than a rail ends a grind; clearing the offset lets MoveTowardLane bring the
    // rider back to the lane's middle.
    if (!Tagged(m_GroundRayCast, "Grind") && m_GamePlayer.IsOnGround()) {
        if (m_GamePlayer.currentPlayerState == PlayerState::Grinding) {
            m_GamePlayer.currentPlayerState = PlayerState::Running;
        }
        grindMod = 0;
    }
    const Vec3 forward = GamePlayer::Vec3Forward(m_GamePlayer.playerDirection);
    // Has to run before CheckRampJump, which decides on the rampDistanceToGround measured here.
    AngleBike(dTime, m_GamePlayer.currentPlayerState, kGroundMask,
              playerPosAtJump - Vec3(0, GamePlayer::rayHeight, 0), forward);
    CheckRampJump(playerAnim, m_GamePlayer,
                  Tagged(m_GroundRayCast, "Ramp") || Tagged(m_GroundRayCast, "MegaRamp"));
    const float h = d - GamePlayer::rayHeight;
    // The velocity test lets a launch leave the ground while IsOnGround still holds, so a ramp's
    // push from just above acts in this same sub-step.
    if ((h > 0 && !m_GamePlayer.IsOnGround()) || m_PlayerJumpVelocity > 0) {
        UpdateAirborne(dTime, h, m_GamePlayer);
    } else {
        m_PlayerJumpVelocity = GroundVelocity(m_GamePlayer);
        m_PlayerJumpHeight = m_GroundRayCast.point.y;
        m_GamePlayer.OnJumpLanded(m_GroundRayCast.transform.Get(), m_GroundRayCast);
    }
    m_GamePlayer.position.y += m_PlayerJumpHeight;
    playerAnim.JumpDrop(m_PlayerJumpVelocity, m_GamePlayer.currentPlayerState == PlayerState::Dead,
                        h);
    if (h > kLandSoundHeight) {
        m_GamePlayer.canJumpLand = true;
    }
}

void PlayerMovement::UpdateAirborne(float dTime, float h, GamePlayer& m_GamePlayer) {
    // The factor scales both the movement and the pull of gravity, so it acts like a slower clock:
    // with a HelicopterMod of 0.2 a climb reaches about the same height but takes five times as
    // long.
    const float scale = GameConstants::JumpSpeedMod * GameData::HelicopterMod;
    m_PlayerJumpHeight += m_PlayerJumpVelocity * dTime * scale;
    // The ray was measured before this move, so the second test catches a fall through the surface
    // within the step: with a scale of 1, a rider 0.3 above the ground at -16.2 for 0.02 seconds
    // drops 0.324 and lands.
    if (h < kSinkBeforeLanding || m_PlayerJumpHeight < m_GroundRayCast.point.y) {
        Land(m_GamePlayer);
        return;
    }
    const PlayerState state = m_GamePlayer.currentPlayerState;
    const bool hovering = state == PlayerState::Flying || state == PlayerState::DeathRocket ||
                          state == PlayerState::BoostHelicopter ||
                          state == PlayerState::BoostHelicopterStart;
    if (hovering && m_PlayerJumpVelocity <= 0) {
        return; // once the climb ends the height holds, or falls at the speed the rider set
    }
    const float before = m_PlayerJumpVelocity;
    m_PlayerJumpVelocity += dTime * GameConstants::PlayerJumpGravity * scale;
    // True on the one sub-step where the climb turns, so the mission counts once and StopFlying
    // starts once for each climb. The zero velocity then meets the hovering return above, which
    // holds the height.
    const bool topOfClimb = before > 0 && m_PlayerJumpVelocity <= 0;
    if (topOfClimb && (state == PlayerState::MegaRamp || state == PlayerState::Flying)) {
        Mission::AddProgressToMissions(MissionType::HitMegaRamp, 1);
        m_GamePlayer.currentPlayerState = PlayerState::Flying;
        m_PlayerJumpVelocity = 0;
        m_GamePlayer.StartRoutine(m_GamePlayer.StopFlying());
    }
}

// A rider still rising keeps its climb: it rides up the slope.
void PlayerMovement::Land(GamePlayer& m_GamePlayer) {
    // Takes back whatever the fall overshot.
    m_PlayerJumpHeight = m_GroundRayCast.point.y;
    if (m_PlayerJumpVelocity <= 0) {
        m_PlayerJumpVelocity = GroundVelocity(m_GamePlayer);
    }
    m_GamePlayer.OnJumpLanded(m_GroundRayCast.transform.Get(), m_GroundRayCast);
}

// Pulls the rider onto a surface that falls away under it, so the next sub-step lands it.
float PlayerMovement::GroundVelocity(const GamePlayer& m_GamePlayer) const {
    // The downward velocities still pass the slide's test for a landed rider, which asks for zero
    // or less.
    if (!m_GamePlayer.ShouldInstaDrop()) {
        return 0;
    }
    return m_GamePlayer.currentPlayerState == PlayerState::Grinding ? kInstaDropGrinding
                                                                    : kInstaDrop;
}

// The board's pitch from a front and a back wheel ray.
void PlayerMovement::AngleBike(float dTime, PlayerState currentState, uint32_t layerMask,
                               const Vec3& modPlayerPosAtJump, const Vec3& forward) {
    rampDistanceToGround = 0;
    const Vec3 lift = engine::axis::kUp * (upOffset * kWheelRayStart);
    // The ray starts 0.4 * 1.5 = 0.6 above the wheel, so level ground at the feet adds 0.2 for
    // each wheel, 0.4 in all. The sum passes 1 when both wheels are more than 0.3 off the ground.
    // A miss adds nothing and keeps the wheel's previous hit point.
    if (engine::Physics::Raycast(modPlayerPosAtJump + forward * frontOffset + lift, kDown,
                                 kGroundReach, layerMask, m_RampCheckRayCast)) {
        frontWheelHit = m_RampCheckRayCast.point;
        rampDistanceToGround += m_RampCheckRayCast.distance - upOffset;
    }
    if (engine::Physics::Raycast(modPlayerPosAtJump - forward * backOffset + lift, kDown,
                                 kGroundReach, layerMask, m_RampCheckRayCast)) {
        backWheelHit = m_RampCheckRayCast.point;
        rampDistanceToGround += m_RampCheckRayCast.distance - upOffset;
    }
    rotMod += (1 - rotMod) * std::clamp(dTime * kWheelSettle, 0.0f, 1.0f);
    // Over a gap the pitch nearly freezes: a step of 0.02 seconds closes 15 * 0.1 * 0.02 = 3
    // percent of the difference instead of 30. Back on the ground rotMod eases up to 1 again.
    if (rampDistanceToGround > kGapBelowWheels) {
        rotMod = inAirMod;
    }
    float target = 0;
    if (currentState != PlayerState::Flying) {
        // Equal wheel heights give 90 degrees and so a target of 0; a front wheel 0.4 higher gives
        // 45 and a target of -45, one 0.4 lower gives 135 and a target of 45.
        const float slope = std::atan2(upOffset, frontWheelHit.y - backWheelHit.y);
        target = std::fabs(slope * engine::kRadToDeg) - 90;
    }
    xRot += (target - xRot) * std::clamp(bikeRotSpeed * rotMod * dTime, 0.0f, 1.0f);
}

// Fires once a gap: on the first sub-step in which the wheels find more than a unit below them.
void PlayerMovement::CheckRampJump(PlayerAnimation& playerAnim, GamePlayer& m_GamePlayer,
                                   bool onRamp) {
    if (m_GamePlayer.currentPlayerState == PlayerState::Grinding) {
        // Keeps a gap under a rail from counting as a ramp's edge. The flag lasts for one check,
        // since it is cleared below.
        fromJump = true;
    }
    if (rampDistanceToGround <= kGapBelowWheels || fromJump) {
        jumped = false;
    } else if (!jumped) {
        // Set even when no launch follows, so the rest of the same gap cannot fire one.
        jumped = true;
        if (m_GamePlayer.currentPlayerState == PlayerState::MegaRamp) {
            m_PlayerJumpVelocity = kMegaRampLaunch;
            GameAudioController::PlayMegaRampStart();
            m_GamePlayer.currentPlayerState = PlayerState::Flying;
            GameAudioController::PlayMegaRamp();
            m_GamePlayer.StartRoutine(m_GamePlayer.OpenGlider());
        } else if (wasOnRamp) {
            m_PlayerJumpVelocity = kRampLaunch;
            playerAnim.RampJump();
            m_GamePlayer.resetTime();
        }
    }
    fromJump = false;
    wasOnRamp = onRamp;
}

// The helicopter's lift.

void PlayerMovement::CheckHelicopter(GamePlayer& m_GamePlayer, PlayerAnimation& playerAnim) {
    if (m_GamePlayer.currentPlayerState != PlayerState::BoostHelicopterStart) {
        return;
    }
    // Leaving the start state at once keeps the next sub-step from starting a second routine.
    m_GamePlayer.currentPlayerState = PlayerState::BoostHelicopter;
    m_GamePlayer.StartRoutine(JumpUp(engine::Ref<GamePlayer>(m_GamePlayer)));
    GameData::HelicopterMod = kHelicopterGravity;
    playerAnim.StartHelicopter();
}

engine::Routine PlayerMovement::JumpUp(engine::Ref<GamePlayer> rider) {
    co_await RunTimer::Wait(kHelicopterLiftAfter);
    // The run may have ended or the rider gone during the wait, so the companions are looked up
    // now and not captured at the start.
    if (RunTimer::Over() || !rider || !rider->playerMovement || !rider->playerAnim) {
        co_return;
    }
    rider->playerMovement->m_PlayerJumpVelocity = kHelicopterLift;
    rider->playerAnim->ContinueHelicopter();
}

// The slide.

void PlayerMovement::OnSlide(PlayerAnimation& playerAnim) {
    if (m_PlayerSlide > kSlideRestartBelow) {
        return;
    }
    GameAudioController::PlaySlide();
    m_PlayerSlide = 1;
    // Replaces any climb, so a slide in mid-air brings the rider down; on the ground the next
    // UpdateJump overwrites it.
    m_PlayerJumpVelocity = kSlideDrop;
    playerAnim.Slide();
    Mission::AddProgressToMissions(MissionType::Slide, 1);
}

void PlayerMovement::UpdateSlide(float dTime, GamePlayer& m_GamePlayer, PlayerAnimation& playerAnim,
                                 engine::Animation* /*animation*/) {
    if (m_PlayerSlide <= 0) {
        return;
    }
    // In a pipe the slide holds until the rider is out.
    const float decrement = m_GamePlayer.inPipe ? 0.0f : dTime * GameConstants::SlideMultiplier;
    m_PlayerSlide -= decrement;
    const bool grinding = m_GamePlayer.currentPlayerState == PlayerState::Grinding;
    if (m_PlayerSlide > 0 && !grinding) {
        return;
    }
    const bool ducking = playerAnim.IsPlaying(PlayerAnimation::slide);
    const bool landed = m_GamePlayer.IsOnGround() && m_PlayerJumpVelocity <= 0 &&
                        m_GamePlayer.currentPlayerState != PlayerState::Dead;
    // A grind ends the slide at once, whatever time is left; otherwise the rider must be down,
    // alive and done with the clip.
    if (grinding || (landed && !ducking)) {
        m_PlayerSlide = 0;
        playerAnim.CheckSlide();
    } else if (ducking) {
        // Giving the step back keeps the timer above zero, so the test runs again next time: 0.01
        // less 0.02 is -0.01, then 0.01 again.
        m_PlayerSlide += decrement; // the slide lasts as long as the clip
    }
}

// The death rocket.

bool PlayerMovement::CheckDeathRocket(PlayerState& currentState, PlayerAnimation& playerAnim) {
    // A request that arrives while a rocket flies stays set and waits.
    if (currentState == PlayerState::DeathRocket || !GameData::ShouldDeathRocket) {
        return false;
    }
    GameData::ShouldDeathRocket = false;
    currentState = PlayerState::DeathRocket;
    playerAnim.StartDeathRocket();
    return true;
}

void PlayerMovement::EndDeathRocket(PlayerState& /*currentState*/, PlayerAnimation& playerAnim) {
    playerAnim.StopDeathRocket();
}

// Helpers that nothing calls.

float PlayerMovement::SineMe(float p) {
    // Eases from 0 to 1 along a sine: 0.25 gives about 0.15, 0.5 gives 0.5.
    return (std::sin((p * 180 - 90) * engine::kDegToRad) + 1) / 2;
}

float PlayerMovement::GetYRotFromVec(const Vec3& first, const Vec3& second) {
    return std::atan2(0.4f, first.y - second.y) * engine::kRadToDeg;
}
