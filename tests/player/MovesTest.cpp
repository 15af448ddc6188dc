// The rider's moves by gestures on a straight road, at 60 and at 30 frames a second: their heights
// and lengths are the world's measurements.
#include "core/GameData.h"
#include "player/GameCamera.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPowerups.h"
#include "tests/player/RideFixture.h"

#include <gtest/gtest.h>

using namespace ride_test;
using Direction = Swipe::SwipeDirection;

namespace {

// Every test begins with the run already going: the road is laid before Start because the rider
// needs ground under it from its first frame.
class Moves : public ::testing::TestWithParam<int> {
protected:
    Moves()
        : ride(GetParam()) {
        for (int i = 0; i < 8; ++i) {
            ride.AddCell();
        }
        ride.Start();
    }

    // Units a second along the track at the speed of the moment.
    static float Speed() { return GameData::PlayerRunSpeed * kCell; }
    // These look the component up through the rider at each call and need a started ride.
    PlayerMovement& Movement() { return *ride.Rider().playerMovement; }
    GameCamera& Camera() { return *ride.Rider().gameCamera; }

    Ride ride;
};

// All zero means the rider did not leave the ground. A peak with a zero length means it had not
// landed when the limit ran out.
struct Flight {
    float peak = 0;
    float seconds = 0;
    float length = 0;
};

// From the frame the rider leaves the ground to the frame it is back on it.
Flight Fly(Ride& ride, float limit, const std::function<void(float height)>& during = {}) {
    Flight flight;
    float startZ = ride.Z();
    bool up = false;
    bool landed = false;
    // Watch runs for the whole limit, so the ride goes on after the landing, and the game is
    // `limit` seconds older when this returns.
    ride.Watch(limit, [&] {
        const float h = ride.Height();
        // Once set, this stays set, so the landing is not mistaken for more waiting on the ground.
        up = up || h > 0.001f;
        if (!up) {
            // Renewed on each frame on the ground, which leaves the position of the last frame
            // before take-off.
            startZ = ride.Z();
            return;
        }
        // Later frames are skipped, so a second hop within the limit does not add to the first.
        if (landed) {
            return;
        }
        flight.peak = std::max(flight.peak, h);
        // The landing frame is counted too. At 60 frames, 49 in the air and the one that lands
        // make 50, or 0.83 seconds.
        flight.seconds += 1.0f / static_cast<float>(ride.Fps());
        if (during) {
            during(h);
        }
        if (h <= 0.001f) {
            landed = true;
            flight.length = ride.Z() - startZ;
        }
    });
    return flight;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Fps, Moves, ::testing::Values(60, 30));

TEST_P(Moves, ARunStartsInTheMiddleLaneAndRidesOn) {
    EXPECT_EQ(ride.State(), PlayerState::Running);
    const float z = ride.Z();
    ride.Seconds(1);
    EXPECT_NEAR(ride.Z() - z, Speed(), 1.0f);
    EXPECT_FLOAT_EQ(ride.At().x, 0);
    EXPECT_NEAR(ride.Height(), 0, 0.001f);
}

TEST_P(Moves, AJumpPeaksAtItsHeightAndCoversItsLength) {
    ride.Seconds(0.5f);
    const float speed = Speed();
    // Queued and not swiped: Swipe would run the gesture's frames before Fly starts watching, and
    // part of the jump would be missed.
    ride.QueueSwipe(Direction::Up);
    float camera = 0;
    const Flight jump =
        Fly(ride, 2, [&](float) { camera = std::max(camera, Camera().m_CurrentCameraHeight); });
    EXPECT_NEAR(jump.peak, 1.04f, 0.02f);
    // The camera rises only by what the jump goes past its 0.7 dead band, and drops at once.
    EXPECT_NEAR(camera, 1.04f - 0.7f, 0.05f);
    EXPECT_FLOAT_EQ(Camera().m_CurrentCameraHeight, 0);
    EXPECT_NEAR(jump.seconds, 0.83f, 0.05f);
    EXPECT_NEAR(jump.length, speed * 0.83f, 1.0f);
}

TEST_P(Moves, ALaneChangeCoversFourUnitsAndTheOuterLaneStumbles) {
    ride.Seconds(0.5f);
    float from = 0;
    float to = 0;
    ride.QueueSwipe(Direction::Left);
    ride.Watch(1, [&] {
        const float x = ride.At().x;
        // `from` follows the rider while it is still in the middle and stops when it moves over.
        // `to` goes on until it is within a thousandth of the left lane. Their difference is the
        // track covered by the change itself, without the frames of the gesture.
        from = x > -0.001f ? ride.Z() : from;
        to = x > -kLane + 0.001f ? ride.Z() : to;
    });
    EXPECT_FLOAT_EQ(ride.At().x, -kLane);
    EXPECT_NEAR(to - from, 4, 0.6f);
    EXPECT_FLOAT_EQ(ride.Rider().stumble, 0);

    // The rider is already in the left lane, so this swipe has nowhere to go and must set off the
    // stumble.
    ride.Swipe(Direction::Left);
    EXPECT_GT(ride.Rider().stumble, 0);
    EXPECT_TRUE(ride.Rider().playerAnim->playerAnimationState ==
                PlayerAnimation::AnimationState::STUMBLE_RIGHT);
    ride.Seconds(0.6f);
    EXPECT_FLOAT_EQ(ride.At().x, -kLane) << "a swipe past the outer lane keeps the lane";
    EXPECT_FLOAT_EQ(ride.Rider().stumble, 0);
    EXPECT_EQ(ride.State(), PlayerState::Running);
}

TEST_P(Moves, ASlideLastsItsClipAndPullsARiderOutOfTheAir) {
    ride.Seconds(0.5f);
    float seconds = 0;
    ride.QueueSwipe(Direction::Down);
    ride.Watch(1.5f, [&] {
        // Counts the frames with the slide running, about 40 at 60 a second and 20 at 30.
        if (Movement().m_PlayerSlide > 0) {
            seconds += 1.0f / static_cast<float>(ride.Fps());
        }
    });
    // The duck clip is 0.67 s, longer than the slide's own 0.61 s.
    EXPECT_NEAR(seconds, 0.67f, 0.05f);
    EXPECT_TRUE(ride.Rider().playerAnim->IsPlayingAny({"Ride", "SkateLoop2"}));

    ride.Swipe(Direction::Up);
    ride.Seconds(0.2f);
    const float high = ride.Height();
    ride.Swipe(Direction::Down);
    // This rounds to three frames at 60 and two at 30, so the drop of 0.3 must come almost at
    // once.
    ride.Seconds(0.05f);
    EXPECT_LT(ride.Height(), high - 0.3f) << "a slide in the air pulls the rider down";
}

TEST_P(Moves, AJumpSwipedWhileFallingIsKeptForTheLanding) {
    ride.Seconds(0.5f);
    ride.Swipe(Direction::Up);
    // Waits until the rider is well into its fall, so that the next swipe comes shortly before the
    // ground.
    ASSERT_TRUE(ride.Until([&] { return Movement().m_PlayerJumpVelocity < -2.5f; }, 1));
    bool kept = false;
    ride.QueueSwipe(Direction::Up); // falling, close to the ground
    ASSERT_TRUE(ride.Until(
        [&] {
            // The queue is emptied again when the jump fires, so it is looked at on every check
            // and the sighting remembered. An upward speed above 3 then tells that the new jump
            // has begun.
            kept = kept || !ride.Rider().actionQueue.empty();
            return Movement().m_PlayerJumpVelocity > 3;
        },
        0.5f))
        << "the kept jump fires at the landing";
    EXPECT_TRUE(kept);
    EXPECT_TRUE(ride.Rider().actionQueue.empty());
    // The rider has already taken off here, so the measured time and length would be short. The
    // peak is still to come and can be trusted to show a full jump.
    const Flight second = Fly(ride, 2);
    EXPECT_NEAR(second.peak, 1.04f, 0.05f);
}

TEST_P(Moves, ARisingRiderIgnoresASecondJumpUnlessItMayJumpTwice) {
    ride.Seconds(0.5f);
    ride.Swipe(Direction::Up);
    // The rider is still rising from the first swipe. This one must neither be kept for the
    // landing nor add to the height.
    ride.Swipe(Direction::Up);
    EXPECT_TRUE(ride.Rider().actionQueue.empty());
    EXPECT_NEAR(Fly(ride, 2).peak, 1.04f, 0.03f);

    // Set by hand in place of the pickup, with ten seconds on the clock so that the ability
    // outlasts the three seconds watched.
    ride.Rider().playerPowerups->CanDoubleJump = true;
    GameData::DoubleJumpTimeRemaining = 10;
    ride.QueueSwipe(Direction::Up);
    bool jumpedAgain = false;
    const Flight twice = Fly(ride, 3, [&](float) {
        // The first frame that no longer rises is the peak, and the flag keeps the swipe to one. A
        // second jump from 1.04 reaches 2.08. Two rises of about 0.415 seconds and a fall from
        // twice the height, 0.415 times the root of two, make 1.42.
        if (!jumpedAgain && Movement().m_PlayerJumpVelocity <= 0) {
            jumpedAgain = true;
            ride.QueueSwipe(Direction::Up); // at the peak
        }
    });
    EXPECT_NEAR(twice.peak, 2.08f, 0.12f);
    EXPECT_NEAR(twice.seconds, 1.42f, 0.15f);
}
