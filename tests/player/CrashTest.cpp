// Crashes by gestures at 60 and 30 frames a second: an obstacle ends the run once and with its own
// death clip, a helmet absorbs a crash but not a wall, ducking passes under what a jump cannot
// clear, water drowns, a waiting death rocket turns a crash into a ride, and a revive goes on
// from fresh cells.
#include "core/GameData.h"
#include "player/GameCamera.h"
#include "player/HelmetController.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "run/GameCoinManager.h"
#include "run/csTottergo.h"
#include "tests/player/RideFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ride_test;
using Direction = Swipe::SwipeDirection;
using Clip = PlayerAnimation::AnimationState;
using Death = TRObstacleDefinition::AnimationType;

namespace {

constexpr Vec3 kBus{1.3f, 1.7f, 10};

// The parameter is the frame rate handed to the Ride. Waits are therefore mostly given in seconds
// or as conditions, and a distance that depends on the length of a frame has to be worked out from
// ride.Fps().
class Crash : public ::testing::TestWithParam<int> {
protected:
    Crash()
        : ride(GetParam()) {}

    void Straight(int cells) {
        for (int i = 0; i < cells; ++i) {
            ride.AddCell();
        }
    }
    // Rides on until the rider is dead and returns false if the time runs out first, so callers
    // assert it before they read anything about the crash.
    bool Dead(float seconds = 6) {
        return ride.Until([&] { return ride.State() == PlayerState::Dead; }, seconds);
    }
    // The run's distance at a crash: the cells left behind and the part of this one ridden.
    int32_t DistanceAtCrash() {
        // The search compares addresses and has no bound, so the rider must still be on one of the
        // cells this course was laid with. Both parts are whole numbers: in cell 1 with the timer
        // at 0.5 the result is 25 + 12 = 37.
        size_t passed = 0;
        while (&ride.Cell(passed) != GameData::PlayerCurrentCell.get()) {
            ++passed;
        }
        return static_cast<int32_t>(passed) * 25 + static_cast<int32_t>(GameData::PlayerTimer * 25);
    }
    Clip DeathClip() const { return ride.Rider().playerAnim->playerAnimationState; }

    Ride ride;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Fps, Crash, ::testing::Values(60, 30));

TEST_P(Crash, AnObstacleAheadEndsTheRunOnceWithItsOwnClip) {
    Straight(4);
    ride.AddObstacle(ride.Cell(1), Vec3(0), kBus, Death::HIT_MOVING);
    ride.Start();
    ASSERT_TRUE(Dead());
    EXPECT_EQ(DeathClip(), Clip::HIT_MOVING);
    const int32_t distance = DistanceAtCrash();
    EXPECT_EQ(GameData::DistanceThisRun, distance) << "the crash counts its distance once";
    // The bus is centred on the cell, so its near face lies kBus.z / 2 = 5 units before the cell's
    // position. The rider has to die short of that face, not inside the box.
    EXPECT_LT(ride.Z(), ride.Cell(1).CellPosition.z - kBus.z / 2);
    // The scene keeps running after the death until the menu is up. The second look at the
    // distance shows that nothing in that time adds it again.
    ride.Seconds(1.7f);
    EXPECT_TRUE(ride.Rider().isInResurrectionMenu);
    EXPECT_EQ(GameData::DistanceThisRun, distance);
}

TEST_P(Crash, AnObstacleThatPullsOutIntoTheRiderKillsWithItsOwnClip) {
    Straight(4);
    // A bus alongside pulls out into the middle lane: the point test finds the rider inside it.
    TRObstacleDefinition pullingOut;
    // The bus reaches 5 units ahead of its centre, more than the activation distance of 4, so the
    // rider is already past its front face when it sets off. The 3 units across at speed 20 then
    // take 0.15 seconds.
    pullingOut.PositionNodes = {Vec3(3, 0, 0), Vec3(0)};
    pullingOut.MovementSpeed = 20;
    pullingOut.MovementActivationDistance = 4;
    pullingOut.animationToPlay = Death::HIT_JUMP;
    ride.AddObstacle(ride.Cell(1), pullingOut, kBus);
    ride.Start();
    ASSERT_TRUE(Dead());
    EXPECT_EQ(DeathClip(), Clip::HIT_JUMP);
    EXPECT_GT(ride.Z(), ride.Cell(1).CellPosition.z - 5) << "alongside, not in front";
}

TEST_P(Crash, AnObstacleMetWhileLeavingItsLaneIsAStumble) {
    Straight(4);
    // Reaching over the middle lane from the left, up to 0.3 right of the centre line.
    ride.AddObstacle(ride.Cell(1), Vec3(-0.6f, 0, 0), Vec3(1.8f, 1, 6));
    ride.Start();
    const float face = ride.Cell(1).CellPosition.z - 3;
    // The swipe is taken on its third frame; the rider is then half a unit short of the face.
    const float perFrame = GameData::PlayerRunSpeed * kCell / static_cast<float>(ride.Fps());
    // Run speed times kCell gives units a second. The lead is computed because a frame at 30
    // covers twice the road of one at 60, and a fixed distance would leave the rider at a
    // different gap to the face.
    ASSERT_TRUE(ride.Until([&] { return ride.Z() >= face - 0.7f - 2 * perFrame; }, 5));
    ride.Swipe(Direction::Right);
    // At 0.3 seconds the rider is past the face with the stumble still above zero. The exact lane
    // position is compared only half a second later, when the lane change is over.
    ride.Seconds(0.3f);
    EXPECT_EQ(ride.State(), PlayerState::Running) << "the way into the new lane was clear";
    EXPECT_GT(ride.Rider().stumble, 0);
    EXPECT_GT(ride.Z(), face);
    ride.Seconds(0.5f);
    EXPECT_FLOAT_EQ(ride.At().x, kLane);
}

TEST_P(Crash, ASideWallTakesALaneChangeBack) {
    Straight(4);
    // The box spans x from 1.1 to 1.7 and 15 units either way from the cell's centre. The middle
    // lane stays open, and the rider is already ten units along the wall when the swipe comes.
    ride.AddBox(ride.Cell(1).CellPosition + Vec3(1.4f, 1, 0), Vec3(0.6f, 2, 30), kObstacleLayer);
    ride.Start();
    ASSERT_TRUE(ride.Until([&] { return ride.Z() > ride.Cell(1).CellPosition.z - 5; }, 5));
    ride.Swipe(Direction::Right);
    ride.Seconds(0.6f);
    EXPECT_EQ(ride.State(), PlayerState::Running);
    EXPECT_FLOAT_EQ(ride.At().x, 0);
    // The lean that went with the lane change has to be taken back too, or the rider would run on
    // straight but tilted.
    EXPECT_FLOAT_EQ(ride.Rider().playerMovement->m_TargetTilt, 0);
}

TEST_P(Crash, AHelmetTakesAHitButNotAWall) {
    Straight(5);
    ride.AddObstacle(ride.Cell(1), Vec3(0), kBus);
    // Twelve units wide and centred, the wall closes the side lanes as well as the middle one.
    ride.AddBox(ride.Cell(3).CellPosition + Vec3(0, 1.5f, 0), Vec3(12, 3, 1), kObstacleLayer, "",
                "Wall");
    GameData::ShouldDeathRocket = true;
    ride.Start();
    const int32_t helmets = GameData::HelmetQuantity();
    // Counted while a rocket is already waiting, so handing that one back shows as one more than
    // this number.
    const int32_t rockets = GameData::DeathRocketQuantity();
    ride.DoubleTap();
    ASSERT_TRUE(ride.Rider().helmetController) << "the rider's model carries a helmet";
    EXPECT_TRUE(ride.Rider().helmetController->isActive);
    EXPECT_EQ(GameData::HelmetQuantity(), helmets - 1);

    ASSERT_TRUE(ride.Until([&] { return !ride.Rider().helmetController->isActive; }, 4));
    EXPECT_EQ(ride.State(), PlayerState::Running);
    EXPECT_GT(ride.Rider().stumble, 0);
    // The absorbed hit takes the bus out of the cell's list. If it stayed, the rider, now without
    // a helmet, would still be up against it.
    EXPECT_TRUE(ride.Cell(1).m_ObstacleList.empty());

    // A second helmet goes on so that the death below is down to the wall and not to a missing
    // helmet.
    ride.DoubleTap();
    EXPECT_TRUE(ride.Rider().helmetController->isActive);
    ASSERT_TRUE(Dead()) << "a wall is fatal with a helmet on";
    EXPECT_FALSE(GameData::ShouldDeathRocket);
    EXPECT_EQ(GameData::DeathRocketQuantity(), rockets + 1) << "the waiting rocket is given back";
}

TEST_P(Crash, ASlidePassesUnderWhatAJumpCannotClear) {
    Straight(5);
    // Both boxes fill the height from 0 to 1.6, so there is no gap beneath them. It is their
    // layer, not their shape, that lets a ducking rider through.
    ride.AddBox(ride.Cell(1).CellPosition + Vec3(0, 0.8f, 0), Vec3(4, 1.6f, 1), kDuckLayer);
    ride.AddBox(ride.Cell(3).CellPosition + Vec3(0, 0.8f, 0), Vec3(4, 1.6f, 1), kDuckLayer);
    ride.Start();
    ASSERT_TRUE(ride.Until([&] { return ride.Z() > ride.Cell(1).CellPosition.z - 3; }, 5));
    ride.Swipe(Direction::Down);
    ride.Seconds(0.5f);
    EXPECT_GT(ride.Z(), ride.Cell(1).CellPosition.z + 1);
    EXPECT_EQ(ride.State(), PlayerState::Running);
    ASSERT_TRUE(ride.Until([&] { return ride.Z() > ride.Cell(3).CellPosition.z - 5; }, 5));
    ride.Swipe(Direction::Up);
    ASSERT_TRUE(Dead(2));
}

TEST_P(Crash, APipeHoldsTheSlideAndLowersTheCameraUntilTheRiderIsOut) {
    Straight(4);
    const Vec3 pipe = ride.Cell(1).CellPosition + Vec3(0, 0.8f, 0);
    const float pipeEnd = pipe.z + 4;
    ride.AddBox(pipe, Vec3(3, 1.6f, 8), kDuckLayer, "", "Pipe");
    ride.Start();
    ASSERT_TRUE(ride.Until([&] { return ride.Z() > pipe.z - 7; }, 5));
    ride.Swipe(Direction::Down);
    // The pipe's mouth is 4 units before its centre and the swipe comes 7 before, so the slide is
    // already under way on entry. Its value is read on the first frame inside.
    ASSERT_TRUE(ride.Until([&] { return ride.Rider().inPipe; }, 1));
    const float slide = ride.Rider().playerMovement->m_PlayerSlide;
    bool held = true;
    float camera = 0;
    ASSERT_TRUE(ride.Until(
        [&] {
            // Samples stop half a unit before the end and the ride goes on to half a unit past it,
            // because the frame on which the pipe lets go depends on the frame rate.
            if (ride.Z() < pipeEnd - 0.5f) {
                // The comparison is exact on purpose: inside the pipe the slide value has to stand
                // still, not merely run down more slowly.
                held = held && ride.Rider().inPipe &&
                       ride.Rider().playerMovement->m_PlayerSlide == slide;
                camera = std::min(camera, ride.Rider().gameCamera->slideMod);
            }
            return ride.Z() > pipeEnd + 0.5f;
        },
        2));
    EXPECT_TRUE(held) << "inside, the rider stays in the pipe and the slide holds";
    EXPECT_LT(camera, -1.1f);
    EXPECT_FALSE(ride.Rider().inPipe);
    EXPECT_EQ(ride.State(), PlayerState::Running);
}

TEST_P(Crash, WaterDrownsTheRiderOnce) {
    ride.AddWaterGap();
    ride.Start();
    ASSERT_TRUE(Dead());
    // The recorded cause and the clip that plays differ here, SWIM against HIT_MOVING, so each is
    // checked by itself.
    EXPECT_EQ(ride.Rider().deathAnim, Death::SWIM);
    EXPECT_EQ(DeathClip(), Clip::HIT_MOVING);
    const int32_t distance = DistanceAtCrash();
    EXPECT_EQ(GameData::DistanceThisRun, distance);
    ride.Seconds(1);
    EXPECT_EQ(GameData::DistanceThisRun, distance) << "landing in the water again kills nothing";
    EXPECT_FALSE(ride.Rider().playerShadow->ActiveSelf());
}

TEST_P(Crash, ARevivedRiderGoesOnFromTheOriginWithoutRidingBackThere) {
    Straight(4);
    ride.AddObstacle(ride.Cell(1), Vec3(0, 0, 10), kBus);
    ride.Start();
    ASSERT_TRUE(Dead());
    const Vec3 crash = ride.At();
    ASSERT_TRUE(ride.Until([&] { return ride.Rider().isInResurrectionMenu; }, 2));
    // Called directly in place of a tap in the menu, and only once the menu flag is up.
    ride.Rider().OnMenuResurrect();
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Running; }, 1));
    EXPECT_TRUE(GameData::IsResurrectionActive);
    // A coin where the crash was, on the fresh course: the rider is not there to take it.
    const csTottergo& controller = *csTottergo::Instance;
    ASSERT_GE(controller.cells.size(), 2u);
    stCell& fresh = *controller.cells[1];
    // The coin lies at the crash's height and distance in the middle lane. A rider swept from the
    // crash back to the origin would pass through it within the next frames and raise the count.
    Coin& coin = ride.Coins().SpawnCoin(Vec3(0, crash.y, crash.z));
    fresh.m_Coins.emplace_back(&coin);
    const int32_t coins = GameData::CoinsCollectedOnRun;
    ride.Frames(2);
    EXPECT_LT(ride.Z(), crash.z - 30);
    EXPECT_EQ(GameData::CoinsCollectedOnRun, coins);
    EXPECT_TRUE(coin.IsActive);
}

TEST_P(Crash, ADeathRocketCarriesTheRiderPastObstaclesAndThenDies) {
    Straight(12);
    ride.AddObstacle(ride.Cell(1), Vec3(0), kBus);
    // Buses stand in the middle lane of cells 3, 5, 7, 9 and 11, so the flight has to pass over
    // several of them.
    for (int i = 3; i < 12; i += 2) {
        ride.AddObstacle(ride.Cell(i), Vec3(0), kBus);
    }
    GameData::ShouldDeathRocket = true;
    ride.Start();
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::DeathRocket; }, 5));
    EXPECT_FALSE(GameData::ShouldDeathRocket);
    float highest = 0;
    bool rings = false;
    // Height and rings are gathered over all the frames, since the state after nine seconds would
    // show neither the peak nor rings that were there earlier.
    ride.Watch(9, [&] {
        highest = std::max(highest, ride.Height());
        for (const auto& cell : csTottergo::Instance->cells) {
            rings = rings || !cell->m_CoinCircles.empty();
        }
    });
    EXPECT_EQ(ride.State(), PlayerState::DeathRocket) << "the rocket ignores obstacles";
    EXPECT_NEAR(highest, 6.8f, 0.4f);
    EXPECT_TRUE(rings);
    // Read while still flying, to measure what the end of the flight adds: with 1000 points here,
    // the run must end with at least 1100.
    const float score = GameData::ScoreThisRun;
    ASSERT_TRUE(Dead(5));
    EXPECT_GE(GameData::ScoreThisRun, score * 1.1f);
    EXPECT_TRUE(ride.Until([&] { return ride.Rider().isInResurrectionMenu; }, 2));
}
