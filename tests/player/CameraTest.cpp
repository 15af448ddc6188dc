// The run camera keeps the rider in the portrait picture, with room above it, through what lifts
// the rider faster than the camera's height eases: a mega-ramp launch into a glide, a spring, a
// jump off a bus roof, rails rising at top speed and a jump from their top, the boost helicopter;
// and on the road it holds its usual view. Ridden at 60 and 30 frames a second and measured by
// projecting the rider's drawn model through the main camera.
#include "engine/render/Camera.h"

#include "core/GameData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "player/GameCamera.h"
#include "run/TestRunSettings.h"
#include "tests/player/RideFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace ride_test;
using Direction = Swipe::SwipeDirection;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// How far up the picture the rider's model reaches, in shares of its height from the foot.
struct Extent {
    float bottom = 1;
    float top = 0;
    void Take(const Extent& e) {
        bottom = std::min(bottom, e.bottom);
        top = std::max(top, e.top);
    }
};

class Framing : public ::testing::TestWithParam<int> {
protected:
    Framing()
        : ride(GetParam()) {
        engine::Screen::SetSize(kWidth, kHeight);
    }

    void Straight(int cells, float height = 0) {
        for (int i = 0; i < cells; ++i) {
            ride.AddCell(enCellType::Run, "Straight", height);
        }
    }
    // The scene starts the follow nearer than the run keeps it: it settles within a second.
    void Start() {
        ride.Start();
        ride.Seconds(1);
    }
    bool Reach(float z, float seconds = 8) {
        return ride.Until([&] { return ride.Z() >= z; }, seconds);
    }
    // The corners of the rider's and board's meshes as posed at their transforms; the open
    // glider is left out, as it spreads far above the rider.
    Extent Now() const {
        const engine::Camera& camera = *engine::Camera::Main();
        const GamePlayer& rider = ride.Rider();
        std::vector<engine::MeshRenderer*> glider;
        if (rider.playerGliderObject) {
            glider = rider.playerGliderObject->GetComponentsInChildren<engine::MeshRenderer>();
        }
        Extent e{2, -1};
        for (const engine::MeshRenderer* r :
             rider.playerObject->GetComponentsInChildren<engine::MeshRenderer>()) {
            if (!r->mesh || std::find(glider.begin(), glider.end(), r) != glider.end()) {
                continue;
            }
            const engine::Bounds b = r->mesh->bounds;
            for (int corner = 0; corner < 8; ++corner) {
                const Vec3 local(corner & 1 ? b.Max().x : b.Min().x,
                                 corner & 2 ? b.Max().y : b.Min().y,
                                 corner & 4 ? b.Max().z : b.Min().z);
                const Vec3 world = Vec3(r->transform().LocalToWorld() * engine::Vec4(local, 1));
                const float y = camera.WorldToScreenPoint(world).y / static_cast<float>(kHeight);
                e.bottom = std::min(e.bottom, y);
                e.top = std::max(e.top, y);
            }
        }
        return e;
    }
    Extent Watch(float seconds) {
        Extent seen;
        ride.Watch(seconds, [&] { seen.Take(Now()); });
        return seen;
    }
    Extent WatchUntil(const std::function<bool()>& done, float seconds) {
        Extent seen;
        EXPECT_TRUE(ride.Until(
            [&] {
                seen.Take(Now());
                return done();
            },
            seconds));
        return seen;
    }
    // Inside the picture, its top share clear; a rider seen whole is nothing like a dot.
    static void ExpectFramed(const Extent& e, const char* where) {
        EXPECT_GT(e.bottom, 0) << where;
        EXPECT_LE(e.top, 1 - GameCamera::kHeadroom + 0.01f) << where;
        EXPECT_GT(e.top - e.bottom, 0.2f) << where;
    }

    Ride ride;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Fps, Framing, ::testing::Values(60, 30));

TEST_P(Framing, OnTheRoadTheRiderStandsLowWithTheRoadAheadAboveIt) {
    Straight(5);
    Start();
    const Extent seen = Watch(2);
    EXPECT_NEAR(seen.bottom, 0.1f, 0.02f);
    EXPECT_NEAR(seen.top, 0.52f, 0.02f);
}

TEST_P(Framing, AMegaRampLaunchAndTheGlideKeepTheRiderInThePicture) {
    Straight(2);
    stCell& hill = ride.AddCell(enCellType::Hill_Down, "Hill", NAN);
    ride.AddSlope(hill.CellPosition + Vec3(0, 0, -20), 40, -10, 12, kRoadLayer, "Hill");
    ride.AddCell(enCellType::Mega_Ramp_Start, "Mega ramp start", -10);
    stCell& ramp = ride.AddCell(enCellType::Mega_Ramp, "Mega ramp", -10);
    ride.AddSlope(ramp.CellPosition + Vec3(0, -10, -10), 20, 3, 12, kRampLayer, "MegaRamp");
    Straight(8, -10);
    Start();
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Flying; }, 12));
    ExpectFramed(Watch(1.5f), "climbing off the ramp");
    const Extent glide = WatchUntil([&] { return ride.State() != PlayerState::Flying; }, 12);
    ExpectFramed(glide, "gliding");
    ExpectFramed(WatchUntil([&] { return ride.Height() < -9.99f; }, 6), "coming down");
}

TEST_P(Framing, ASpringAndAJumpOffABusRoofKeepTheRiderInThePicture) {
    Straight(8);
    const float spring = ride.Cell(1).CellPosition.z;
    ride.AddBox(Vec3(0, 0.15f, spring), Vec3(1.4f, 0.3f, 1), kSpringLayer, "Spring");
    const float rampEnd = ride.Cell(3).CellPosition.z;
    ride.AddSlope(Vec3(0, 0, rampEnd - 6), 6, 1.2f, 3, kRampLayer, "Ramp");
    ride.AddObstacle(ride.Cell(3), Vec3(0, 0, 14), Vec3(1.3f, 1.7f, 12));
    Start();
    ExpectFramed(WatchUntil([&] { return ride.Z() > rampEnd; }, 8), "off the spring");
    ASSERT_TRUE(ride.Until([&] { return ride.Z() > rampEnd + 12 && ride.Height() > 1.69f; }, 3))
        << "on the roof";
    ride.Swipe(Direction::Up);
    ExpectFramed(WatchUntil([&] { return ride.Height() < 0.001f; }, 3), "jumping off the roof");
}

// At the top speed, as the editor's test run rides it, up rails chained from a low one.
TEST_P(Framing, RailsRisingAtTopSpeedAndAJumpFromTheirTopKeepTheRiderInThePicture) {
    TestRunSettings::IsInTestingMode = true;
    TestRunSettings::TestingSpeed = TestRunSettings::MaxTestingSpeed;
    Straight(6);
    const float rail = ride.Cell(2).CellPosition.z;
    const float low = 0.7f;
    const float high = 2.2f;
    ride.AddBox(Vec3(0, low - 0.025f, rail + 6), Vec3(0.6f, 0.05f, 12), kRailTopLayer, "Grind");
    ride.AddSlope(Vec3(0, low, rail + 12), 16, high - low, 0.6f, kRailTopLayer, "Grind");
    ride.AddBox(Vec3(0, high - 0.025f, rail + 36), Vec3(0.6f, 0.05f, 16), kRailTopLayer, "Grind");
    ride.AddBox(Vec3(0, (low - 0.04f) / 2, rail + 22), Vec3(0.02f, low - 0.04f, 44),
                kRailGuideLayer);
    Start();
    ASSERT_TRUE(Reach(rail - 8));
    ride.Swipe(Direction::Up);
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Grinding; }, 2));
    ExpectFramed(WatchUntil([&] { return ride.Z() > rail + 32; }, 3), "up the rails");
    EXPECT_NEAR(ride.Height(), high, 0.05f);
    ride.Swipe(Direction::Up);
    ExpectFramed(Watch(0.5f), "jumping from their top");
}

TEST_P(Framing, TheBoostHelicopterKeepsTheRiderInThePicture) {
    Straight(20);
    Start();
    GameData::IsSuperBoosting = true;
    GameData::SpawnBoostTiles = true;
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::BoostHelicopter; }, 2));
    float highest = 0;
    Extent seen;
    ride.Watch(10, [&] {
        highest = std::max(highest, ride.Height());
        seen.Take(Now());
    });
    EXPECT_GT(highest, 6);
    ExpectFramed(seen, "carried");
}
