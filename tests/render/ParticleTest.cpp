// Particle emission and lifetime, without drawing.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Makes a particle system, steps it by hand through Simulate and checks how many particles live
// and where they are. Make creates the object inactive, so that playOnAwake is set before it
// wakes, and Run splits a stretch of time into equal steps. The random seed is fixed before each
// test, and the world and the global quality level are put back after it.
class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override { Random::Seed(7); }
    void TearDown() override {
        World::Get().ClearScene();
        Quality::SetLevel(1);
    }

    static ParticleSystem& Make(bool playOnAwake = false) {
        SceneObject& o = World::Get().Create("Sparks");
        // Set before it wakes, as a template would.
        o.SetActive(false);
        ParticleSystem& p = o.AddComponent<ParticleSystem>();
        p.playOnAwake = playOnAwake;
        o.SetActive(true);
        return p;
    }
    static void Run(ParticleSystem& p, float seconds, float step = 0.05f) {
        // The small slack keeps rounding in the summed steps from adding one step too many.
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            p.Simulate(step);
        }
    }
};

TEST_F(ParticleTest, RateAndBurstsEmitOnTimeEachCycle) {
    ParticleSystem& p = Make();
    p.duration = 1;
    p.rateOverTime = 20;
    p.startLifetime = 10;
    p.bursts = {{0.0f, 5}, {0.5f, 10}};
    p.Play();
    EXPECT_EQ(p.ParticleCount(), 5u) << "a burst at 0 goes out on Play";
    Run(p, 0.5f);
    // 5 from the start, 20 x 0.5 = 10 by rate, and the burst of 10 at 0.5.
    EXPECT_EQ(p.ParticleCount(), 5u + 10u + 10u);
    Run(p, 0.5f);
    // 20 by rate over the full second, plus the first burst of the next cycle. Lifetimes of 10
    // mean that none has died yet.
    EXPECT_EQ(p.ParticleCount(), 5u + 10u + 20u + 5u) << "the next cycle bursts again";
}

TEST_F(ParticleTest, OnceSystemsStopAfterTheirLastParticleDies) {
    ParticleSystem& p = Make();
    p.looping = false;
    p.duration = 0.5f;
    p.rateOverTime = 0;
    p.bursts = {{0.0f, 8}};
    // The longest life is 0.8, so at 1.0, after both runs, the last particle must be gone.
    p.startLifetime = FloatRange(0.2f, 0.8f);
    p.Play();
    Run(p, 0.6f);
    EXPECT_FALSE(p.IsEmitting());
    EXPECT_TRUE(p.IsPlaying() || p.ParticleCount() == 0);
    Run(p, 0.4f);
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(ParticleTest, LimitsDensityPauseAndStop) {
    ParticleSystem& p = Make();
    p.maxParticles = 30;
    p.rateOverTime = 1000;
    p.startLifetime = 5;
    p.Play();
    Run(p, 1);
    EXPECT_EQ(p.ParticleCount(), 30u);
    p.Clear();
    p.maxParticles = 10000;
    Quality::SetLevel(0); // "Poor" halves what systems emit by themselves
    Run(p, 1);
    // 1000 a second, halved, over one second.
    EXPECT_NEAR(static_cast<double>(p.ParticleCount()), 500.0, 5.0);
    p.Pause();
    const auto before = p.Particles().front().age;
    Run(p, 1);
    EXPECT_EQ(p.Particles().front().age, before);
    p.Stop(true);
    EXPECT_EQ(p.ParticleCount(), 0u);
    EXPECT_FALSE(p.IsPlaying());
}

TEST_F(ParticleTest, GravityAndOverLifetimeShapeTheParticles) {
    ParticleSystem& p = Make();
    p.shape = ParticleShape::Box;
    // A box without size and a start speed of 0 leave gravity as the only thing that moves the
    // particle.
    p.boxSize = Vec3(0);
    p.startSpeed = 0;
    p.gravity = {0, -10, 0};
    p.startLifetime = 2;
    p.rateOverTime = 0;
    p.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    p.Play();
    p.Emit(1);
    Run(p, 1.0f, 0.01f);
    ASSERT_EQ(p.ParticleCount(), 1u);
    // Falling for 1 second gives 10 x 1 / 2 = 5. The fine step of 0.01 keeps the integration error
    // inside the tolerance.
    EXPECT_NEAR(p.Particles()[0].position.y, -5.0f, 0.1f);
    // Half way through its life the quad is half the size.
    ASSERT_EQ(p.mesh->weights.size(), 4u);
    EXPECT_NEAR(p.mesh->weights[0].x, 0.25f, 0.01f);
}

TEST_F(ParticleTest, CopiesHaveTheirOwnParticles) {
    ParticleSystem& p = Make(true);
    p.rateOverTime = 0;
    p.Emit(3);
    p.Simulate(0);
    SceneObject& copy = Instantiate(p.object());
    auto* other = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->ParticleCount(), 0u);
    // Each system needs its own mesh, since it holds the quads of that system's particles.
    EXPECT_NE(other->mesh, p.mesh);
}

} // namespace
