/*
 * Turns the rider's events into clips on the character, board, glider and rocket, and records in
 * playerAnimationState what was last asked for. Character clips go through PlayPlayerAnimation,
 * which sends the same clip name to the board and refuses most clips while the helicopter holds
 * the rider. Many decisions also read currentPlayerState, which the frame check stores, so between
 * checks they work with the state of the last one. Some operations only set the animation state
 * and leave it to the next frame check to start the clip.
 */
#include "player/PlayerAnimation.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/animation/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"

namespace {

using Anim = PlayerAnimation::AnimationState;
using Death = TRObstacleDefinition::AnimationType;

// The clips that repeat until something else is played.
constexpr std::string_view kLoops[] = {
    "Ride", "SkateLoop2", "Grind", "MegaRampFly", "DeathRocketRide", "Chopper_Idle", "Fly"};
// Compared with kFirstRideChance: of the draws 0 to 9, 0 to 6 choose the first loop and 7 to 9 the
// second.
constexpr int kRideDraws = 10;

} // namespace

PlayerAnimation::PlayerAnimation(engine::SceneObject* character, engine::SceneObject* board,
                                 engine::SceneObject* glider, engine::SceneObject* rocket,
                                 engine::ParticleSystem* sparks)
    : playerObject(character)
    , playerBoard(board)
    , playerGliderObject(glider)
    , playerDeathRocketObject(rocket)
    , grindSparks(sparks) {
    if (sparks) {
        sparks->Stop();
        grindSparkTransform = sparks->transform();
    }
    if (character) {
        playerTransform = character->transform();
    }
    // Must come before the loop below, which reads the references filled here. The rocket has no
    // such reference and is looked up each time.
    TakeAnimations();
    for (engine::Animation* animation :
         {playerAnimation.Get(), boardAnimation.Get(), gliderAnimation.Get(),
          AnimationOf(playerDeathRocketObject)}) {
        LoopClips(animation);
    }
}

// Clip access. A clip that the model lacks counts as not playing and is never started.

engine::Animation* PlayerAnimation::AnimationOf(const engine::Ref<engine::SceneObject>& model) {
    engine::SceneObject* object = model.Get();
    return object ? object->GetComponentInChildren<engine::Animation>(true) : nullptr;
}

// Fills only the references that are empty, so it is cheap to repeat. The frame check and
// OpenGlider call it again to pick up an Animation that could not be found earlier.
void PlayerAnimation::TakeAnimations() {
    if (!playerAnimation) {
        playerAnimation = AnimationOf(playerObject);
    }
    if (!boardAnimation) {
        boardAnimation = AnimationOf(playerBoard);
    }
    if (!gliderAnimation) {
        gliderAnimation = AnimationOf(playerGliderObject);
    }
}

void PlayerAnimation::LoopClips(engine::Animation* animation) {
    if (!animation) {
        return;
    }
    // The one list serves all the models; names that a model lacks are passed over.
    for (std::string_view clip : kLoops) {
        if (engine::AnimationState* state = animation->State(clip)) {
            state->wrapMode = engine::WrapMode::Loop;
        }
    }
}

bool PlayerAnimation::Has(engine::Animation* animation, std::string_view clip) {
    return animation && animation->State(clip) != nullptr;
}

// False when the clip is missing, so callers may ask for any name without checking first.
bool PlayerAnimation::PlayOn(engine::Animation* animation, std::string_view clip, bool crossfade) {
    if (!Has(animation, clip)) {
        return false;
    }
    return crossfade ? animation->CrossFade(clip) : animation->Play(clip);
}

void PlayerAnimation::RewindOn(engine::Animation* animation, std::string_view clip) {
    if (Has(animation, clip)) {
        animation->Rewind(clip);
    }
}

void PlayerAnimation::StopAll(engine::Animation* animation) {
    if (animation) {
        animation->Stop();
    }
}

engine::Animation* PlayerAnimation::CharacterAnimation() const {
    return playerAnimation.Get();
}

bool PlayerAnimation::IsPlaying(std::string_view clip) const {
    const engine::Animation* animation = playerAnimation.Get();
    return animation && animation->IsPlaying(clip);
}

bool PlayerAnimation::IsPlayingAny(std::initializer_list<std::string_view> clips) const {
    for (std::string_view clip : clips) {
        if (IsPlaying(clip)) {
            return true;
        }
    }
    return false;
}

bool PlayerAnimation::GliderPlaying(std::string_view clip) const {
    const engine::Animation* animation = gliderAnimation.Get();
    return animation && animation->IsPlaying(clip);
}

// While the helicopter holds the rider only its own clips are taken.
bool PlayerAnimation::HelicopterHolds(std::string_view anim) const {
    // A slide asked for during the flight, for example, plays nothing. The callers are not told,
    // and still record their own animation state.
    const bool held = currentPlayerState == PlayerState::BoostHelicopter ||
                      currentPlayerState == PlayerState::BoostHelicopterStart;
    return held && anim != ChopperFly && anim != chopperStart;
}

void PlayerAnimation::PlayPlayerAnimation(std::string_view anim, bool crossfade) {
    if (HelicopterHolds(anim)) {
        return;
    }
    PlayOn(playerAnimation.Get(), anim, crossfade);
    // The board is driven by the rider's clip names, and keeps its present clip when it lacks the
    // one asked for.
    PlayOn(boardAnimation.Get(), anim, crossfade);
}

void PlayerAnimation::PlayGliderAnimation(std::string_view anim, bool crossfade) {
    PlayOn(gliderAnimation.Get(), anim, crossfade);
}

// Riding.

void PlayerAnimation::PlayRun(bool forceReset) {
    const bool onRamps =
        currentPlayerState == PlayerState::OnHill || currentPlayerState == PlayerState::MegaRamp;
    // Off the ramps a loop is drawn at random and blended in. On the ramps only the first loop is
    // used, it starts without a blend, and forceReset has no effect.
    if (!onRamps) {
        if (forceReset) {
            StopAll(playerAnimation.Get());
        }
        const bool first = engine::Random::Range(0, kRideDraws) < kFirstRideChance;
        // A model without the second loop always gets the first, whatever the draw.
        PlayPlayerAnimation(first || !Has(playerAnimation.Get(), run2) ? run : run2, true);
        playerAnimationState = AnimationState::RUNNING;
        rampStarted = false;
        return;
    }
    if (!rampStarted && !IsPlaying(run)) {
        PlayPlayerAnimation(run, false);
        rampStarted = true;
    } else if (!IsPlaying(run)) {
        PlayPlayerAnimation(run, false);
    }
    playerAnimationState = AnimationState::RUNNING;
}

void PlayerAnimation::ChangeLane(bool left, bool isOnGround) {
    GameAudioController::PlayDodge();
    const std::string_view clip = left ? moveLeft : moveRight;
    // A second move to the same side while the clip still runs has to start it over. Rider and
    // board are both rewound, so that they stay in step.
    if (IsPlaying(clip)) {
        RewindOn(playerAnimation.Get(), clip);
        RewindOn(boardAnimation.Get(), clip);
        PlayPlayerAnimation(clip, true);
    } else {
        // Blended in the air, cut in at once on the ground.
        PlayPlayerAnimation(clip, !isOnGround);
    }
}

void PlayerAnimation::Jump(bool isDoubleJump) {
    PlayPlayerAnimation(isDoubleJump ? doubleJump : jump, true);
    // Single and double jumps share this state; only the clip tells them apart.
    playerAnimationState = AnimationState::JUMPING;
}

void PlayerAnimation::JumpDrop(float /*playerJumpVelocity*/, bool isDead, float distance) {
    // Clips that already show the rider in the air or ducking are left to finish. The ramp jump
    // uses the same clip as the double jump, so it is covered too.
    if (isDead || IsPlayingAny({jumpDrop, slide, jump, doubleJump})) {
        return;
    }
    // Flying, helicopter and rocket have their own clips, which a fall must not replace.
    if (playerAnimationState == AnimationState::FLYING ||
        playerAnimationState == AnimationState::HELICOPTER ||
        playerAnimationState == AnimationState::RIDE_DEATH_ROCKET ||
        IsPlayingAny({jumpDrop, helmetHit, jumpLand})) {
        return;
    }
    float threshold = 0;
    // A drop of 0.4 passes the limit of 0.3 when running but not the 0.5 used on hills and mega
    // ramps. Rider states outside these four leave the method without any change.
    if (currentPlayerState == PlayerState::Running || currentPlayerState == PlayerState::Halfpipe) {
        threshold = kFallThreshold;
    } else if (currentPlayerState == PlayerState::OnHill ||
               currentPlayerState == PlayerState::MegaRamp) {
        threshold = kFallThresholdOnRamps;
    } else {
        return;
    }
    if (distance > threshold) {
        PlayPlayerAnimation(jumpDrop, true);
    }
    // Set for short drops as well. RepairRiding then waits for the ground before it brings back a
    // ride loop.
    playerAnimationState = AnimationState::FALLING;
}

void PlayerAnimation::JumpLand() {
    // Only a fall that is still showing gets a landing. The drop after a glide uses the same clip,
    // so it lands this way too.
    if (IsPlaying(jumpDrop)) {
        PlayPlayerAnimation(jumpLand, false);
        // RepairRiding accepts the landing clip while RUNNING, so the landing plays out before a
        // ride loop starts.
        playerAnimationState = AnimationState::RUNNING;
    }
}

void PlayerAnimation::Slide() {
    // Whatever plays is stopped first, on rider and board, so the slide does not blend with the
    // old clip.
    if (engine::Animation* animation = playerAnimation.Get(); animation && animation->IsPlaying()) {
        StopAll(animation);
        StopAll(boardAnimation.Get());
    }
    PlayPlayerAnimation(slide, true);
    playerAnimationState = AnimationState::SLIDING;
}

void PlayerAnimation::CheckSlide() {
    // Returns to riding once the slide clip is over, but never takes the rider off the rocket.
    if (!IsPlaying(slide) && playerAnimationState != AnimationState::RIDE_DEATH_ROCKET) {
        PlayRun(false);
    }
}

void PlayerAnimation::RampJump() {
    PlayPlayerAnimation(rampJump, false);
    playerAnimationState = AnimationState::RAMP_JUMP;
}

void PlayerAnimation::Stumble(bool /*left*/) {
    // Both sides use this state and one clip. RepairRiding keeps it until the clip has ended and
    // the rider is on the ground.
    playerAnimationState = AnimationState::STUMBLE_RIGHT;
    PlayPlayerAnimation(stumbleRight, true);
}

void PlayerAnimation::HelmetHit() {
    playerAnimationState = AnimationState::HELMET_HIT;
    PlayPlayerAnimation(helmetHit, false);
}

// Death clips are cut in without a blend. The frame check changes no rider clip while the rider is
// Dead, so the one chosen here stays. Banana and swim deaths borrow both their clip and the
// HIT_MOVING state from other crashes.
void PlayerAnimation::PlayDeathAnim(TRObstacleDefinition::AnimationType deathAnim) {
    switch (deathAnim) {
    case Death::HIT_MOVING:
        PlayPlayerAnimation(hitMoving, false);
        playerAnimationState = AnimationState::HIT_MOVING;
        GameAudioController::PlayCarSkid();
        break;
    case Death::HIT_DUCK:
        PlayPlayerAnimation(hitDuck, false);
        playerAnimationState = AnimationState::HIT_DUCK;
        break;
    case Death::HIT_JUMP:
        PlayPlayerAnimation(hitJump, false);
        playerAnimationState = AnimationState::HIT_JUMP;
        break;
    case Death::HIT_BANANA:
        PlayPlayerAnimation(hitBanana, false);
        playerAnimationState = AnimationState::HIT_MOVING;
        break;
    case Death::SWIM:
        PlayPlayerAnimation(swim, false);
        playerAnimationState = AnimationState::HIT_MOVING;
        // The splash needs both the sound catalogue and the audio manager; without either the
        // death plays silently.
        if (const GameAudioController* catalogue = GameAudioController::Instance.Get();
            catalogue && AudioManager::Manager) {
            AudioManager::Manager->PlaySound(catalogue->WaterSplash);
        }
        break;
    case Death::HIT_LARGE:
    case Death::DEFAULT:
        PlayPlayerAnimation(hitLarge, false);
        playerAnimationState = AnimationState::HIT_LARGE;
        break;
    }
}

// The glider.

void PlayerAnimation::OpenGlider() {
    if (engine::SceneObject* glider = playerGliderObject.Get()) {
        // HideIdleGlider switches the glider off when none of its clips play, so it has to be
        // switched on again before the opening clip.
        glider->SetActive(true);
        TakeAnimations();
    }
    PlayGliderAnimation(gliderOpen, false);
    PlayPlayerAnimation(megaRampRide, false);
    playerAnimationState = AnimationState::FLYING;
}

void PlayerAnimation::StopGlide() {
    playerAnimationState = AnimationState::FALLING;
    // The glider stays visible while this clip plays; HideIdleGlider hides it afterwards.
    PlayGliderAnimation(gliderClose, false);
    PlayPlayerAnimation(megaRampDrop, false);
}

// The helicopter and the death rocket.

void PlayerAnimation::StartHelicopter() {
    playerAnimationState = AnimationState::HELICOPTER_START;
    if (IsPlaying(chopperStart)) {
        PlayPlayerAnimation(chopperStart, false);
    }
}

void PlayerAnimation::ContinueHelicopter() {
    // Only the state changes: RepairRiding lets the start clip finish and then plays the idle one.
    playerAnimationState = AnimationState::HELICOPTER;
}

void PlayerAnimation::StopHelicopter() {
    // No clip is started here. RepairRiding brings back the ride loop once the rider state has
    // left the helicopter, because HelicopterHolds refuses it until then.
    playerAnimationState = AnimationState::RUNNING;
}

void PlayerAnimation::StartDeathRocket() {
    if (engine::SceneObject* rocket = playerDeathRocketObject.Get()) {
        rocket->SetActive(true);
    }
    // Rider, board and rocket are given the same clip name, each on its own Animation.
    PlayPlayerAnimation(startDeathRocket, false);
    PlayOn(AnimationOf(playerDeathRocketObject), startDeathRocket, false);
    playerAnimationState = AnimationState::RIDE_DEATH_ROCKET;
}

void PlayerAnimation::StopDeathRocket() {
    PlayOn(AnimationOf(playerDeathRocketObject), endDeathRocket, false);
    if (engine::SceneObject* rocket = playerDeathRocketObject.Get();
        rocket && rocket->transform().ChildCount() > 0) {
        rocket->transform().Child(0).object().SetActive(false);
    }
    // The animation state is not changed here. RepairDeathRocket counts this clip as a valid one,
    // so it is not replaced while it plays.
    PlayPlayerAnimation(endDeathRocket, false);
}

void PlayerAnimation::StartHoverboard() {
    if (engine::SceneObject* board = playerBoard.Get()) {
        board->SetActive(true);
    }
    PlayRun(true);
}

void PlayerAnimation::StopHoverboard() {
    playerAnimationState = AnimationState::END_HOVERBOARD;
}

void PlayerAnimation::UpdateAnimationSpeeds(float playerUpdateTimeMultiplier) {
    engine::Animation* animation = playerAnimation.Get();
    if (!animation) {
        return;
    }
    if (engine::AnimationState* ride = animation->State(run)) {
        ride->speed = 1;
    }
    if (playerUpdateTimeMultiplier == 1) {
        return;
    }
    // Slow time slows the clips, fast time does not speed them up. A multiplier of 0.5 gives jumps
    // 0.5 and the slide 0.5 * 0.7 = 0.35; a multiplier of 1.5 is capped at 1, so the slide runs at
    // 0.7.
    const float speed = std::min(playerUpdateTimeMultiplier, 1.0f);
    for (std::string_view clip : {jump, doubleJump}) {
        if (engine::AnimationState* state = animation->State(clip)) {
            state->speed = speed;
        }
    }
    if (engine::AnimationState* duck = animation->State(slide)) {
        duck->speed = speed * kSlideClipSpeed;
    }
}
