// The main camera's follow: a one-second move that holds the run, then damped following.
#include "core/GameData.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "run/csSmoothFollow.h"

#include <gtest/gtest.h>

namespace {

// Puts a camera with the follow component and a bare target into the global World, and steps them
// by hand. Frame runs the late update alone, which is where the follow does its work.
class CameraFollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World& world = engine::World::Get();
        camera = &world.Create("Camera");
        target = &world.Create("Target");
        follow = &camera->AddComponent<csSmoothFollow>();
        world.RunStart();
    }
    void TearDown() override {
        // The World outlives the test, so both objects are removed here and cannot reach the next
        // one.
        engine::Destroy(*camera);
        engine::Destroy(*target);
        engine::World::Get().RunDestruction();
    }
    void Frame(double seconds) {
        engine::Time::BeginFrame(seconds);
        engine::World::Get().RunLateUpdate();
    }

    engine::SceneObject* camera = nullptr;
    engine::SceneObject* target = nullptr;
    csSmoothFollow* follow = nullptr;
};

} // namespace

TEST_F(CameraFollowTest, AMoveTakesOneSecondThenTheFollowTakesOver) {
    follow->SetLerp(engine::Vec3(0, 2, -4), engine::Vec3(12.5f, 0, 0));
    EXPECT_TRUE(GameData::InCutscene);
    for (int i = 0; i < 5; ++i) {
        Frame(0.1);
    }
    // Five frames of 0.1 s are half of the one-second move, so the camera is halfway from 0 to -4.
    EXPECT_NEAR(camera->transform().Position().z, -2, 1e-3f);
    EXPECT_TRUE(GameData::InCutscene);
    follow->SetNewTarget(&target->transform());
    // Five more frames complete the second and end the move.
    for (int i = 0; i < 5; ++i) {
        Frame(0.1);
    }
    EXPECT_FALSE(GameData::InCutscene);
    EXPECT_FALSE(follow->lerping);
    // Followed at once in the move's last frame: `height` above, looking down at the target.
    EXPECT_NEAR(camera->transform().Position().y, follow->height, 1e-3f);
}

TEST_F(CameraFollowTest, TheYawTurnsTheShortWayAndTheDistanceIsCapped) {
    // Damping 1 over 0.5 s covers half of the way from 10 to 0.
    EXPECT_NEAR(csSmoothFollow::DampedYaw(10, 0, 1, 0.5f), 5, 1e-4f);
    // From 0 to 350 the short way is -10, and half of it is -5; the long way would give 175.
    EXPECT_NEAR(csSmoothFollow::DampedYaw(0, 350, 1, 0.5f), -5, 1e-4f);
    follow->SetNewTarget(&target->transform());
    target->transform().SetPosition(engine::Vec3(0, 0, 100));
    follow->TargetDistance = 10;
    for (int i = 0; i < 60; ++i) {
        Frame(1.0 / 30);
    }
    // After two seconds of frames the camera is measured back from the target's z of 100 by
    // MaxDistance, although TargetDistance asked for 10.
    EXPECT_NEAR(camera->transform().Position().z, 100 - follow->MaxDistance, 1e-3f);
}
