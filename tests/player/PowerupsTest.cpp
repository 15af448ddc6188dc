// Pickups and power-ups ridden through at 60 and 30 frames a second: coins and their box, the
// magnet, the score multiplier, the double jump, the daily letter, the mystery box, the helmet
// (in the crash tests) and the boost helicopter.
#include "app/RiderSetup.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "player/HelmetController.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPowerups.h"
#include "progression/DailyTaskManager.h"
#include "progression/SantaToken.h"
#include "tests/player/RideFixture.h"

#include <gtest/gtest.h>

using namespace ride_test;

namespace {

// The road is laid but the ride is not started, so that each test can place its pickups first and
// the rider meets them on the way.
class Powerups : public ::testing::TestWithParam<int> {
protected:
    Powerups()
        : ride(GetParam()) {
        for (int i = 0; i < 10; ++i) {
            ride.AddCell();
        }
    }
    // True as soon as the rider is more than `beyond` units past the cell's position. A pickup
    // with an offset along the track needs a larger `beyond`, or the check comes before the rider
    // has got there.
    bool Pass(const stCell& cell, float beyond = 2) {
        return ride.Until([&] { return ride.Z() > cell.CellPosition.z + beyond; }, 8);
    }

    Ride ride;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Fps, Powerups, ::testing::Values(60, 30));

TEST_P(Powerups, ACoinIsTakenWithinOneUnitAndNotFromBelowARiderOnTheGround) {
    // The first coin is one unit to the side and is taken. The second is a hundredth further out
    // and stays, and so does the third, half a unit below the road though in the rider's own lane.
    // Two of three are therefore left in the cell.
    ride.AddCoin(ride.Cell(1), Vec3(1, 1, 0));
    ride.AddCoin(ride.Cell(1), Vec3(-1.01f, 0.5f, 5));
    ride.AddCoin(ride.Cell(1), Vec3(0, -0.5f, 10));
    ride.Start();
    ASSERT_TRUE(Pass(ride.Cell(1), 12));
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 1);
    EXPECT_EQ(ride.Cell(1).m_Coins.size(), 2u);
}

TEST_P(Powerups, PowerUpsAreTakenInABoxAndTheMagnetPullsCoinsIn) {
    // The multiplier is exactly one unit aside and is missed, while the magnet at 0.99 is taken
    // though it hangs 1.9 high. By straight distance from the rider's feet the magnet would be the
    // further of the two, so the reach has to be a box.
    ride.AddPowerUp(ride.Cell(1), PowerUpType::ScoreMultiplier, Vec3(1, 0.5f, 0));
    ride.AddPowerUp(ride.Cell(1), PowerUpType::Magnet, Vec3(-0.99f, 1.9f, 10));
    // The coins lie from 0 to 16 along the cell and four units to the side, out of the rider's own
    // reach. The later wait of 20 units passes the last of them.
    for (int i = 0; i < 5; ++i) {
        ride.AddCoin(ride.Cell(2), Vec3(4, 0.5f, 4.0f * static_cast<float>(i)));
    }
    ride.Start();
    ASSERT_TRUE(Pass(ride.Cell(1), 12));
    EXPECT_EQ(GameData::PowerupsCollected, 1);
    EXPECT_GT(GameData::MagnetTimeRemaining, 7);
    EXPECT_EQ(GameData::PickupMultipier, 1) << "one unit to the side is out of reach";
    ASSERT_TRUE(Pass(ride.Cell(2), 20));
    EXPECT_EQ(GameData::CoinsCollectedOnRun, 5) << "the magnet brings the far lane's coins";
    ASSERT_TRUE(ride.Until([] { return GameData::MagnetTimeRemaining <= 0; }, 8));
    EXPECT_FALSE(ride.Rider().helmetController->isMagnetActive);
}

TEST_P(Powerups, TheScoreMultiplierDoublesTheScoreForItsTime) {
    ride.AddPowerUp(ride.Cell(1), PowerUpType::ScoreMultiplier, Vec3(0, 0.5f, 0));
    ride.Start();
    ASSERT_TRUE(Pass(ride.Cell(1)));
    EXPECT_EQ(GameData::ScoreMultiplier(), 2);
    // Read with the multiplier already running, so the whole second counts double. The plain rate
    // is 100 points a second times the run speed: at a speed of 0.5 that is 50, and 100 when
    // doubled.
    const float score = GameData::ScoreThisRun;
    ride.Seconds(1);
    const float doubled = GameData::ScoreThisRun - score;
    EXPECT_NEAR(doubled, 2 * 100 * GameData::PlayerRunSpeed, 4);
    ASSERT_TRUE(ride.Until([] { return GameData::ScoreMultiplier() == 1; }, 11));
    // The time left is compared with a margin of 0.05, a little more than one frame at 30 a
    // second.
    EXPECT_NEAR(GameData::ScoreMultiplierTimeRemaining, 0, 0.05f);
}

TEST_P(Powerups, TheDoubleJumpLastsItsTime) {
    ride.AddPowerUp(ride.Cell(1), PowerUpType::DoubleJump, Vec3(0, 0.5f, 0));
    ride.Start();
    ASSERT_TRUE(Pass(ride.Cell(1)));
    EXPECT_TRUE(ride.Rider().playerPowerups->CanDoubleJump);
    // The wait watches the ability and not the clock, so the check after it shows that the two end
    // together.
    ASSERT_TRUE(ride.Until([&] { return !ride.Rider().playerPowerups->CanDoubleJump; }, 11));
    EXPECT_LE(GameData::DoubleJumpTimeRemaining, 0);
    EXPECT_EQ(PlayerData::LocalNumDiffPowerupsUsed(), 1);
}

TEST_P(Powerups, TheDailyLetterMysteryBoxAndPresentCount) {
    // This has to come first, because the manager pointer is read on the next line.
    curbstorm::RiderSetup::AddDailyTask();
    DailyTaskManager& task = *DailyTaskManager::Manager;
    // With index 1 the "r" counts as found and the letter to spawn is the "a", so taking it moves
    // the progress to "ra".
    task.m_CurrentWord = "ramp";
    task.m_WordLetterIndex = 1;
    DailyTaskManager::SpawningLetters = true;
    // SpawnLetter is given a place on the track, so the cell's position is added here. AddPowerUp
    // takes an offset and adds it itself.
    task.SpawnLetter(ride.Cell(1), ride.Cell(1).CellPosition + Vec3(0, 0.5f, 0));
    ASSERT_TRUE(DailyTaskManager::LetterObject);
    ride.AddPowerUp(ride.Cell(2), PowerUpType::MysteryBox, Vec3(0, 0.5f, 0));
    ride.AddPowerUp(ride.Cell(3), PowerUpType::ChristmasPresent, Vec3(0, 0.5f, 0));
    // The test compares with this count and so does not depend on how many tokens there were.
    const int32_t tokens = SantaToken::Instance().CurrentTokens();
    ride.Start();
    ASSERT_TRUE(Pass(ride.Cell(3)));
    EXPECT_EQ(task.GetCurrentProgress(), "ra");
    EXPECT_FALSE(DailyTaskManager::LetterObject);
    EXPECT_TRUE(GameData::GotMysteryBoxThisRun);
    EXPECT_EQ(SantaToken::Instance().CurrentTokens(), tokens + 1);
    EXPECT_EQ(GameData::PowerupsCollected, 3);
}

TEST_P(Powerups, TheBoostHelicopterLiftsCarriesAndLetsGo) {
    // Twenty cells in all, because the flight and the landing after it take the rider much further
    // than the other tests do.
    for (int i = 0; i < 10; ++i) {
        ride.AddCell();
    }
    ride.AddObstacle(ride.Cell(6), Vec3(0), Vec3(1.3f, 1.7f, 10));
    ride.Start();
    // The boost is switched on by hand once the run is going, and the rider has two seconds to
    // enter the helicopter.
    GameData::IsSuperBoosting = true;
    GameData::SpawnBoostTiles = true;
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::BoostHelicopter; }, 2));
    EXPECT_FLOAT_EQ(GameData::HelicopterMod, 0.2f);
    float highest = 0;
    // Watches all seven seconds, over the obstacle in cell 6 as well, to find the greatest height.
    // The state is checked only afterwards, so the rider must still be carried at the end.
    ride.Watch(7, [&] { highest = std::max(highest, ride.Height()); });
    EXPECT_NEAR(highest, 6.8f, 0.3f);
    EXPECT_EQ(ride.State(), PlayerState::BoostHelicopter) << "carried over the bus";
    // The rider counts as running again before it is down, so the landing has a wait of its own.
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Running; }, 4));
    EXPECT_FLOAT_EQ(GameData::HelicopterMod, 1);
    EXPECT_TRUE(ride.Until([&] { return ride.Height() < 0.001f; }, 3));
    EXPECT_GT(GameData::PlayerRunSpeed, 0.75f) << "the boost left the speed at its top";
    EXPECT_TRUE(ride.Until([] { return !GameData::SpawnBoostTiles; }, 2));
}
