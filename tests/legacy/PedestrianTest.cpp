// Pedestrians placed in a cell, shrinking away once knocked, and kept for reuse.
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "run/legacy/ChavManager.h"

#include <gtest/gtest.h>

namespace {

// Places pedestrians in cells through ChavManager and follows them through being smashed,
// shrinking, and being put aside for reuse. The manager moves them between two lists, Chavs in
// play and InactiveChavs kept, and the ChavActive flag decides which one applies at its update.
// SetUp makes a new manager with one model and a shadow, and zeroes the global spawn counters that
// the tests compare. Some tests call a pedestrian's own update steps directly, so that the time
// step is exact.
class PedestrianTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot("Assets/Resources");
        engine::World& world = engine::World::Get();
        scene = &world.Create("Scene");
        world.Create("Pool", &scene->transform()).AddComponent<PoolingManager>();
        manager = &world.Create("Walkers", &scene->transform()).AddComponent<ChavManager>();
        manager->ChavTemplates = {engine::Model::Load("Obstacles/Pedestrian1")};
        manager->ShadowTemplate = engine::Model::Load("Obstacles/PedestrianShadow");
        GameData::ChavsSpawned = 0;
        GameData::ChavsAboutToSpawn = 0;
    }

    void TearDown() override {
        engine::Destroy(*scene);
        engine::World::Get().RunDestruction();
    }

    engine::SceneObject* scene = nullptr;
    ChavManager* manager = nullptr;
};

TEST_F(PedestrianTest, SpotsRunAlongTheCellInItsDirection) {
    struct Case {
        enCellDir direction;
        int slot;
        float along;
        float yaw;
    };
    // Slots are a fifth of a cell apart, 39.99 / 5 = 7.998, starting half a cell back at -19.995.
    // Slot 4 is therefore at -19.995 + 4 x 7.998 = 11.997, and slot 2 at -3.999. South's slot 1 is
    // still negative on z; its direction shows in the yaw of 180.
    const Case cases[] = {{enCellDir::North, 0, -19.995f, 0},
                          {enCellDir::North, 4, 11.997f, 0},
                          {enCellDir::East, 2, -3.999f, 90},
                          {enCellDir::South, 1, -11.997f, 180}};
    for (const Case& c : cases) {
        const auto cell = stCell::Make(engine::Vec3(0), c.direction, enCellType::Run, nullptr);
        Chav* chav = manager->AddChav(*cell, c.slot);
        ASSERT_NE(chav, nullptr);
        const engine::Vec3 p = chav->Position();
        // An east cell runs along x, the north and south ones along z.
        EXPECT_NEAR(c.direction == enCellDir::East ? p.x : p.z, c.along, 1e-4f);
        EXPECT_NEAR(chav->transform().EulerAngles().y, c.yaw, 1e-3f);
        EXPECT_TRUE(chav->ChavActive);
    }
    EXPECT_EQ(GameData::ChavsSpawned, 4);
    // Giving a slot leaves this counter at zero. A call without one, as in the reuse test, raises
    // it to 1.
    EXPECT_EQ(GameData::ChavsAboutToSpawn, 0);
}

TEST_F(PedestrianTest, ShrinksAwayAfterNineTenthsOfASecond) {
    const auto cell = stCell::Make(engine::Vec3(0), enCellDir::North, enCellType::Run, nullptr);
    Chav& chav = *manager->AddChav(*cell, 2);
    // The scale falls by the time passed: after eight steps of 0.1 s it is 1 - 0.8 = 0.2 and the
    // pedestrian is still active. The ninth step brings it to about 0.1, where
    // SetInactiveAfterSmash takes effect. The size must be updated first, since the second call
    // goes by its result.
    for (int i = 0; i < 8; ++i) {
        chav.UpdateSmashedSize(0.1f);
        chav.SetInactiveAfterSmash();
    }
    EXPECT_TRUE(chav.ChavActive);
    EXPECT_NEAR(chav.transform().LocalScale().x, 0.2f, 1e-4f);
    chav.UpdateSmashedSize(0.1f);
    chav.SetInactiveAfterSmash();
    EXPECT_FALSE(chav.ChavActive);
}

TEST_F(PedestrianTest, KnockedOutOfPlayIsKeptAndReused) {
    const auto cell = stCell::Make(engine::Vec3(0), enCellDir::North, enCellType::Run, nullptr);
    Chav* first = manager->AddChav(*cell);
    EXPECT_EQ(GameData::ChavsAboutToSpawn, 1);
    // Clearing the flag by hand stands for a finished smash; the manager's next update moves the
    // pedestrian to the kept list.
    first->ChavActive = false;
    engine::Time::BeginFrame(0.016f);
    manager->OnUpdate();
    EXPECT_TRUE(manager->Chavs.empty());
    ASSERT_EQ(manager->InactiveChavs.size(), 1u);
    // The very same object comes back, and it leaves the kept list as it does.
    EXPECT_EQ(manager->AddChav(*cell, 0), first);
    EXPECT_TRUE(manager->InactiveChavs.empty());
    // Despite its name, DestroyAll puts the pedestrian in play back on the kept list, switched
    // off, so the pointer in first is still usable.
    manager->DestroyAll();
    EXPECT_EQ(manager->InactiveChavs.size(), 1u);
    EXPECT_FALSE(first->ChavActive);
}

TEST_F(PedestrianTest, FliesAlongTheTrackWhenSmashed) {
    GameData::PlayerRunSpeed = 1;
    const auto cell = stCell::Make(engine::Vec3(0), enCellDir::West, enCellType::Run, nullptr);
    Chav& chav = *manager->AddChav(*cell, 2);
    const engine::Vec3 before = chav.Position();
    chav.UpdateSmashedPosition(0.5f);
    EXPECT_NEAR(chav.Position().x, before.x - 4.0f, 1e-4f); // (1 + 7) x 0.5 towards -x
    // The upward speed drops from 2 to 1 in this half second before it is applied, so the rise is
    // 0.5 x 1 = 0.5 and not 1.
    EXPECT_NEAR(chav.Position().y, 0.5f * (2 - 1), 1e-4f);
    EXPECT_NEAR(chav.SmashYSpeed, 1, 1e-5f);
}

} // namespace
