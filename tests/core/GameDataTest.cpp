// The run's counters, multipliers and the reports they make to the missions.
#include "core/GameData.h"

#include "CoreTestSupport.h"
#include "core/PlayerData.h"
#include "progression/Mission.h"

#include <limits>

namespace {

using core_test::FreshStore;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
// Slots of the mission table: "Mission 6" collects coins, "Mission 11" picks them up with the
// magnet, "Mission 15" gains points and "Mission 16" gains them with the multiplier.
constexpr int32_t kCollectCoins = 1;
constexpr int32_t kMagnetCoins = 9;
constexpr int32_t kGainPoints = 12;
constexpr int32_t kMultipliedPoints = 13;

// Reads a mission's progress from the table. CurrentMissionA and CurrentMissionB hold indices into
// the same table and decide which missions the counters report to.
float ProgressOf(int32_t index) {
    return Mission::OneStarMissions[static_cast<size_t>(index)].Progress();
}

// GameData and Mission keep their state in statics, which outlive a test, so each test starts from
// an empty store, multiplier 1 and no running pickup. The store comes first because ResetData also
// loads the saved values.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        FreshStore();
        GameData::ResetData();
        GameData::CoinMultiplier = 1;
        // A timer counts as running only above 0, so this leaves all three pickups off.
        GameData::MagnetTimeRemaining = -10000;
        GameData::CoinMultiplierTimeRemaining = -10000;
        GameData::ScoreMultiplierTimeRemaining = -10000;
        // Progress adds up over calls, so the missions whose progress is read here start again
        // from 0.
        for (const int32_t index : {kCollectCoins, kMagnetCoins, kGainPoints, kMultipliedPoints}) {
            Mission::OneStarMissions[static_cast<size_t>(index)].SetProgress(0);
        }
    }
};

} // namespace

TEST_F(GameDataTest, CoinPickupIsDoubledMultipliedAndReported) {
    Mission::CurrentMissionA = kCollectCoins;
    Mission::CurrentMissionB = kMagnetCoins;
    GameData::HasDoubleCoinsUpgrade = true;
    GameData::CoinMultiplier = 2;
    GameData::MagnetTimeRemaining = 5;
    // One coin is doubled by the upgrade and doubled again by the multiplier: 1 * 2 * 2 = 4. The
    // missions are told of these 4, not of the one coin picked up.
    GameData::AddCoinsToRun(1);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 4);
    EXPECT_EQ(ProgressOf(kCollectCoins), 4);
    EXPECT_EQ(ProgressOf(kMagnetCoins), 4);

    GameData::MagnetTimeRemaining = 0; // the magnet is off at 0
    // The second pickup is worth 4 again and brings the run to 8, but the magnet's mission stays
    // at 4 although it is still a current one.
    GameData::AddCoinsToRun(1);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 8);
    EXPECT_EQ(ProgressOf(kCollectCoins), 8);
    EXPECT_EQ(ProgressOf(kMagnetCoins), 4);
}

TEST_F(GameDataTest, ScoreCountsAndReportsThePointsGainedWithTheMultiplier) {
    Mission::CurrentMissionA = kGainPoints;
    Mission::CurrentMissionB = kMultipliedPoints;
    GameData::AddScoreToRun(10);
    EXPECT_TRUE(GameData::ScoreChanged);
    EXPECT_EQ(GameData::ScoreThisRun, 10);
    EXPECT_EQ(ProgressOf(kGainPoints), 10);
    EXPECT_EQ(ProgressOf(kMultipliedPoints), 0);
    GameData::ScoreMultiplierTimeRemaining = 3;
    // The points are reported as passed in: 10 + 20 makes 30 for the plain mission, while the
    // other gets just the 20 gained with the timer running.
    GameData::AddScoreToRun(20);
    EXPECT_EQ(ProgressOf(kGainPoints), 30);
    EXPECT_EQ(ProgressOf(kMultipliedPoints), 20);
}

TEST_F(GameDataTest, CountersStopAtTheLargestInteger) {
    GameData::HasDoubleCoinsUpgrade = true;
    GameData::CoinMultiplier = kMax;
    GameData::CoinsCollectedOnRun = kMax - 1;
    // kMax * 2 * kMax is slightly less than 2^63: far too large for 32 bits, though it still fits
    // in 64, even with the coins already collected. The counter has to be cut to kMax before it is
    // stored.
    GameData::AddCoinsToRun(kMax);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, kMax);

    GameData::DistanceThisRun = kMax - 10;
    // Passes the limit by 15. A plain 32-bit sum would overflow, which is undefined for signed
    // integers.
    GameData::AddDistanceToRun(25);
    EXPECT_EQ(GameData::DistanceThisRun, kMax);

    GameData::SetEventCoinsCollected(kMax);
    GameData::AddEventCoinToRun();
    EXPECT_EQ(GameData::EventCoinsCollected(), kMax);
}

TEST_F(GameDataTest, BestScoreAtTheLargestIntegerSurvivesTheCopy) {
    // 3e9 is beyond the largest integer, 2147483647. That number as a float rounds up to
    // 2147483648, one too many, so a copy that goes through a float needs its own limit.
    PlayerData::SetBestScore(3e9f);
    GameData::LoadSavedData();
    EXPECT_EQ(GameData::BestScore, kMax);
}

TEST_F(GameDataTest, LoadSavedDataCopiesTheSavedValues) {
    engine::PreferenceStore& store = engine::PreferenceStore::Main();
    store.SetInt("SAVEDNUMBEROFRUNS", 12);
    store.SetInt("Magnet", 5);
    store.SetInt("DoubleJump", 9); // outside the table
    store.SetInt("SuperBoost", 3);
    PlayerData::SetCoinDoubler(1);
    // ResetData clears the run's counters and also loads the saved values, so the test needs no
    // call to LoadSavedData.
    GameData::ResetData();
    EXPECT_EQ(GameData::SavedNumberOfRuns, 12);
    EXPECT_EQ(GameData::MagnetLevel, 5);
    EXPECT_EQ(GameData::DoubleJumpLevel, 0);
    // No helmet count was stored, so the default of six shows.
    EXPECT_EQ(GameData::HelmetQuantity(), 6);
    EXPECT_EQ(GameData::SuperBoostQuantity(), 3);
    EXPECT_TRUE(GameData::HasDoubleCoinsUpgrade);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 0);
    EXPECT_EQ(GameData::PlayerRunSpeed, 0.4f);
}

TEST_F(GameDataTest, ScoreMultiplierAddsTheRankBonus) {
    // The fixture does not reset the rank multiplier, so the test keeps the old value and puts it
    // back at the end, as it does with the pickup's.
    const int32_t bonus = Mission::CurrentMultiplier;
    Mission::CurrentMultiplier = 3;
    GameData::PickupMultipier = 2;
    GameData::SetScoreMultiplier(1);
    // The rank is added before the pickup doubles: (1 + 3) * 2 = 8. Without the pickup the sum is
    // 4.
    EXPECT_EQ(GameData::ScoreMultiplier(), 8);
    EXPECT_EQ(GameData::ScoreMultipluerNoDouble(), 4);
    GameData::PickupMultipier = 1;
    Mission::CurrentMultiplier = bonus;
}

TEST_F(GameDataTest, ChristmasCountsTheDaysLeftOnlyInsideTheWindow) {
    // The date is a static that the fixture does not restore. The first two checks count on it
    // lying outside the window, so it is put back at the end.
    const engine::Clock::TimePoint started = GameData::checkdate;
    EXPECT_FALSE(GameData::ChristmasTime());
    EXPECT_EQ(GameData::DaysRemainOfChristmas(), 0);
    using namespace std::chrono;
    GameData::checkdate = sys_days{year{2016} / 12 / 25} + hours{12};
    EXPECT_TRUE(GameData::ChristmasTime());
    EXPECT_EQ(GameData::DaysRemainOfChristmas(), 10);
    GameData::checkdate = started;
}
