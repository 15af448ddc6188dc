// The once-a-frame check that the clip suits the rider's state.
#include "engine/render/ParticleSystem.h"
#include "player/PlayerAnimation.h"

void PlayerAnimation::CheckRightAnimationPlaying(bool isOnGround, PlayerState currentState) {
    TakeAnimations();
    // Stored before any repair, because PlayRun picks its loop by this state and HelicopterHolds
    // filters clips by it.
    currentPlayerState = currentState;
    switch (currentState) {
    case PlayerState::Running:
    case PlayerState::Halfpipe:
    case PlayerState::OnHill:
    case PlayerState::MegaRamp:
    case PlayerState::BoostHelicopter:
    case PlayerState::BoostHelicopterStart:
        // Forgetting the grind here makes the next one begin with its start clip again.
        startedGrind = false;
        RepairRiding(isOnGround);
        break;
    case PlayerState::Flying:
        startedGrind = false;
        RepairFlying();
        break;
    case PlayerState::DeathRocket:
        startedGrind = false;
        RepairDeathRocket();
        break;
    case PlayerState::Grinding:
        RepairGrinding(isOnGround);
        break;
    // The crash clip is left alone, even after it has ended.
    case PlayerState::Dead:
        break;
    }
    // Comes after the repairs, so that a glider whose Fly clip was started just now counts as busy
    // and stays visible.
    HideIdleGlider();
}

void PlayerAnimation::RepairRiding(bool isOnGround) {
    switch (playerAnimationState) {
    case AnimationState::RUNNING:
        // Landing and lane change clips may finish first; the ride loop returns when none of these
        // plays.
        if (!IsPlayingAny({run, run2, jumpLand, moveLeft, moveRight})) {
            PlayRun(false);
        }
        break;
    case AnimationState::FALLING:
        // In the air the falling rider keeps his clip, or his last pose. A slide begun on the way
        // down is also left to finish.
        if (isOnGround && !IsPlayingAny({run, run2, moveLeft, moveRight, slide})) {
            PlayRun(false);
        }
        break;
    case AnimationState::SLIDING:
        if (isOnGround && !IsPlaying(slide)) {
            PlayRun(false);
        }
        break;
    case AnimationState::STUMBLE_LEFT:
    case AnimationState::STUMBLE_RIGHT:
    case AnimationState::HELMET_HIT:
        // One test covers all three states because they share a clip name.
        if (isOnGround && !IsPlaying(stumbleRight)) {
            PlayRun(false);
        }
        break;
    case AnimationState::HELICOPTER_START:
        if (!IsPlaying(chopperStart)) {
            PlayPlayerAnimation(chopperStart, false);
        }
        break;
    case AnimationState::HELICOPTER:
        // The start clip is accepted here, so the idle clip does not cut it short.
        if (!IsPlayingAny({ChopperFly, chopperStart})) {
            PlayPlayerAnimation(ChopperFly, false);
        }
        break;
    // The glide can begin while the rider state is still a riding one, so it is repaired from here
    // as well.
    case AnimationState::FLYING:
        RepairFlying();
        break;
    default:
        break;
    }
}

void PlayerAnimation::RepairFlying() {
    if (playerAnimationState != AnimationState::FLYING) {
        return;
    }
    // The ride clip started by OpenGlider is accepted. It loops, so the fly clip takes over only
    // when something has ended it.
    if (!IsPlayingAny({run, megaRampFly})) {
        PlayPlayerAnimation(megaRampFly, false);
    }
    // Fly waits for Open to finish, then keeps the glider in the air.
    if (!GliderPlaying(gliderOpen) && !GliderPlaying(gliderFly)) {
        PlayGliderAnimation(gliderFly, false);
    }
}

void PlayerAnimation::RepairDeathRocket() {
    // Start and end clips are left to play out; the ride clip fills in only when none of the three
    // plays.
    if (playerAnimationState == AnimationState::RIDE_DEATH_ROCKET &&
        !IsPlayingAny({rideDeathRocket, startDeathRocket, endDeathRocket})) {
        PlayPlayerAnimation(rideDeathRocket, false);
        PlayOn(AnimationOf(playerDeathRocketObject), rideDeathRocket, false);
    }
}

void PlayerAnimation::RepairGrinding(bool isOnGround) {
    if (engine::ParticleSystem* sparks = grindSparks.Get()) {
        // Acting only on a change keeps the sparks from restarting every frame. They are moved to
        // the rider just before they start, not while they run.
        if (isOnGround && !sparks->IsPlaying()) {
            if (playerTransform) {
                sparks->transform().SetPosition(playerTransform->Position());
            }
            sparks->Play();
        } else if (!isOnGround && sparks->IsPlaying()) {
            sparks->Stop();
        }
    }
    switch (playerAnimationState) {
    case AnimationState::RUNNING:
    case AnimationState::FALLING:
    case AnimationState::SLIDING:
        // The start clip may already be playing when another event has changed the animation
        // state; it is then not started again.
        if (!IsPlaying(grindRightStart)) {
            StartGrind();
        }
        break;
    case AnimationState::JUMPING:
        // After a jump on the rail, the grind starts over once the rider is down and the jump clip
        // has ended. Until then startedGrind stays false.
        if (isOnGround && !IsPlayingAny({grindRightStart, grindRight, jump, doubleJump})) {
            StartGrind();
        } else {
            startedGrind = false;
        }
        break;
    case AnimationState::GRINDING:
        if (!IsPlayingAny({grindRight, grindRightStart})) {
            // With startedGrind false the start clip comes first; on a later frame, when that has
            // ended, the looping clip is blended in. StartGrind sets the flag itself, so after it
            // only the loop remains to be played.
            if (!startedGrind) {
                PlayPlayerAnimation(grindRightStart, false);
                startedGrind = true;
            } else {
                PlayPlayerAnimation(grindRight, true);
            }
        }
        playerAnimationState = AnimationState::GRINDING;
        break;
    default:
        break;
    }
}

void PlayerAnimation::StartGrind() {
    PlayPlayerAnimation(grindRightStart, false);
    playerAnimationState = AnimationState::GRINDING;
    startedGrind = true;
}

void PlayerAnimation::HideIdleGlider() {
    engine::SceneObject* glider = playerGliderObject.Get();
    if (glider && glider->ActiveSelf() && !GliderPlaying(gliderOpen) && !GliderPlaying(gliderFly) &&
        !GliderPlaying(gliderClose)) {
        glider->SetActive(false);
    }
}
