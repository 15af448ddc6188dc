// The rider's speed, which grows over the run and eases on hills, boosts and the rocket, and the
// score and distance it earns.
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Time.h"
#include "player/GamePlayer.h"
#include "run/TestRunSettings.h"
#include "run/stCell.h"

#include <algorithm>

namespace {

constexpr float kMysteryBoxAfter = 25;
constexpr float kMaxMysteryBoxChance = 30;
constexpr float kMysteryBoxRampSeconds = 600;
constexpr float kHillSpeedEasing = 0.3f;
constexpr float kHillTopSpeed = 2;
constexpr float kHillBaseSpeed = 0.5f;
constexpr float kRocketBaseSpeed = 0.4f;
constexpr float kScorePerUnit = 100;

} // namespace

// The order matters: ApplySpeedMultipliers replaces PlayerRunSpeed, the tutorial factor scales its
// result, and Advance reads the final value. While paused or in a cutscene the speed and the clock
// hold, but queued actions still expire.
void GamePlayer::UpdateRunSpeed(float dTime) {
    if (GameData::GameState != GameState::Pause && !GameData::InCutscene) {
        if (PlayerData::CompletedTutorial()) {
            timeRunning += dTime;
        }
        const float base = BaseSpeed();
        GameData::PlayerRunSpeed = base;
        GameData::MysteryBoxChance = MysteryBoxChance();
        GameData::PlayerSpawnSpeed = base;
        ApplySpeedMultipliers(dTime, base);
        GameData::PlayerRunSpeed *= tutorialMult;
        if (currentPlayerState != PlayerState::Dead) {
            Advance(dTime);
        }
    }
    ExpireQueuedActions();
}

// The speed grows over the first minute of running and then holds; a test run may fix it.
float GamePlayer::BaseSpeed() const {
    if (TestRunSettings::IsInTestingMode && !TestRunSettings::IsIncrementingSpeed) {
        return TestRunSettings::TestingSpeed;
    }
    // Reaches twice MinSpeed when timeRunning equals TimeTillMaxSpeed, unless MaxSpeed caps it
    // sooner.
    return std::clamp(GameConstants::MinSpeed +
                          timeRunning * GameConstants::MinSpeed / GameConstants::TimeTillMaxSpeed,
                      GameConstants::MinSpeed, GameConstants::MaxSpeed);
}

float GamePlayer::MysteryBoxChance() const {
    if (timeRunning <= kMysteryBoxAfter) {
        return 0;
    }
    // Rises by 30 / 600 = 0.05 a second: at 325 seconds it is 300 * 0.05 = 15, and from 625
    // seconds on it stays at 30.
    return std::clamp((timeRunning - kMysteryBoxAfter) * kMaxMysteryBoxChance /
                          kMysteryBoxRampSeconds,
                      0.0f, kMaxMysteryBoxChance);
}

// Through the cell, slowed by a stumble; the score is not.
void GamePlayer::Advance(float dTime) {
    const float speed = GameData::PlayerRunSpeed;
    // Grows by distance, not by seconds: speed 2 over 0.1 seconds adds 0.2.
    GameData::PlayerTimer += dTime * (stumble > 0 ? speed / kStumbleSlowdown : speed);
    GameData::AddScoreToRun(dTime * kScorePerUnit * speed *
                            static_cast<float>(GameData::ScoreMultiplier()));
}

void GamePlayer::ApplySpeedMultipliers(float dTime, float baseSpeed) {
    // The share of the remaining gap closed this frame; the cap at 1 keeps a long frame from
    // overshooting the target. With dTime 0.1 it is 0.03, so hillMult goes from 1 to 1.03 and the
    // hill speed to 0.515.
    const float a = std::clamp(dTime * kHillSpeedEasing, 0.0f, 1.0f);
    const float b = std::clamp(dTime, 0.0f, 1.0f);
    const stCell* cell = CurrentCell();
    const bool rampStart = cell && cell->CellType == enCellType::Mega_Ramp_Start;
    const bool downhill =
        currentPlayerState == PlayerState::OnHill || currentPlayerState == PlayerState::MegaRamp;
    // On a Mega_Ramp_Start cell these two states take the last branch below instead, at the normal
    // speed.
    if (downhill && !rampStart) {
        hillMult += (kHillTopSpeed - hillMult) * a;
        boostMult += (1 - boostMult) * b;
        // Does not depend on the base speed: it runs from 0.5 towards 1 as hillMult goes from 1 to
        // 2.
        GameData::PlayerRunSpeed = hillMult * kHillBaseSpeed;
        ShowHillParticles(currentPlayerState == PlayerState::OnHill);
        return;
    }
    if (currentPlayerState == PlayerState::BoostHelicopter) {
        boostMult += (helicopterSpeed - boostMult) * a;
        // Moves the run's clock too, so the base speed gained lasts after the ride; it shows from
        // the next frame, as baseSpeed was worked out before this.
        timeRunning += (GameConstants::TimeTillMaxSpeed - timeRunning) * a;
        GameData::PlayerRunSpeed = baseSpeed * boostMult;
    } else if (currentPlayerState == PlayerState::DeathRocket) {
        boostMult += (rocketSpeed - boostMult) * a;
        GameData::PlayerRunSpeed = boostMult * kRocketBaseSpeed;
    } else {
        // Makes the next hill start again from its slowest speed.
        hillMult = 1;
        boostMult += (1 - boostMult) * b;
        GameData::PlayerRunSpeed = baseSpeed * boostMult;
    }
    ShowHillParticles(false);
}

void GamePlayer::ShowHillParticles(bool shown) {
    engine::SceneObject* particles = m_HillSpeedParticlesObject.Get();
    if (particles && particles->ActiveSelf() != shown) {
        particles->SetActive(shown);
    }
}

void GamePlayer::ExpireQueuedActions() {
    const float now = engine::Time::TimeSinceStart();
    // Backwards, because an erase shifts only the later elements, which have been checked already;
    // an empty queue skips the loop.
    for (size_t i = actionQueue.size(); i-- > 0;) {
        if (now - actionQueue[i].TimeOfArrival > GameConstants::ActionMaxTimeAllowed) {
            actionQueue.erase(actionQueue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
