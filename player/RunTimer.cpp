/*
 * Adds up frame time across end-of-frame resumes; a wait of zero or less ends without awaiting a
 * frame, and only Over() tells a cut-short wait from a full one.
 */
#include "player/RunTimer.h"

#include "core/GameData.h"
#include "engine/scene/Time.h"

engine::Routine RunTimer::Wait(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds) {
        co_await engine::EndOfFrame();
        if (Over()) {
            co_return;
        }
        elapsed += Step();
    }
}

bool RunTimer::Over() {
    return GameData::GameState != GameState::Playing && GameData::GameState != GameState::Pause;
}

float RunTimer::Step() {
    return GameData::GameState == GameState::Pause ? 0.0f : engine::Time::DeltaTime();
}
