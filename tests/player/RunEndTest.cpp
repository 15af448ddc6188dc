// The end of a run and the tutorial, by gestures: a finished run saves its totals and picks the
// results, leaving from the pause screen keeps the stocks without counting the run, and the
// tutorial's tiles hold the rider at their prompt until the gesture they ask for.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "player/HelmetController.h"
#include "progression/Mission.h"
#include "run/QLTile.h"
#include "tests/player/RideFixture.h"

#include <gtest/gtest.h>

using namespace ride_test;
using Direction = Swipe::SwipeDirection;

namespace {

// Plays whole runs and compares the stored totals with what each way out of a run should leave
// behind. CrashAfterCoins builds a track, lets the rider pick up coins and hit an obstacle, and
// returns with the rider dead; the finished-run test then closes that run with SendToDeathMenu.
// The pause test calls KillPlayer while the rider is still running. The tutorial test lays named
// tiles instead and moves the rider on by gestures, checking position and stored progress after
// each one.
class RunEnd : public ::testing::Test {
protected:
    RunEnd()
        : ride(60) {}

    void CrashAfterCoins() {
        for (int i = 0; i < 5; ++i) {
            ride.AddCell();
        }
        // The coins stand 10, 6 and 2 short of the centre of cell 1, in the middle lane where the
        // rider starts, so three are collected before the obstacle in cell 2.
        for (int i = 0; i < 3; ++i) {
            ride.AddCoin(ride.Cell(1), Vec3(0, 0.5f, -10.0f + 4.0f * static_cast<float>(i)));
        }
        // Centred in its cell and 10 long, the box starts 5 before the centre. No swipe is made,
        // so the rider meets it head on.
        ride.AddObstacle(ride.Cell(2), Vec3(0), Vec3(1.3f, 1.7f, 10));
        ride.Start();
        ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Dead; }, 8));
    }

    Ride ride;
};

} // namespace

TEST_F(RunEnd, AFinishedRunSavesItsTotalsAndClearsWhatChoseTheResults) {
    PlayerData::SetCoins(100);
    CrashAfterCoins();
    // The revive prompt opens some time after the death, and declining it needs the prompt to be
    // open.
    ASSERT_TRUE(ride.Until([&] { return ride.Rider().isInResurrectionMenu; }, 2));
    // Taken before the run is closed, so the saved totals are compared with what the run itself
    // had reached.
    const int32_t runs = PlayerData::SavedNumberOfRuns();
    const int32_t distance = GameData::DistanceThisRun;
    const float score = GameData::ScoreThisRun;
    // Both flags are raised by hand, so finding them false below proves that closing the run
    // cleared them.
    Mission::CompletedAMission = true;
    GameData::GotMysteryBoxThisRun = true;
    ride.Rider().SendToDeathMenu(); // the revive prompt declined

    EXPECT_EQ(GameData::GameState, GameState::Death);
    EXPECT_EQ(ride.State(), PlayerState::Dead);
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), runs + 1);
    // The wallet is 100 + 3, while the lifetime and best-run counts hold just the 3 picked up,
    // because SetCoins does not feed them.
    EXPECT_EQ(PlayerData::Coins(), 103);
    EXPECT_EQ(GameData::CoinsToSpend(), 103);
    EXPECT_EQ(PlayerData::TotalCoins(), 3);
    EXPECT_EQ(PlayerData::MostCoins(), 3);
    EXPECT_EQ(PlayerData::TotalDistance(), distance);
    EXPECT_EQ(PlayerData::FurthestDistance(), distance);
    // The best score is stored without its fraction: a run of 812.7 is kept as 812.
    EXPECT_EQ(PlayerData::BestScore(), static_cast<float>(static_cast<int32_t>(score)));
    EXPECT_TRUE(GameData::HitHighscore);
    EXPECT_FALSE(Mission::CompletedAMission);
    EXPECT_FALSE(GameData::GotMysteryBoxThisRun);
    EXPECT_FALSE(ride.Rider().playerObject) << "the models go with the run";
    EXPECT_FALSE(ride.Rider().isInResurrectionMenu);
    ride.Seconds(1); // the run controller no longer steps a run that is over
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), runs + 1);
}

TEST_F(RunEnd, LeavingFromThePauseScreenKeepsTheStocksAndCountsNothing) {
    for (int i = 0; i < 5; ++i) {
        ride.AddCell();
    }
    ride.Start();
    ride.Seconds(1);
    ride.DoubleTap();
    // The double tap took one helmet from the run's own count; the stored stock is checked after
    // leaving.
    ASSERT_EQ(GameData::HelmetQuantity(), PlayerData::DefaultHelmets - 1);
    GameData::GameState = GameState::Pause;
    const int32_t runs = PlayerData::SavedNumberOfRuns();
    ride.Rider().KillPlayer(true, nullptr, false); // "Main Menu" on the pause screen
    EXPECT_EQ(PlayerData::Helmet(), PlayerData::DefaultHelmets - 1) << "the stock is saved";
    EXPECT_EQ(PlayerData::SavedNumberOfRuns(), runs);
    EXPECT_EQ(PlayerData::BestScore(), 0);
    EXPECT_FALSE(ride.Rider().playerObject);
    EXPECT_EQ(ride.State(), PlayerState::Running);
}

TEST_F(RunEnd, ATutorialTileHoldsTheRiderAtItsPromptUntilItsGesture) {
    PlayerData::SetCompletedTutorial(false);
    PlayerData::SetOnboardingCompleted(4);
    ride.AddCell(enCellType::Run, "Tutorial Start");
    ride.AddCell(enCellType::Run, "Tutorial Slow Jumping");
    ride.AddCell(enCellType::Run, "Tutorial Slow DoubleTap");
    ride.AddCell(enCellType::TutorialEnd, "Tutorial End");
    ride.AddCell();
    // With an empty stock, the helmet that the double tap raises later cannot be a bought one, and
    // the count has to stay at 0.
    PlayerData::SetHelmet(0);
    ride.Start();
    // The cell's near edge is taken as 20 before its centre, and 0.42 of 39.99 is about 16.8, so
    // the prompt lies about 3.2 before the centre.
    const float prompt = ride.Cell(1).CellPosition.z - 20 + 0.42f * kCell;
    // The slow-down closes on the prompt without quite reaching it.
    const auto stopped = [] { return GameData::PlayerRunSpeed < 0.001f; };
    ASSERT_TRUE(ride.Until(stopped, 6));
    ride.Seconds(1);
    EXPECT_NEAR(ride.Z(), prompt, 0.2f) << "stopped at the prompt";
    ride.Swipe(Direction::Left);
    EXPECT_FLOAT_EQ(ride.At().x, 0) << "the tile asks for a jump only";
    ride.Swipe(Direction::Up);
    EXPECT_EQ(PlayerData::OnboardingCompleted(), 5);
    // Answering the prompt empties the tile's name.
    EXPECT_TRUE(ride.Cell(1).TileDefinition->Name.empty());
    ride.Seconds(0.5f);
    EXPECT_GT(ride.Z(), prompt + 2) << "and rides on";

    ASSERT_TRUE(ride.Until(stopped, 6));
    ride.DoubleTap();
    EXPECT_TRUE(ride.Rider().helmetController->isActive) << "the tutorial gives its helmet";
    EXPECT_EQ(GameData::HelmetQuantity(), 0);
    ASSERT_TRUE(ride.Until([] { return PlayerData::CompletedTutorial(); }, 6));
    EXPECT_EQ(GameData::PlayerCurrentCell.get(), &ride.Cell(3));
}
