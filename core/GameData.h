#pragma once
// The shared record of the running game and of the current run. Gameplay and the screens read and
// write its fields directly; the properties and operations add the bookkeeping (mission and
// achievement progress, analytics, once-only flags) to the changes that count for progression.
//
//     GameData::ResetData();            // a run starts: saved copies refreshed, counters cleared
//     GameData::AddCoinsToRun(1);
//     GameData::SetCoinsToSpend(GameData::CoinsToSpend() - price);
//     PlayerData::SetCoins(GameData::CoinsToSpend());   // wallets are written in pairs
#include "core/GameState.h"
#include "engine/math/Math.h"
#include "engine/scene/Clock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Track types of the run engine; their values are fixed by the level data.
enum class enCellTheme : int32_t;
enum class enCellSubTheme : int32_t;
class stCell;
class QLTile;

class GameData {
public:
    static constexpr int32_t VideoGemReward = 1;
    static constexpr int32_t VideoCoinReward = 1000;
    static constexpr int32_t TwitterReward = 750;
    static constexpr int32_t FacebookReward = 750;
    static constexpr float CoinSpawnTime = 0.65f;

    // Game and run flow.
    static inline ::GameState GameState = ::GameState::MainMenu;
    static inline bool JustRun = false;
    static inline bool InCutscene = false;
    static inline bool WatchingVid = false;
    static inline int32_t NumberOfRuns = 0;
    static inline int32_t SavedNumberOfRuns = 0;
    static inline bool HasSeenDeathScreenThisRun = false;

    // Track and position.
    static inline enCellTheme CurrentTheme = static_cast<enCellTheme>(0);          // NewYork
    static inline enCellSubTheme CurrentSubTheme = static_cast<enCellSubTheme>(2); // Park
    static inline std::vector<std::shared_ptr<QLTile>> TileSpawnList;
    static inline std::shared_ptr<stCell> PlayerCurrentCell;
    static inline engine::Vec3 PlayerPosition{0};
    static inline float PlayerTimer = 0;
    static inline float tileOffsetY = 0;
    static inline bool SpawnFlightTiles = false;
    static inline bool SpawnFlightTiles2 = false;
    static inline bool SpawnBoostTiles = false;
    static inline bool CanUpdateGlider = true;
    static inline int32_t ChavsSpawned = 0;
    static inline int32_t ChavsAboutToSpawn = 0;

    // Speed and chances.
    static inline float PlayerRunSpeed = 0.4f;
    static inline float PlayerSpawnSpeed = 0.4f;
    static inline float TutorialSpeed = 1;
    static inline float HelicopterMod = 1;
    static inline float MysteryBoxChance = 0;

    // Run counters and results.
    static inline float ScoreThisRun = 0;
    static inline bool ScoreChanged = false;
    static inline bool HitHighscore = false;
    static inline int32_t BestScore = 0;
    static inline int32_t CoinsCollectedOnRun = 0;
    // The run's coins as the coin rings last wrote them; nothing reads it.
    static inline std::string CoinHUDString;
    static inline int32_t DistanceThisRun = 0;
    static inline int32_t PowerupsCollected = 0;
    static inline bool GotMysteryBoxThisRun = false;
    static inline bool UnlockedSanta = false;

    // Multipliers.
    static inline int32_t InnerScoreMultiplier = 1;
    static inline int32_t PickupMultipier = 1;
    static inline int32_t CoinMultiplier = 1;
    static inline bool HasDoubleCoinsUpgrade = false;

    // Power-ups and consumables in use.
    static inline float HelmetTimeRemaining = 30;
    static inline float MagnetTimeRemaining = -10000;
    static inline float CoinMultiplierTimeRemaining = -10000;
    static inline float ScoreMultiplierTimeRemaining = -10000;
    static inline float DoubleJumpTimeRemaining = -1000;
    static inline bool CanUseHelmet = true;
    static inline bool IsSuperBoosting = false;
    static inline bool ShouldDeathRocket = false;
    static inline float GliderPower = 0;
    static inline float BaseGlider = 5;

    // Resurrection.
    static inline bool IsResurrectionActive = false;
    static inline int32_t BoughtResurrectionsThisRun = 0;

    // Working copies of saved values, filled by LoadSavedData.
    static inline int32_t MagnetLevel = 0;
    static inline int32_t DoubleJumpLevel = 0;
    static inline int32_t ScoreDoublerLevel = 0;
    static inline int32_t GliderLevel = 0;
    static inline int32_t GemsToSpend = 0;

    // Selection used by the run.
    static inline int32_t CharacterUsedOnRun = 0;
    static inline int32_t CharacterCostumeUsedOnRun = 0;
    static inline int32_t BikeUsedOnRun = 0;
    static inline int32_t BikeCostumeUsedOnRun = 0;
    static inline int32_t CurrentBikeCostume = 0;
    static inline int32_t CurrentGliderCostume = 0;

    // Options, copied from the saved settings before a run.
    static inline float OptionSensitivity = 0;
    static inline float OptionMusicVolume = 0;
    static inline float OptionSoundVolume = 0;

    // Read by other parts; nothing sets them.
    static inline bool IsPaused = false;
    static inline bool IsInvincible = false;
    static inline float UpdateTimeMultiplier = 1;

    // The Christmas window, judged against the moment the game started.
    static inline engine::Clock::TimePoint startdate =
        std::chrono::sys_days{std::chrono::year{2016} / 11 / 1};
    static inline engine::Clock::TimePoint enddate =
        std::chrono::sys_days{std::chrono::year{2017} / 1 / 5};
    static inline engine::Clock::TimePoint checkdate = engine::Clock::Now();

    // The coin wallet; spending and rising above 9000 report achievement progress.
    static int32_t CoinsToSpend();
    static void SetCoinsToSpend(int32_t value);
    static int32_t EventCoinsCollected();
    static void SetEventCoinsCollected(int32_t value);
    // The power-up's factor times the base plus the rank's bonus.
    static int32_t ScoreMultiplier();
    static void SetScoreMultiplier(int32_t value);
    static int32_t ScoreMultipluerNoDouble();
    static void SetScoreMultipluerNoDouble(int32_t value);
    static bool ChristmasTime();
    static int32_t DaysRemainOfChristmas();

    // Consumable stocks; a decrease counts as a use.
    static int32_t HelmetQuantity();
    static void SetHelmetQuantity(int32_t value);
    static int32_t SuperBoostQuantity();
    static void SetSuperBoostQuantity(int32_t value);
    static int32_t DeathRocketQuantity();
    static void SetDeathRocketQuantity(int32_t value);

    static void AddCoinsToRun(int32_t coins);
    static void AddEventCoinToRun();
    static void AddDistanceToRun(int32_t dist);
    static void AddScoreToRun(float score);
    static void LoadSavedData();
    static void ResetData();

private:
    enum class Consumable { Helmet, SuperBoost, DeathRocket };

    static void SetStock(int32_t& stock, int32_t value, Consumable item);
    static void CountConsumableUse(Consumable item);
    static void ReportCoins(int32_t coins);

    static inline int32_t localCoinsToSpend = 0;
    static inline int32_t m_EventCoinsCollected = 0;
    static inline int32_t m_HelmetQuantity = 0;
    static inline int32_t m_SuperBoostQuantity = 0;
    static inline int32_t m_DeathRocketQuantity = 0;
};
