/*
 * Runs the boost as a chain of flags that OnUpdate reads and timed routines raise. FlyIn waits
 * before canStartHelicopter, TakeRider then starts the carry, Hold keeps the helicopter on the
 * rider, and HelicopterStop raises stopHelicopter to send it off. OnStart has to run before each
 * new run, since nothing else lowers the flags. The helicopter object is optional: without it the
 * states and timers run just the same.
 */
#include "player/BoostHelicopter.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "player/ModelAttachments.h"
#include "player/PlayerAnimation.h"
#include "player/RunTimer.h"
#include "run/csTottergo.h"

namespace {

void Replan() {
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->ClearUninitilized();
    }
}

} // namespace

void BoostHelicopter::Start() {
    engine::SceneObject* prefab = HelicopterPrefab.Get();
    if (!prefab) {
        return; // the boost then carries the rider without a helicopter to see
    }
    // Created once and parked; later runs reuse the same object.
    engine::SceneObject& helicopter = engine::Instantiate(*prefab, kParking, engine::Identity());
    helicopter.SetActive(true);
    Helicopter = helicopter;
    HelicopterTransform = helicopter.transform();
    helicopterAnim = helicopter.GetComponentInChildren<engine::Animation>(true);
    heliSound = helicopter.GetComponentInChildren<engine::AudioSource>(true);
    ModelAttachments::PauseWithGame(&helicopter);
    for (const char* clip : {kFlyClip, kIdleClip}) {
        // Looping keeps a clip going for as long as the helicopter is shown. A clip the animation
        // lacks is passed over.
        if (engine::AnimationState* state =
                helicopterAnim ? helicopterAnim->State(clip) : nullptr) {
            state->wrapMode = engine::WrapMode::Loop;
        }
    }
}

void BoostHelicopter::OnStart() {
    canStartHelicopter = false;
    startedCoroutine = false;
    started = false;
    startedAnim = false;
    stopHelicopter = false;
    stopped = false;
    // A wait left from the last run could otherwise raise a flag in the new one.
    StopAllRoutines();
    if (engine::Transform* helicopter = HelicopterTransform.Get()) {
        helicopter->SetPosition(kParking);
    }
}

void BoostHelicopter::OnUpdate(const engine::Vec3& playerPos, float dt, PlayerState& playerState,
                               PlayerAnimation& playerAnim) {
    // Checked on each step, so muting takes effect during the boost.
    if (engine::AudioSource* sound = heliSound.Get()) {
        sound->SetEnabled(!AudioManager::SFXMuted);
    }
    // Tested before started, which stays true during the fly-off; in the other order Hold would
    // keep pulling the helicopter back to the rider.
    if (stopHelicopter) {
        FlyOff(dt, playerState, playerAnim);
    } else if (started) {
        Hold(playerPos);
    } else if (!canStartHelicopter) {
        if (!startedCoroutine) {
            // Keeps later steps from starting a second FlyIn while the first still waits.
            startedCoroutine = true;
            StartRoutine(FlyIn());
        }
    } else {
        TakeRider(playerState);
    }
}

void BoostHelicopter::FlyOff(float dt, PlayerState& playerState, PlayerAnimation& playerAnim) {
    // Only the first step of the fly-off gives the rider back to running and starts the timer for
    // the segments; later steps just move the helicopter.
    if (!stopped) {
        playerState = PlayerState::Running;
        playerAnim.playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
        StartRoutine(StopHeliTiles());
    }
    stopped = true;
    if (engine::Transform* helicopter = HelicopterTransform.Get()) {
        // World space keeps the course straight ahead whatever way the model is turned. With dt
        // 0.02 and a run speed of 1, a step is 0.02 * 100 * 1 = 2 units.
        helicopter->Translate(engine::axis::kForward *
                                  (dt * kFlyOffSpeed * GameData::PlayerRunSpeed),
                              engine::Space::World);
    }
}

void BoostHelicopter::Hold(const engine::Vec3& playerPos) {
    // Idle starts only when neither clip is playing, so the fly clip begun in TakeRider is not cut
    // off.
    if (!Playing(kIdleClip) && !Playing(kFlyClip)) {
        PlayClip(kIdleClip, false);
    }
    if (engine::Transform* helicopter = HelicopterTransform.Get()) {
        helicopter->SetPosition(playerPos);
    }
}

void BoostHelicopter::TakeRider(PlayerState& playerState) {
    // Sends the next step to Hold, so the carry timer is started once. The helicopter leaves its
    // parking place with that first Hold.
    started = true;
    PlayClip(kFlyClip, true);
    StartRoutine(HelicopterStop());
    if (!startedAnim) {
        startedAnim = true;
        playerState = PlayerState::BoostHelicopterStart;
        GameAudioController::PlayHelicopterRope();
    }
}

bool BoostHelicopter::Playing(const char* clip) const {
    const engine::Animation* animation = helicopterAnim.Get();
    return animation && animation->IsPlaying(clip);
}

void BoostHelicopter::PlayClip(const char* clip, bool rewind) {
    engine::Animation* animation = helicopterAnim.Get();
    if (!animation || !animation->State(clip)) {
        return;
    }
    if (rewind) {
        animation->Rewind(clip);
    }
    animation->Play(clip);
}

engine::Routine BoostHelicopter::FlyIn() {
    co_await RunTimer::Wait(kFlyInSeconds);
    // The run may have ended during the wait, so each routine checks again before it changes
    // anything.
    if (!RunTimer::Over()) {
        canStartHelicopter = true;
    }
}

engine::Routine BoostHelicopter::HelicopterStop() {
    co_await RunTimer::Wait(kRefillAfter);
    if (RunTimer::Over()) {
        co_return;
    }
    if (PlayerData::CompletedTutorial()) {
        Replan(); // boost segments follow
    }
    // Waits out the rest of the carry: 10 - 7 = 3 seconds, 10 in all. kRefillAfter has to stay
    // below kCarrySeconds for this to be a real wait.
    co_await RunTimer::Wait(kCarrySeconds - kRefillAfter);
    if (RunTimer::Over()) {
        co_return;
    }
    GameData::HelicopterMod = 1;
    // Only raises the flag; the rider's state changes on the next OnUpdate, which has it at hand.
    stopHelicopter = true;
}

engine::Routine BoostHelicopter::StopHeliTiles() {
    co_await RunTimer::Wait(kNormalTilesAfter);
    if (RunTimer::Over()) {
        co_return;
    }
    // Lowered before replanning, so that the segments planned next find it already off.
    GameData::SpawnBoostTiles = false;
    Replan(); // normal segments follow
}
