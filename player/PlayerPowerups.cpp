/*
 * Takes the power-ups within the rider's reach out of the current cell, applies their effects and
 * runs their times down. A pickup writes a remaining time to GameData and switches on the gear or
 * particles; UpdatePowerups lowers the same times and undoes the effects once they are spent.
 * Times are set and not added up, so a second pickup restarts its clock. Start supplies the
 * helmet, jetpack and particles, each of which may be absent, as every use checks for it.
 */
#include "player/PlayerPowerups.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/render/ParticleSystem.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "player/HelmetController.h"
#include "player/JetpackController.h"
#include "player/PowerUpObject.h"
#include "progression/AchievementType.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "progression/SantaToken.h"
#include "run/stCell.h"

#include <algorithm>
#include <cmath>

namespace {

// A stored upgrade level outside the table reads as the nearest level.
template <size_t N> float LengthAt(const std::array<float, N>& lengths, int32_t level) {
    // The table must hold an entry for MaxUpgradeLevel itself; a level of -1 reads entry 0.
    return lengths[static_cast<size_t>(std::clamp<int32_t>(level, 0, PlayerData::MaxUpgradeLevel))];
}

} // namespace

void PlayerPowerups::Start(HelmetController* helmet, JetpackController* jetpack,
                           engine::ParticleSystem* particles) {
    helmetController = helmet;
    jetpackController = jetpack;
    multiplierParticles = particles;
    // Keeps the particles quiet until a score multiplier is picked up.
    if (particles) {
        particles->Stop();
    }
    CanDoubleJump = false;
}

// Pickups.

bool PlayerPowerups::Reaches(const PowerUpObject& powerUp, const engine::Vec3& playerPosition) {
    // A power-up without a model, such as one already released, cannot be reached.
    const engine::Transform* model = powerUp.mesh ? powerUp.mesh->transform() : nullptr;
    if (!model) {
        return false;
    }
    const engine::Vec3 gap = glm::abs(model->Position() - playerPosition);
    // All three gaps must be under their limits, so this is a box and not a sphere: 0.9 across,
    // 1.8 up and 0.5 along is a pickup, exactly 1 across is not.
    return gap.x < kPickupReach.x && gap.y < kPickupReach.y && gap.z < kPickupReach.z;
}

void PlayerPowerups::UpdatePowerUpCollisions(const engine::Vec3& playerPosition) {
    stCell* cell = GameData::PlayerCurrentCell.get();
    if (!cell) {
        return;
    }
    // Runs backwards because an erase shifts the later entries down and leaves those still to
    // visit in place. Testing before the decrement also stops an empty list from wrapping the
    // unsigned index.
    for (size_t i = cell->PowerUps.size(); i-- > 0;) {
        // This copy keeps the object alive after the cell's entry is erased, for Collect and
        // Release below.
        const std::shared_ptr<PowerUpObject> powerUp = cell->PowerUps[i];
        if (!powerUp || !Reaches(*powerUp, playerPosition)) {
            continue;
        }
        cell->PowerUps.erase(cell->PowerUps.begin() + static_cast<std::ptrdiff_t>(i));
        Collect(*powerUp);
        GameData::PowerupsCollected += 1;
        powerUp->Release();
    }
}

void PlayerPowerups::Collect(const PowerUpObject& powerUp) {
    switch (powerUp.type) {
    case PowerUpType::Magnet:
        CollectMagnet();
        break;
    case PowerUpType::ScoreMultiplier:
        CollectScoreMultiplier();
        break;
    case PowerUpType::DoubleJump:
        CollectDoubleJump();
        break;
    case PowerUpType::DailyTaskLetter:
        // Without a manager no letter is awarded, but the sound still plays.
        if (DailyTaskManager* task = DailyTaskManager::Manager.Get()) {
            task->AwardLetter();
        }
        GameAudioController::PlayPickupLetter();
        break;
    case PowerUpType::MysteryBox:
        GameData::GotMysteryBoxThisRun = true;
        GameAudioController::PlayMysteryCardPickup();
        break;
    case PowerUpType::ChristmasPresent:
        CollectPresent();
        break;
    // These kinds have no effect here, yet they still leave the cell, count as collected and give
    // their model back.
    case PowerUpType::CoinMultiplier:
    case PowerUpType::Random:
    case PowerUpType::MonthlyCollectable:
    case PowerUpType::Helmet:
        break;
    }
}

// Each timed power-up starts its timer slot on the heads-up display.
void PlayerPowerups::ShowTimer(PowerUpType type, float length) {
    const NMenuManager* menus = NMenuManager::Manager.Get();
    // Without the display the power-up still works; only its timer slot is not started.
    if (MenuPlay* display = menus ? menus->MenuPlay.Get() : nullptr) {
        display->ActivatePowerup(type, length);
    }
}

void PlayerPowerups::RefreshMultiplier() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->UpdateMultiplier();
    }
}

void PlayerPowerups::CollectMagnet() {
    GameData::MagnetTimeRemaining = LengthAt(PlayerData::MagnetLengths, GameData::MagnetLevel);
    ShowTimer(PowerUpType::Magnet, GameData::MagnetTimeRemaining);
    if (HelmetController* helmet = helmetController.Get()) {
        helmet->ShowMagnetHelmet();
    }
    GameAudioController::PlayMagnetOn();
    GameAudioController::PlayPowerupPickup();
    Mission::AddProgressToMissions(MissionType::PickUpPowerup, 1);
    PlayerData::SetPickedUpMagnet(true);
    CountDistinctPowerup();
}

void PlayerPowerups::CollectScoreMultiplier() {
    GameData::ScoreMultiplierTimeRemaining =
        LengthAt(PlayerData::ScoreDoublerLengths, GameData::ScoreDoublerLevel);
    ShowTimer(PowerUpType::ScoreMultiplier, GameData::ScoreMultiplierTimeRemaining);
    // Set before the refresh, so the menus update after the change.
    GameData::PickupMultipier = kScoreMultiplierFactor;
    RefreshMultiplier();
    GameAudioController::PlayPowerupPickup();
    Mission::AddProgressToMissions(MissionType::PickUpPowerup, 1);
    SetMultiplierParticles(true);
    PlayerData::SetPickedUpScoreMultiplier(true);
    CountDistinctPowerup();
}

void PlayerPowerups::CollectDoubleJump() {
    GameData::DoubleJumpTimeRemaining =
        LengthAt(PlayerData::DoubleJumpLengths, GameData::DoubleJumpLevel);
    ShowTimer(PowerUpType::DoubleJump, GameData::DoubleJumpTimeRemaining);
    if (JetpackController* jetpack = jetpackController.Get()) {
        jetpack->ShowJetpack();
    }
    // The ability does not depend on the jetpack model being there.
    CanDoubleJump = true;
    GameAudioController::PlayPowerupPickup();
    Mission::AddProgressToMissions(MissionType::PickUpPowerup, 1);
    PlayerData::SetPickedUpJetpack(true);
    CountDistinctPowerup();
}

void PlayerPowerups::CollectPresent() {
    GameAudioController::PlayMysteryCardPickup();
    SantaToken& santa = SantaToken::Instance();
    // When no more tokens can be received, the present gives its sound and nothing else.
    if (!santa.CanReceive()) {
        return;
    }
    santa.SetCurrentTokens(santa.CurrentTokens() + 1);
    // Asked again after the count went up: the token that makes the answer turn to no is the one
    // that sets the unlock.
    if (!santa.CanReceive()) {
        GameData::UnlockedSanta = true;
    }
}

void PlayerPowerups::CountDistinctPowerup() {
    // The test is for exactly 3, so storing 4 afterwards keeps later pickups from reporting the
    // achievement again.
    if (PlayerData::LocalNumDiffPowerupsUsed() == kDistinctPowerups) {
        Achievements::AddProgressToAchievements(AchievementType::UseAllPowerups, 1);
        PlayerData::SetNumDiffPowerupsUsed(kDistinctPowerupsReported);
    }
}

// Timers, once a frame.

void PlayerPowerups::UpdatePowerups(float dT) {
    UpdateMagnet(dT);
    if (GameData::CoinMultiplierTimeRemaining > 0) {
        GameData::CoinMultiplierTimeRemaining -= dT;
    } else {
        // Reached on the call after the time ran out: 0.01 seconds left and a dT of 0.02 give
        // -0.01 now, and the multiplier returns to 1 next time.
        GameData::CoinMultiplier = 1;
    }
    UpdateScoreMultiplier(dT);
    UpdateDoubleJump(dT);
}

void PlayerPowerups::UpdateMagnet(float dT) {
    // Leaving early once the time is spent makes the helmet and the off sound below happen a
    // single time, on the call that crosses zero.
    if (GameData::MagnetTimeRemaining <= 0) {
        return;
    }
    GameData::MagnetTimeRemaining -= dT;
    if (GameData::MagnetTimeRemaining <= 0) {
        if (HelmetController* helmet = helmetController.Get()) {
            helmet->HideMagnetHelmet();
        }
        GameAudioController::PlayMagnetOff();
    }
}

void PlayerPowerups::UpdateScoreMultiplier(float dT) {
    if (GameData::ScoreMultiplierTimeRemaining > 0) {
        GameData::ScoreMultiplierTimeRemaining -= dT;
        SetMultiplierParticles(true);
        return;
    }
    // Without time left this part runs on every call, so the multipliers are held at 1 and the
    // menus refreshed each time.
    GameData::InnerScoreMultiplier = 1;
    GameData::PickupMultipier = 1;
    RefreshMultiplier();
    SetMultiplierParticles(false);
}

void PlayerPowerups::UpdateDoubleJump(float dT) {
    if (GameData::DoubleJumpTimeRemaining > 0) {
        GameData::DoubleJumpTimeRemaining -= dT;
        if (GameData::DoubleJumpTimeRemaining <= 0) {
            if (JetpackController* jetpack = jetpackController.Get()) {
                jetpack->HideJetpack();
            }
            // The jetpack goes on the call that crosses zero, while CanDoubleJump stays set until
            // the next call.
            return;
        }
    }
    if (GameData::DoubleJumpTimeRemaining <= 0) {
        CanDoubleJump = false;
    }
}

void PlayerPowerups::SetMultiplierParticles(bool playing) {
    engine::ParticleSystem* particles = multiplierParticles.Get();
    // The callers ask on every update; acting just on a change keeps a running system from being
    // restarted.
    if (!particles || particles->IsPlaying() == playing) {
        return;
    }
    if (playing) {
        particles->Play();
    } else {
        particles->Stop();
    }
}
