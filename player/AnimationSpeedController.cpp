/*
 * Compares the game's state with what it last applied and passes at most one kind of change a
 * frame to the registered objects. Pause comes first, then resuming, then a new time multiplier,
 * then the tutorial's speed.
 */
#include "player/AnimationSpeedController.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "player/AnimationSpeed.h"

template <class F> void AnimationSpeedController::ForEach(F&& act) {
    // Entries whose object is gone are skipped. The action must not add or remove entries, as that
    // would upset the loop.
    for (const engine::Ref<AnimationSpeed>& entry : AnimationPauseList) {
        if (AnimationSpeed* speed = entry.Get()) {
            act(*speed);
        }
    }
}

void AnimationSpeedController::Update() {
    if (GameData::GameState == GameState::Pause) {
        if (!paused) {
            paused = true;
            ForEach([](AnimationSpeed& s) { s.PauseAnimations(); });
        }
        return;
    }
    if (paused) {
        paused = false;
        ForEach([](AnimationSpeed& s) { s.ResumeAnimations(); });
        // A multiplier that changed during the pause still differs from currentSpeed, so the next
        // frame picks it up.
        return;
    }
    if (GameData::UpdateTimeMultiplier != currentSpeed) {
        currentSpeed = GameData::UpdateTimeMultiplier;
        ForEach([this](AnimationSpeed& s) { s.SlowMoAnimations(currentSpeed); });
        return;
    }
    // After the tutorial, clips keep the speed last given to them.
    if (PlayerData::CompletedTutorial()) {
        return;
    }
    if (GameData::TutorialSpeed != 1) {
        ForEach([](AnimationSpeed& s) { s.UpdateTutorialSpeed(GameData::TutorialSpeed); });
    } else {
        ForEach([](AnimationSpeed& s) { s.UpdateNormalSpeed(); });
    }
}
