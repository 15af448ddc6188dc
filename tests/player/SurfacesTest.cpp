// The surfaces the rider finds by its rays, ridden by gestures at 60 and 30 frames a second: a
// ramp onto a bus roof, a spring, straight and lane-changing rails, a hill into a mega ramp and a
// glide through coin rings, and a half-pipe.
#include "core/GameData.h"
#include "engine/render/Camera.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "run/CoinCircleGenerator.h"
#include "run/csTottergo.h"
#include "tests/player/RideFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ride_test;
using Direction = Swipe::SwipeDirection;

namespace {

// Builds each surface from boxes and slopes, rides it and measures height, sideways position and
// player state along the way. The frame rate is the test parameter and goes straight to the Ride,
// so every expectation has to hold for both step lengths. Straight and AddRail lay the track
// before Start; Reach brings the rider to a point where a gesture is due. Values that matter
// between frames, such as a peak or the time in the air, are gathered in the callbacks that Until
// and Watch run.
class Surfaces : public ::testing::TestWithParam<int> {
protected:
    Surfaces()
        : ride(GetParam()) {}

    void Straight(int cells, float height = 0) {
        for (int i = 0; i < cells; ++i) {
            ride.AddCell(enCellType::Run, "Straight", height);
        }
    }
    // Stops on the first frame at or past z, so the rider may be up to one frame's travel beyond
    // it. False means the time ran out first.
    bool Reach(float z, float seconds = 8) {
        return ride.Until([&] { return ride.Z() >= z; }, seconds);
    }
    // A rail in the middle lane from z, `shift` to the side by its end: the ridden strip on top
    // and the fin under its centre line that the rider lines up with.
    void AddRail(float z, float length, float shift, float height = 0.5f) {
        // A shift of 1.5 over a length of 14 gives a yaw of about 6.1 degrees and a box about
        // 14.08 long, so the turned rail still covers the full distance along z.
        const float yaw = std::atan2(shift, length) * engine::kRadToDeg;
        const float along = std::hypot(length, shift);
        const engine::Quat turn = engine::Euler(0, yaw, 0);
        const Vec3 middle(shift / 2, 0, z + length / 2);
        // The strip is 0.05 thick and its top lies exactly at height. For 0.5 it spans 0.45 to
        // 0.5.
        ride.AddBox(middle + Vec3(0, height - 0.025f, 0), Vec3(0.6f, 0.05f, along), kRailTopLayer,
                    "Grind", "", turn);
        // The fin spans 0 to 0.47 for a height of 0.5, so it ends inside the strip, 0.03 below the
        // face that is ridden.
        ride.AddBox(middle + Vec3(0, (height - 0.03f) / 2, 0), Vec3(0.02f, height - 0.03f, along),
                    kRailGuideLayer, "", "", turn);
    }
    PlayerMovement& Movement() { return *ride.Rider().playerMovement; }

    Ride ride;
};

} // namespace

// Every TEST_P below runs twice, with steps of 1/60 and 1/30 of a second.
INSTANTIATE_TEST_SUITE_P(Fps, Surfaces, ::testing::Values(60, 30));

TEST_P(Surfaces, ARampLaunchesTheRiderOntoABusRoof) {
    Straight(5);
    const float lip = 1.2f;
    const float rampEnd = ride.Cell(1).CellPosition.z;
    // The slope ends at the centre of cell 1, which is what rampEnd names.
    ride.AddSlope(Vec3(0, 0, rampEnd - 6), 6, lip, 3, kRampLayer, "Ramp");
    // The roof runs from 8 to 20 past the ramp's end at a height of 1.7, which leaves a gap of 8
    // that has to be flown.
    ride.AddObstacle(ride.Cell(1), Vec3(0, 0, 8 + 6), Vec3(1.3f, 1.7f, 12));
    ride.Start();
    float peak = 0;
    float onRoof = 0;
    ASSERT_TRUE(ride.Until(
        [&] {
            peak = std::max(peak, ride.Height());
            // Adds up the time spent within 0.01 of the roof's height. A flight merely passing
            // through 1.7 adds a frame or so, far less than the 0.2 seconds asked for below.
            if (std::fabs(ride.Height() - 1.7f) < 0.01f) {
                onRoof += 1.0f / static_cast<float>(ride.Fps());
            }
            // Stops 1 before the roof's end, so the state is checked while the rider should still
            // be on it.
            return ride.Z() > rampEnd + 19;
        },
        8));
    // It leaves a little before the lip, once its front wheel is past it.
    EXPECT_NEAR(peak, lip + 1.75f, 0.15f);
    EXPECT_GT(onRoof, 0.2f) << "the rider rides on the roof";
    EXPECT_EQ(ride.State(), PlayerState::Running);
    ride.Seconds(0.8f);
    EXPECT_NEAR(ride.Height(), 0, 0.001f) << "and drops off its end";
}

TEST_P(Surfaces, ASpringThrowsTheRiderHighAndAJumpSwipedAtItsPeakIsForgotten) {
    Straight(5);
    const float spring = ride.Cell(1).CellPosition.z;
    // Centred at 0.15 and 0.3 high, the box has its top at 0.3, the height from which the expected
    // peak is counted.
    ride.AddBox(Vec3(0, 0.15f, spring), Vec3(1.4f, 0.3f, 1), kSpringLayer, "Spring");
    ride.Start();
    ASSERT_TRUE(Reach(spring - 3));
    float peak = 0;
    float airborne = 0;
    bool swiped = false;
    ride.Watch(2.5f, [&] {
        peak = std::max(peak, ride.Height());
        if (ride.Height() > 0.001f) {
            airborne += 1.0f / static_cast<float>(ride.Fps());
        }
        // A negative jump velocity after a height above 3 means the rider has just begun to fall.
        // The flag keeps it to one swipe.
        if (!swiped && peak > 3 && Movement().m_PlayerJumpVelocity < 0) {
            swiped = true;
            // Queued because this runs inside Watch: the touches go in on the frames that Watch is
            // already stepping.
            ride.QueueSwipe(Direction::Up);
        }
    });
    EXPECT_NEAR(peak, 0.3f + 4.08f, 0.1f) << "from the spring's top";
    EXPECT_NEAR(airborne, 1.63f, 0.1f);
    EXPECT_EQ(ride.State(), PlayerState::Running);
    EXPECT_NEAR(ride.Height(), 0, 0.001f) << "the jump kept at the peak was too old to fire";
}

TEST_P(Surfaces, AStraightRailIsGroundAndLetsGoAtItsEnd) {
    Straight(5);
    const float rail = ride.Cell(1).CellPosition.z;
    AddRail(rail, 20, 0);
    ride.Start();
    // The swipe comes 4 before the rail, so that the rider comes down onto it from a jump.
    ASSERT_TRUE(Reach(rail - 4));
    ride.Swipe(Direction::Up);
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Grinding; }, 1));
    // Gives the rider time to settle on the strip before height and side position are read.
    ride.Seconds(0.3f);
    EXPECT_NEAR(ride.Height(), 0.5f, 0.01f);
    EXPECT_NEAR(ride.At().x, 0.01f, 0.02f);
    EXPECT_EQ(ride.Rider().playerAnim->playerAnimationState,
              PlayerAnimation::AnimationState::GRINDING);
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Running; }, 2));
    // The rail is 20 long, so leaving it past 19 shows that it was ridden to its end and not
    // dropped early.
    EXPECT_GT(ride.Z(), rail + 19);
    ride.Seconds(0.5f);
    EXPECT_NEAR(ride.Height(), 0, 0.001f);
}

TEST_P(Surfaces, ARailThatChangesLaneTakesTheRiderAlong) {
    Straight(5);
    const float rail = ride.Cell(1).CellPosition.z;
    AddRail(rail, 12, 0);
    // This piece leads from the middle lane to 1.5 at the side, starting where the first one ends.
    AddRail(rail + 12, 14, kLane);
    AddRail(rail + 26, 6, 0);
    ride.Start();
    ASSERT_TRUE(Reach(rail - 3));
    ride.Swipe(Direction::Up);
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Grinding; }, 1));
    ASSERT_TRUE(ride.Until([&] { return ride.State() != PlayerState::Grinding; }, 3));
    EXPECT_GT(ride.Z(), rail + 31);
    EXPECT_NEAR(ride.At().x, kLane, 0.1f);
    // The lane the rider steers for has moved with the rail, although no sideways swipe was made.
    EXPECT_FLOAT_EQ(Movement().m_TargetTilt, kLane);
}

TEST_P(Surfaces, AHillIntoAMegaRampLaunchesAGlideThroughCoinRings) {
    Straight(2);
    stCell& hill = ride.AddCell(enCellType::Hill_Down, "Hill", NAN);
    // This slope stands in for the road the cell was not given: it starts 20 before the centre and
    // falls 10 over 40, meeting the next cell's road at -10.
    ride.AddSlope(hill.CellPosition + Vec3(0, 0, -20), 40, -10, 12, kRoadLayer, "Hill");
    ride.AddCell(enCellType::Mega_Ramp_Start, "Mega ramp start", -10);
    stCell& ramp = ride.AddCell(enCellType::Mega_Ramp, "Mega ramp", -10);
    // It rises 3 from the road at -10, so its lip is at -7.
    ride.AddSlope(ramp.CellPosition + Vec3(0, -10, -10), 20, 3, 12, kRampLayer, "MegaRamp");
    Straight(6, -10);
    ride.Start();
    float peak = -100;
    float fieldOfView = 0;
    ASSERT_TRUE(ride.Until(
        [&] {
            peak = std::max(peak, ride.Height());
            return ride.State() == PlayerState::Flying;
        },
        12));
    ride.Watch(1.5f, [&] {
        peak = std::max(peak, ride.Height());
        fieldOfView = engine::Camera::Main()->fieldOfView;
    });
    EXPECT_NEAR(peak, -7 + 6.9f, 0.4f);
    EXPECT_GT(fieldOfView, 55);

    // Steer into the first ring laid out ahead, with the phone's tilt.
    std::shared_ptr<CoinCircleGenerator> ring;
    ASSERT_TRUE(ride.Until(
        [&] {
            for (const auto& cell : csTottergo::Instance->cells) {
                // Keeps the first ring found. Cells without rings are passed over, and the search
                // repeats each frame until one has been laid out.
                ring =
                    ring ? ring : (cell->m_CoinCircles.empty() ? nullptr : cell->m_CoinCircles[0]);
            }
            return ring != nullptr;
        },
        2));
    // The tilt is scaled from the ring's side position: a ring at x = 2.19 asks for 2.19 / 21.9 =
    // 0.1.
    ride.Tilt(ring->GetRingPos().x / (7.3f * 3));
    // Coins already collected are set aside, so the ring's seven are counted on their own.
    const int32_t coins = GameData::CoinsCollectedOnRun;
    ASSERT_TRUE(ride.Until([&] { return GameData::CoinsCollectedOnRun >= coins + 7; }, 4))
        << "the ring's seven coins are paid";
    ride.Tilt(0);
    EXPECT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Running; }, 5));
    EXPECT_TRUE(ride.Until([&] { return ride.Height() < -9.99f; }, 5)) << "back on the road";
}

TEST_P(Surfaces, AHalfPipeSteersByTiltAndCentresTheRiderAtItsEnd) {
    Straight(2);
    ride.AddCell(enCellType::Half_Pipe, "Half pipe", NAN);
    ride.AddCell(enCellType::Half_Pipe_End, "Half pipe end", NAN);
    Straight(2);
    ride.Start();
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Halfpipe; }, 6));
    ride.Swipe(Direction::Right);
    EXPECT_FLOAT_EQ(Movement().m_TargetTilt, 0) << "no lane change in a half-pipe";
    ride.Tilt(0.6f);
    ride.Seconds(1);
    // One second is enough for the tilt of 0.6 to bring the rider to its matching side position.
    EXPECT_NEAR(ride.At().x, 2.25f, 0.05f);
    ASSERT_TRUE(ride.Until(
        [&] { return GameData::PlayerCurrentCell->CellType == enCellType::Half_Pipe_End; }, 4));
    ride.Seconds(1);
    // The tilt is still 0.6 here, so reaching 0 shows that the end cell centres the rider whatever
    // the phone's angle.
    EXPECT_NEAR(ride.At().x, 0, 0.01f);
    ride.Tilt(0);
}
