// The rider's particles fire where the run calls for them, each drawn with its picture: the
// sparkle of a taken coin, grind sparks, a lost helmet's smoke, a splash, the multiplier's glow,
// the jetpack's flames and the speed lines down a hill.
#include "core/GameData.h"
#include "engine/render/ParticleSystem.h"
#include "player/HelmetController.h"
#include "player/JetpackController.h"
#include "player/PlayerPowerups.h"
#include "tests/player/RideFixture.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace ride_test;
using Direction = Swipe::SwipeDirection;

namespace {

constexpr Vec3 kBus{1.3f, 1.7f, 10};

// An effect is judged by the live particles in its system. The tests look the system up once the
// ride has started, then ride until its count rises or has fallen back to zero.
class Effects : public ::testing::Test {
protected:
    Effects()
        : ride(60) {}

    void Straight(int cells) {
        for (int i = 0; i < cells; ++i) {
            ride.AddCell();
        }
    }
    // Frames until the system has particles alive; false after `seconds`.
    bool Shows(engine::ParticleSystem* particles, float seconds) {
        // A missing system gives false instead of being dereferenced, so callers can pass on a
        // lookup that may return null.
        return particles && ride.Until([&] { return particles->ParticleCount() > 0; }, seconds);
    }
    // Null when the rider's model carries no jetpack. Shows copes with that, while a test that
    // reads the count directly relies on the jetpack being there.
    engine::ParticleSystem* Flame(bool left) const {
        auto* jetpack = ride.Rider().playerObject->GetComponentInChildren<JetpackController>(true);
        if (!jetpack) {
            return nullptr;
        }
        return left ? jetpack->leftFlame.Get() : jetpack->rightFlame.Get();
    }
    engine::ParticleSystem* SpeedLines() const {
        engine::SceneObject* lines = ride.Rider().m_HillSpeedParticlesObject.Get();
        return lines ? lines->GetComponent<engine::ParticleSystem>() : nullptr;
    }

    Ride ride;
};

} // namespace

TEST_F(Effects, EveryEffectOfTheRiderDrawsItsPicture) {
    Straight(3);
    ride.Start();
    GamePlayer& rider = ride.Rider();
    // The table is filled after the start, and the first splash stands for the whole list. An
    // empty list becomes null, so it fails by name below rather than by reading past the end.
    const std::vector<std::pair<const char*, engine::ParticleSystem*>> effects = {
        {"grind sparks", rider.grindSparkParticles.Get()},
        {"multiplier", rider.multiplierParticles.Get()},
        {"event coin", rider.eventParticleExpensive.Get()},
        {"event coin, cheap", rider.eventParticleCheap.Get()},
        {"coin", rider.coinParticles.Get()},
        {"smoke", rider.smokeParticles.Get()},
        {"splash", rider.splashParticles.empty() ? nullptr : rider.splashParticles[0].Get()},
        {"speed lines", SpeedLines()},
        {"left flame", Flame(true)},
        {"right flame", Flame(false)},
    };
    for (const auto& [name, particles] : effects) {
        ASSERT_NE(particles, nullptr) << name;
        EXPECT_NE(particles->texture, nullptr) << name << " would draw as bare squares";
    }
}

TEST_F(Effects, ATakenCoinSparklesWhereItWas) {
    Straight(4);
    ride.AddCoin(ride.Cell(1), Vec3(0, 0.5f, 0));
    ride.Start();
    engine::ParticleSystem* sparkle = ride.Rider().coinParticles.Get();
    ASSERT_TRUE(Shows(sparkle, 3));
    const Vec3 coin = ride.Cell(1).CellPosition + Vec3(0, 0.5f, 0);
    // Shows stops on the first frame with a live particle, so the position is read before the
    // sparkle has had time to drift away.
    EXPECT_LT(glm::length(sparkle->Particles().front().position - coin), 1.0f);
}

TEST_F(Effects, SparksFlyWhileTheBoardGrindsAndStopAfterIt) {
    Straight(5);
    const float rail = ride.Cell(1).CellPosition.z;
    // The rail's top is at 0.475 + 0.025 = 0.5. The thin guide below it reaches up to 0.47, so it
    // stays under the surface the board rides on. Both start at the cell's centre and run 20
    // units.
    ride.AddBox(Vec3(0, 0.475f, rail + 10), Vec3(0.6f, 0.05f, 20), kRailTopLayer, "Grind");
    ride.AddBox(Vec3(0, 0.235f, rail + 10), Vec3(0.02f, 0.47f, 20), kRailGuideLayer);
    ride.Start();
    ASSERT_TRUE(ride.Until([&] { return ride.Z() >= rail - 4; }, 8));
    ride.Swipe(Direction::Up);
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Grinding; }, 1));
    engine::ParticleSystem* sparks = ride.Rider().grindSparkParticles.Get();
    ASSERT_TRUE(Shows(sparks, 0.5f));
    EXPECT_TRUE(sparks->IsEmitting());
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Running; }, 2));
    // Particles already in the air live on after the board has left the rail, so the count is
    // given a second to reach zero.
    ride.Seconds(1);
    EXPECT_EQ(sparks->ParticleCount(), 0u) << "the sparks died out off the rail";
}

TEST_F(Effects, AHelmetThatTakesAHitGoesUpInSmoke) {
    Straight(4);
    ride.AddObstacle(ride.Cell(1), Vec3(0), kBus);
    ride.Start();
    ride.DoubleTap();
    ASSERT_TRUE(ride.Rider().helmetController && ride.Rider().helmetController->isActive);
    engine::ParticleSystem* smoke = ride.Rider().smokeParticles.Get();
    ASSERT_TRUE(Shows(smoke, 4));
    // The smoke is measured against the rider's present position, which works because the ride
    // stops on the first frame that shows any.
    EXPECT_LT(std::abs(smoke->Particles().front().position.z - ride.Z()), 2.0f) << "at the rider";
    EXPECT_EQ(ride.State(), PlayerState::Running);
}

TEST_F(Effects, WaterSplashesInTheGap) {
    const Vec3 c = ride.AddWaterGap().CellPosition;
    ride.Start();
    engine::ParticleSystem* splash = ride.Rider().splashParticles[0].Get();
    ASSERT_TRUE(Shows(splash, 6));
    // Only the distance along the track is compared, with 6 units either way of the gap's centre
    // allowed.
    EXPECT_LT(std::abs(splash->Particles().front().position.z - c.z), 6.0f);
}

TEST_F(Effects, TheMultiplierGlowsForItsTimeAndTheJetpackFlamesAtEachJump) {
    Straight(8);
    // The two pickups lie ten units apart in one cell, so the glow is seen first and the double
    // jump is gained afterwards, while the multiplier is still new.
    ride.AddPowerUp(ride.Cell(1), PowerUpType::ScoreMultiplier, Vec3(0, 0.5f, -5));
    ride.AddPowerUp(ride.Cell(1), PowerUpType::DoubleJump, Vec3(0, 0.5f, 5));
    ride.Start();
    engine::ParticleSystem* glow = ride.Rider().multiplierParticles.Get();
    ASSERT_TRUE(Shows(glow, 4));
    ASSERT_TRUE(ride.Until([&] { return ride.Rider().playerPowerups->CanDoubleJump; }, 2));
    ride.Swipe(Direction::Up);
    ride.Seconds(0.3f);
    EXPECT_EQ(Flame(true)->ParticleCount(), 0u) << "a plain jump fires no flame";
    // The second swipe comes 0.3 seconds after the first, with the rider still in the air. That
    // makes it the double jump, the one that fires the jetpack.
    ride.Swipe(Direction::Up);
    EXPECT_TRUE(Shows(Flame(true), 0.5f));
    EXPECT_TRUE(Shows(Flame(false), 0.5f));
    ASSERT_TRUE(ride.Until([] { return GameData::ScoreMultiplier() == 1; }, 12));
    // The multiplier is back to 1 here, but the last particles need a moment to die out.
    ride.Seconds(1);
    EXPECT_EQ(glow->ParticleCount(), 0u) << "the glow ended with the multiplier";
}

TEST_F(Effects, SpeedLinesRushPastDownAHill) {
    Straight(2);
    stCell& hill = ride.AddCell(enCellType::Hill_Down, "Hill", NAN);
    // The slope starts 20 units before the cell's centre, is 40 long and drops 10, so it ends
    // level with the straight cells laid at -10 after it.
    ride.AddSlope(hill.CellPosition + Vec3(0, 0, -20), 40, -10, 12, kRoadLayer, "Hill");
    for (int i = 0; i < 3; ++i) {
        ride.AddCell(enCellType::Run, "Straight", -10);
    }
    ride.Start();
    EXPECT_EQ(SpeedLines()->ParticleCount(), 0u);
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::OnHill; }, 8));
    EXPECT_TRUE(Shows(SpeedLines(), 0.5f));
    ASSERT_TRUE(ride.Until([&] { return ride.State() == PlayerState::Running; }, 4));
    ride.Seconds(0.1f);
    // Off the hill the whole object is switched off, so its active state is checked here and not
    // the particle count.
    EXPECT_FALSE(SpeedLines()->object().ActiveInHierarchy());
}
