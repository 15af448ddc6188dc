/*
 * Records the clips of one animated object and changes their speeds on request. Start fills the
 * records and joins the controller's shared list, through which the calls come, and OnDestroy
 * leaves it. In each record, prevSpeed is the speed to go back to, and the other methods work from
 * it.
 */
#include "player/AnimationSpeed.h"

#include "core/GameData.h"
#include "engine/scene/SceneObject.h"
#include "player/AnimationSpeedController.h"

#include <algorithm>

void AnimationSpeed::Start() {
    if (!m_Animation) {
        m_Animation = object().GetComponentInChildren<engine::Animation>(true);
    }
    if (engine::Animation* animation = m_Animation.Get()) {
        for (engine::AnimationState& state : *animation) {
            // The record points into the animation component's own state, so it is usable only as
            // long as that component lives; Records checks this before each use.
            animationStates.push_back({false, 1, &state, 0});
        }
    }
    AnimationSpeedController::AnimationPauseList.emplace_back(this);
}

void AnimationSpeed::OnDestroy() {
    // Also sweeps out entries whose objects are already gone.
    std::erase_if(
        AnimationSpeedController::AnimationPauseList,
        [this](const engine::Ref<AnimationSpeed>& entry) { return !entry || entry.Get() == this; });
}

std::vector<AnimationSpeed::InternalAnimationStates>& AnimationSpeed::Records() {
    if (!m_Animation) {
        animationStates.clear();
    }
    return animationStates;
}

void AnimationSpeed::PauseAnimations() {
    for (InternalAnimationStates& record : Records()) {
        // A second pause would otherwise store the 0 set by the first, and the clip would never
        // move again.
        if (record.animationPaused) {
            continue;
        }
        record.animationPaused = true;
        // A tutorial slow-down keeps the unscaled speed to come back to.
        if (GameData::TutorialSpeed == 1) {
            record.prevSpeed = record.state->speed;
        }
        record.state->speed = 0;
    }
}

void AnimationSpeed::ResumeAnimations() {
    for (InternalAnimationStates& record : Records()) {
        if (record.animationPaused) {
            record.animationPaused = false;
            // A clip paused at 1.2 returns to 1.2. If a tutorial slow-down is still on, the
            // controller scales it again on a later frame.
            record.state->speed = record.prevSpeed;
        }
    }
}

void AnimationSpeed::SlowMoAnimations(float speed) {
    for (InternalAnimationStates& record : Records()) {
        // Set for paused clips too, so they resume at the new speed. A clip standing at 0 is not
        // set moving by this call.
        record.prevSpeed = speed;
        if (!record.animationPaused && record.state->speed != 0) {
            record.state->speed = speed;
        }
    }
}

void AnimationSpeed::UpdateTutorialSpeed(float speed) {
    for (InternalAnimationStates& record : Records()) {
        // Scales from prevSpeed, not from the current speed, so repeated calls do not compound:
        // 1.2 at 0.5 stays 0.6 frame after frame.
        record.state->speed = record.prevSpeed * speed;
    }
}

void AnimationSpeed::UpdateNormalSpeed() {
    for (InternalAnimationStates& record : Records()) {
        // A prevSpeed of 0 means no speed has been recorded yet, so the clip's current one is
        // taken.
        if (record.prevSpeed != 0) {
            record.state->speed = record.prevSpeed;
        } else {
            record.prevSpeed = record.state->speed;
        }
    }
}
