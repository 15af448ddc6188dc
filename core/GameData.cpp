/*
 * Applies changes to the running game's shared record and passes the ones that count on to
 * missions, achievements and analytics. The setters compare the new value with the stored one, so
 * the direction of a change decides what is reported. The Add operations update the run's counters
 * and then report the amount under each mission type whose condition holds at that moment.
 * ResetData prepares a run by loading the saved values through those same setters and then
 * clearing the counters. All state is static, so there is one record for the whole process.
 */
#include "core/GameData.h"

#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "player/GamePlayer.h"
#include "progression/AchievementType.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "progression/MissionType.h"
#include "services/QLFirebaseManager.h"

namespace {

// The comparison is strict: a balance of exactly 9000 reports nothing, and 9001 does.
constexpr int32_t kHaveCoinsThreshold = 9000;
constexpr int32_t kAllConsumables = 3;
// Past the number of consumables: the achievement has been reported.
constexpr int32_t kAllConsumablesReported = 4;
constexpr int32_t kDoubleCoins = 2;
constexpr int32_t kBmxBoard = 0;
constexpr int32_t kChopperBoard = 1;
constexpr float kStartSpeed = 0.4f;

// Mission amounts are floats, which hold every whole number exactly up to 16,777,216; larger
// amounts may be rounded.
void Report(MissionType type, float amount) {
    Mission::AddProgressToMissions(type, amount);
}

} // namespace

int32_t GameData::CoinsToSpend() {
    return localCoinsToSpend;
}

// A fall reports the difference and a rise reports the whole new balance: going from 12000 to
// 11500 reports 500 spent, while going from 8900 to 9100 reports 9100 held. Storing the same value
// reports nothing, so reloading an unchanged wallet adds no progress.
void GameData::SetCoinsToSpend(int32_t value) {
    const int32_t current = localCoinsToSpend;
    if (value < current) {
        // Widened to 64 bits because the difference of two 32-bit values may not fit in 32.
        const auto spent = static_cast<int64_t>(current) - value;
        Achievements::AddProgressToAchievements(AchievementType::SpendCoins,
                                                static_cast<float>(spent));
    } else if (value > kHaveCoinsThreshold && value > current) {
        Achievements::AddProgressToAchievements(AchievementType::HaveCoins,
                                                static_cast<float>(value));
    }
    localCoinsToSpend = value;
}

int32_t GameData::EventCoinsCollected() {
    return m_EventCoinsCollected;
}

void GameData::SetEventCoinsCollected(int32_t value) {
    m_EventCoinsCollected = value;
}

// The rank's bonus is added before the power-up's factor applies: a base of 1, a bonus of 4 and a
// factor of 2 give 2 * (1 + 4) = 10. The sum is 64-bit, so it cannot wrap before the final cast.
int32_t GameData::ScoreMultiplier() {
    const int64_t base = static_cast<int64_t>(InnerScoreMultiplier) + Mission::CurrentMultiplier;
    return QLUtility::SaturatingCast(PickupMultipier * base);
}

// Stores the base alone, so the getter does not return the value set here. With a bonus of 4 and a
// factor of 2, setting 3 makes ScoreMultiplier return 14.
void GameData::SetScoreMultiplier(int32_t value) {
    InnerScoreMultiplier = value;
}

int32_t GameData::ScoreMultipluerNoDouble() {
    return QLUtility::SaturatingAdd(InnerScoreMultiplier, Mission::CurrentMultiplier);
}

void GameData::SetScoreMultipluerNoDouble(int32_t value) {
    InnerScoreMultiplier = value;
}

// Both ends are included. The end is midnight at the start of 5 January, so the rest of that day
// lies outside. Since checkdate is taken once at start-up, the answer stays the same through a
// long session unless a date field is written.
bool GameData::ChristmasTime() {
    return startdate <= checkdate && checkdate <= enddate;
}

int32_t GameData::DaysRemainOfChristmas() {
    if (!ChristmasTime()) {
        return 0;
    }
    // The cast drops part days: 36 hours before the end gives 1, and under 24 hours gives 0 while
    // ChristmasTime is still true. A result of 0 therefore does not prove the season is over.
    const auto days = std::chrono::duration_cast<std::chrono::days>(enddate - checkdate);
    return static_cast<int32_t>(days.count());
}

// Consumable stocks.

int32_t GameData::HelmetQuantity() {
    return m_HelmetQuantity;
}
void GameData::SetHelmetQuantity(int32_t value) {
    SetStock(m_HelmetQuantity, value, Consumable::Helmet);
}
int32_t GameData::SuperBoostQuantity() {
    return m_SuperBoostQuantity;
}
void GameData::SetSuperBoostQuantity(int32_t value) {
    SetStock(m_SuperBoostQuantity, value, Consumable::SuperBoost);
}
int32_t GameData::DeathRocketQuantity() {
    return m_DeathRocketQuantity;
}
void GameData::SetDeathRocketQuantity(int32_t value) {
    SetStock(m_DeathRocketQuantity, value, Consumable::DeathRocket);
}

// One call counts at most one use, whatever the size of the drop: 5 to 4 and 5 to 2 both log once.
// The comparison has to come before the assignment, since stock refers to the stored field itself.
void GameData::SetStock(int32_t& stock, int32_t value, Consumable item) {
    if (value < stock) {
        CountConsumableUse(item);
    }
    stock = value;
}

void GameData::CountConsumableUse(Consumable item) {
    // Indexed by the enumerator's value, so the names must follow the order of Consumable. A new
    // enumerator needs a name here, a case below and a higher kAllConsumables.
    static constexpr const char* kItemNames[] = {"Helmet", "Helicopter", "Death Rocket"};
    QLFirebaseManager::Analytics().LogEvent("Boost", "Used", kItemNames[static_cast<int>(item)]);
    switch (item) {
    case Consumable::Helmet:
        PlayerData::SetHelmetUsed(true);
        break;
    case Consumable::SuperBoost:
        PlayerData::SetSuperBoostUsed(true);
        break;
    case Consumable::DeathRocket:
        PlayerData::SetDeathRocketUsed(true);
        break;
    }
    // Tested after the switch so that the use just recorded is taken into account. Writing 4
    // afterwards makes this equality fail on later uses, which keeps the achievement from being
    // reported again while that value stands.
    if (PlayerData::LocalNumDiffConsumablesUsed() == kAllConsumables) {
        Achievements::AddProgressToAchievements(AchievementType::UseAllConsumables, 1);
        PlayerData::SetNumDiffConsumablesUsed(kAllConsumablesReported);
    }
}

// Run counters.

void GameData::AddCoinsToRun(int32_t coins) {
    int64_t total = coins;
    if (HasDoubleCoinsUpgrade) {
        total *= kDoubleCoins;
    }
    total *= CoinMultiplier;
    const int32_t counted = QLUtility::SaturatingCast(total);
    CoinsCollectedOnRun = QLUtility::SaturatingAdd(CoinsCollectedOnRun, counted);
    ReportCoins(counted);
}

// The conditions are independent, so one pickup can advance four mission types at once. The timers
// start far below zero, and a value of zero or less means the power-up is not running.
void GameData::ReportCoins(int32_t coins) {
    const auto amount = static_cast<float>(coins);
    Report(MissionType::CollectCoins, amount);
    if (MagnetTimeRemaining > 0) {
        Report(MissionType::PickupWithMagnet, amount);
    }
    if (CoinMultiplierTimeRemaining > 0) {
        Report(MissionType::PickupWithCoinMultiplier, amount);
    }
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying) {
        Report(MissionType::PickupWithGlider, amount);
    }
}

// Adds exactly one, with no multiplier and no mission report, unlike ordinary coins.
void GameData::AddEventCoinToRun() {
    m_EventCoinsCollected = QLUtility::SaturatingAdd(m_EventCoinsCollected, 1);
}

void GameData::AddDistanceToRun(int32_t dist) {
    const auto amount = static_cast<float>(dist);
    DistanceThisRun = QLUtility::SaturatingAdd(DistanceThisRun, dist);
    Report(MissionType::RunDistance, amount);
    // Once a power-up is collected this mission stops gaining until the counter is reset; the coin
    // condition below works the same way. A step of 10 on board 0 with neither collected makes
    // four reports of 10.
    if (PowerupsCollected <= 0) {
        Report(MissionType::DistanceWithoutPowerup, amount);
    }
    if (CoinsCollectedOnRun <= 0) {
        Report(MissionType::DistanceWithoutCoins, amount);
    }
    const int32_t board = PlayerData::BikeSelected();
    if (board == kBmxBoard) {
        Report(MissionType::DistanceWithBMX, amount);
    } else if (board == kChopperBoard) {
        Report(MissionType::DistanceWithChopper, amount);
    }
}

void GameData::AddScoreToRun(float score) {
    ScoreChanged = true;
    ScoreThisRun += score;
    Report(MissionType::GainPoints, score);
    if (ScoreMultiplierTimeRemaining > 0) {
        Report(MissionType::GainPointsWithMultiplier, score);
    }
}

// The stocks and the wallet go through their setters, so a saved value below the working copy is
// counted as a use or as spending. Save a change before calling this, or the old amount comes back
// as well.
void GameData::LoadSavedData() {
    SavedNumberOfRuns = PlayerData::SavedNumberOfRuns();
    MagnetLevel = PlayerData::Magnet();
    DoubleJumpLevel = PlayerData::DoubleJump();
    ScoreDoublerLevel = PlayerData::ScoreDoubler();
    GliderLevel = PlayerData::Glider();
    SetHelmetQuantity(PlayerData::Helmet());
    SetSuperBoostQuantity(PlayerData::SuperBoost());
    SetDeathRocketQuantity(PlayerData::DeathRocket());
    SetCoinsToSpend(PlayerData::Coins());
    BestScore = QLUtility::SaturatingTruncate(PlayerData::BestScore());
}

// Clears the run's counters and flags but leaves the power-up timers and the score and coin
// multipliers as they are.
void GameData::ResetData() {
    InCutscene = false;
    LoadSavedData();
    HitHighscore = false;
    ScoreThisRun = 0;
    CoinsCollectedOnRun = 0;
    m_EventCoinsCollected = 0;
    ChavsSpawned = 0;
    HasSeenDeathScreenThisRun = false;
    ChavsAboutToSpawn = 0;
    PowerupsCollected = 0;
    // Exactly 1 turns the upgrade on; other saved values leave it off.
    HasDoubleCoinsUpgrade = PlayerData::CoinDoubler() == 1;
    PlayerRunSpeed = kStartSpeed;
    MysteryBoxChance = 0;
    PlayerSpawnSpeed = kStartSpeed;
    DistanceThisRun = 0;
    tileOffsetY = 0;
    SpawnFlightTiles = false;
    SpawnFlightTiles2 = false;
    SpawnBoostTiles = false;
    UnlockedSanta = false;
    // A run that ended on a mega ramp must not leave the next one without gliders.
    CanUpdateGlider = true;
}
