/*
 * Keeps two views of the rider side by side: currentPlayerState is the state handed in by the
 * frame check, and playerAnimationState is the kind of animation last asked for. Event methods set
 * the second and usually start a clip; the frame check compares both with what really plays and
 * fills the gaps. Models and their Animations are held through tracked references that may be
 * empty, so each use tests them first. Several clip constants share one clip name, and some checks
 * depend on that.
 */
#pragma once
// Chooses the clips of the rider's model, its board, its glider and its death rocket. The rider
// and its movement call one operation per event (jump, lane change, slide, landing, crash ...);
// once a frame CheckRightAnimationPlaying repairs the clip for the rider's state. A clip that a
// model lacks counts as not playing and is never started. Made afresh for every run.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "player/PlayerState.h"
#include "run/TRObstacleDefinition.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {
class Animation;
class ParticleSystem;
} // namespace engine

class PlayerAnimation {
public:
    // Records what was asked for, not what is playing: a clip may have ended, been refused or be
    // missing from the model while its state remains. The Repair methods exist to close that gap.
    enum class AnimationState : int32_t {
        RUNNING = 0,
        RAMP_RUNNING = 1,
        JUMPING = 2,
        DOUBLE_JUMPING = 3,
        FALLING = 4,
        SLIDING = 5,
        HIT_LARGE = 6,
        HIT_MOVING = 7,
        HIT_JUMP = 8,
        HIT_DUCK = 9,
        STUMBLE_LEFT = 10,
        STUMBLE_RIGHT = 11,
        HELMET_HIT = 12,
        RAMP_JUMP = 13,
        FLYING = 14,
        HELICOPTER = 15,
        HELICOPTER_START = 16,
        RIDE_DEATH_ROCKET = 17,
        GRINDING = 18,
        END_HOVERBOARD = 19,
    };

    // The five names with this value are one clip to IsPlaying. RepairFlying needs this: it tests
    // run to recognise the megaRampRide clip that OpenGlider starts.
    static constexpr const char* run = "Ride";
    static constexpr const char* rampRun = "Ride";
    static constexpr const char* rampStart = "Ride";
    static constexpr const char* megaRampLaunch = "Ride";
    static constexpr const char* megaRampRide = "Ride";
    static constexpr const char* run2 = "SkateLoop2";
    static constexpr const char* moveLeft = "MoveLeft";
    static constexpr const char* moveRight = "MoveRight";
    static constexpr const char* jump = "Jump";
    static constexpr const char* doubleJump = "Jetpack";
    // Equal to doubleJump, so JumpDrop's test for a double jump also protects a ramp jump.
    static constexpr const char* rampJump = "Jetpack";
    static constexpr const char* jumpDrop = "JumpDrop";
    static constexpr const char* megaRampDrop = "JumpDrop";
    static constexpr const char* jumpLand = "JumpLand";
    static constexpr const char* slide = "Duck";
    // Helmet hits and stumbles to either side share a clip, which lets RepairRiding test
    // stumbleRight for all of them. Giving one its own clip means changing that test too.
    static constexpr const char* helmetHit = "Stumble";
    static constexpr const char* stumbleLeft = "Stumble";
    static constexpr const char* stumbleRight = "Stumble";
    static constexpr const char* hitLarge = "HitLarge";
    static constexpr const char* hitBanana = "HitLarge";
    static constexpr const char* hitMoving = "HitMoving";
    static constexpr const char* hitJump = "HitJump";
    static constexpr const char* hitDuck = "HitDuck";
    static constexpr const char* swim = "HitDuck";
    static constexpr const char* grindRightStart = "GrindStart";
    static constexpr const char* grindRight = "Grind";
    static constexpr const char* megaRampFly = "MegaRampFly";
    // This clip and ChopperFly are the only two that HelicopterHolds lets through. A new
    // helicopter clip must be added there or it will not play.
    static constexpr const char* chopperStart = "Chopper";
    static constexpr const char* ChopperFly = "Chopper_Idle";
    static constexpr const char* startDeathRocket = "DeathRocketStart";
    static constexpr const char* rideDeathRocket = "DeathRocketRide";
    static constexpr const char* endDeathRocket = "DeathRocketEnd";
    static constexpr const char* gliderOpen = "Open";
    static constexpr const char* gliderFly = "Fly";
    static constexpr const char* gliderClose = "Close";

    // Out of 10 draws, this many choose the first ride loop over the second.
    static constexpr int kFirstRideChance = 7;
    // The distance must be greater than this for the drop clip to start; exactly 0.3 does not
    // count.
    static constexpr float kFallThreshold = 0.3f;
    static constexpr float kFallThresholdOnRamps = 0.5f;
    // Multiplied by the time multiplier after that has been capped at 1.
    static constexpr float kSlideClipSpeed = 0.7f;

    PlayerAnimation(engine::SceneObject* playerObject, engine::SceneObject* playerBoard,
                    engine::SceneObject* playerGliderObject,
                    engine::SceneObject* playerDeathRocketObject,
                    engine::ParticleSystem* grindSparks);

    // Plays on both character and board, without reporting whether either had the clip.
    void PlayPlayerAnimation(std::string_view anim, bool crossfade);
    void PlayGliderAnimation(std::string_view anim, bool crossfade);
    // forceReset stops the character's clips before the new loop, but only off the ramps.
    void PlayRun(bool forceReset);
    // Also stores currentState, which PlayRun, JumpDrop and the helicopter check read until the
    // next call.
    void CheckRightAnimationPlaying(bool isOnGround, PlayerState currentState);
    void ChangeLane(bool left, bool isOnGround);
    void Jump(bool isDoubleJump);
    // The outcome rests on isDead, the distance and the current states; the velocity is not used.
    void JumpDrop(float playerJumpVelocity, bool isDead, float distance);
    void JumpLand();
    void Slide();
    void CheckSlide();
    void RampJump();
    void Stumble(bool left);
    void HelmetHit();
    void PlayDeathAnim(TRObstacleDefinition::AnimationType deathAnim);
    void OpenGlider();
    void StopGlide();
    void StartHelicopter();
    void ContinueHelicopter();
    void StopHelicopter();
    void StartDeathRocket();
    void StopDeathRocket();
    void StartHoverboard();
    void StopHoverboard();
    void UpdateAnimationSpeeds(float playerUpdateTimeMultiplier);

    // Whether the clip plays on the character; a clip the model lacks does not.
    bool IsPlaying(std::string_view clip) const;
    // An empty list gives false.
    bool IsPlayingAny(std::initializer_list<std::string_view> clips) const;
    bool GliderPlaying(std::string_view clip) const;
    // Null when the character has no Animation.
    engine::Animation* CharacterAnimation() const;

    bool playedStartRun = false;
    // True once the start clip of the present grind has been asked for, so that the loop follows
    // it. Any riding, flying or rocket state clears it.
    bool startedGrind = false;
    bool rampStarted = false;
    AnimationState playerAnimationState = AnimationState::RUNNING;
    engine::Ref<engine::SceneObject> playerObject;
    engine::Ref<engine::SceneObject> playerBoard;
    engine::Ref<engine::SceneObject> playerGliderObject;
    engine::Ref<engine::SceneObject> playerDeathRocketObject;
    // Written by the frame check before it repairs anything.
    PlayerState currentPlayerState = PlayerState::Running;
    engine::Ref<engine::ParticleSystem> grindSparks;
    engine::Ref<engine::Transform> grindSparkTransform;
    engine::Ref<engine::Transform> playerTransform;
    // This and the next two are filled by TakeAnimations, and stay empty while a model has no
    // Animation.
    engine::Ref<engine::Animation> playerAnimation;
    engine::Ref<engine::Animation> gliderAnimation;
    engine::Ref<engine::Animation> boardAnimation;

private:
    void TakeAnimations();
    static engine::Animation* AnimationOf(const engine::Ref<engine::SceneObject>& model);
    static bool Has(engine::Animation* animation, std::string_view clip);
    static bool PlayOn(engine::Animation* animation, std::string_view clip, bool crossfade);
    static void RewindOn(engine::Animation* animation, std::string_view clip);
    static void StopAll(engine::Animation* animation);
    static void LoopClips(engine::Animation* animation);
    bool HelicopterHolds(std::string_view anim) const;
    void RepairRiding(bool isOnGround);
    void RepairFlying();
    void RepairDeathRocket();
    void RepairGrinding(bool isOnGround);
    void StartGrind();
    // Relies on the glider's Open, Fly and Close clips: if none plays, the glider is switched off.
    void HideIdleGlider();
};
