// The trash dumper's run over the real models: it waits for the rider, drives its path node by
// node, throws trash that lands with dust, and leaves its trash behind until it is released.
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "run/legacy/TRTrashDumperManager.h"
#include "run/legacy/TrashObstacle.h"

#include <gtest/gtest.h>

namespace {

// Builds a small scene with a pool, a dumper and a dust emitter, then steps the dumper through
// frames of 0.1 s and checks its path, its wait, its throws and its end. The tests drive it
// through the static calls of TRTrashDumperManager and read the results from the component, so
// SetUp must have made that component before CreateDumper is called. They steer the run by writing
// PlayerRunSpeed and PlayerCurrentCell in GameData. Those are global, so SetUp sets both again for
// each test.
constexpr float kFrame = 0.1f;

class DumperTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot("Assets/Resources");
        engine::World& world = engine::World::Get();
        scene = &world.Create("Scene");
        world.Create("Pool", &scene->transform()).AddComponent<PoolingManager>();
        dumper = &world.Create("Dumper", &scene->transform()).AddComponent<TRTrashDumperManager>();
        dumper->VehicleTemplate = engine::Model::Load("Obstacles/TrashDumper");
        dumper->TrashTemplates = {engine::Model::Load("Obstacles/TrashBag"),
                                  engine::Model::Load("Obstacles/TrashCan")};
        auto& dust =
            world.Create("Dust", &scene->transform()).AddComponent<engine::ParticleSystem>();
        // With no emission over time, the particles that the landing test counts come only from
        // trash hitting the ground.
        dust.rateOverTime = 0;
        dust.Stop(true);
        dumper->DustParticles = &dust;
        start = stCell::Make(engine::Vec3(0), enCellDir::North, enCellType::Run, nullptr);
        // One cell length, 39.99, behind the start cell. The rider begins here, so the dumper
        // stays in its waiting state until a test moves PlayerCurrentCell on to start.
        before =
            stCell::Make(engine::Vec3(0, 0, -39.99f), enCellDir::North, enCellType::Run, nullptr);
        GameData::PlayerRunSpeed = 0.5f;
        GameData::PlayerCurrentCell = before;
    }

    void TearDown() override {
        // The static side is released while its component still exists, and the global cell
        // reference is dropped so that no cell outlives its test. RunDestruction then carries out
        // the Destroy before the next SetUp builds a new scene.
        TRTrashDumperManager::Release();
        GameData::PlayerCurrentCell.reset();
        engine::Destroy(*scene);
        engine::World::Get().RunDestruction();
    }

    // Plays one frame. The time step is set first because the later stages depend on it, then come
    // the dumper's static update, the components' updates and last the routines waiting for the
    // next frame.
    static void Frame() {
        engine::Time::BeginFrame(kFrame);
        TRTrashDumperManager::OnUpdate();
        engine::World::Get().RunUpdate();
        engine::RoutineScheduler::Get().ResumeFrameRoutines();
    }

    // Needs a started dumper, since the vehicle is dereferenced without a check.
    engine::Vec3 VehiclePosition() const { return dumper->Vehicle()->transform()->Position(); }

    engine::SceneObject* scene = nullptr;
    TRTrashDumperManager* dumper = nullptr;
    std::shared_ptr<stCell> start;
    std::shared_ptr<stCell> before;
};

TEST_F(DumperTest, PathTurnsOffToTheRightAfterFourCells) {
    TRTrashDumperManager::CreateDumper(start);
    ASSERT_TRUE(dumper->IsRunning());
    const auto& nodes = *dumper->PositionNodes;
    // Nodes 1 to 3 are whole cells: 3 x 39.99 = 119.97. Node 5 is at 4 x 39.99 = 159.96, and node
    // 4 lies a seventh of a cell, about 5.713, short of it. Sideways the path moves a tenth of a
    // cell, 3.999, and then one full cell more, to 43.989.
    const float along[] = {0, 39.99f, 79.98f, 119.97f, 154.2471f, 159.96f, 159.96f};
    const float across[] = {0, 0, 0, 0, 0, 3.999f, 43.989f};
    for (size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(nodes[i].z, along[i], 1e-3f) << i;
        EXPECT_NEAR(nodes[i].x, across[i], 1e-3f) << i;
    }
    EXPECT_FLOAT_EQ((*dumper->RotationNodes)[6].y, 120);

    // Facing east the road runs along +x and the turn goes to -z, at road height.
    const auto east =
        stCell::Make(engine::Vec3(0, 2, 0), enCellDir::East, enCellType::Run, nullptr);
    TRTrashDumperManager::CreateDumper(east);
    // The path is fetched again after the second CreateDumper instead of being read through the
    // earlier reference.
    const auto& turned = *dumper->PositionNodes;
    EXPECT_NEAR(turned[1].x, 39.99f, 1e-3f);
    // A quarter turn clockwise takes north's +x to -z, so 43.989 across becomes -43.989, and the
    // last yaw grows from 120 to 120 + 90 = 210.
    EXPECT_NEAR(turned[6].z, -43.989f, 1e-3f);
    EXPECT_FLOAT_EQ(turned[6].y, 2);
    EXPECT_FLOAT_EQ((*dumper->RotationNodes)[6].y, 210);
}

TEST_F(DumperTest, WaitsUntilTheRiderReachesTheStartCell) {
    TRTrashDumperManager::CreateDumper(start);
    for (int i = 0; i < 5; ++i) {
        Frame();
    }
    EXPECT_FALSE(dumper->m_HasHitPlayerCell);
    EXPECT_EQ(VehiclePosition(), engine::Vec3(0));
    EXPECT_TRUE(dumper->Thrown()->empty());

    // Entering the start cell is the only thing that changes here. A single frame is then enough
    // for the dumper to notice the rider, move 0.5 x 6.6 x 0.1 = 0.33 and throw its first item.
    GameData::PlayerCurrentCell = start;
    Frame();
    EXPECT_TRUE(dumper->m_HasHitPlayerCell);
    EXPECT_NEAR(VehiclePosition().z, 0.5f * 6.6f * kFrame, 1e-4f);
    EXPECT_EQ(dumper->Thrown()->size(), 1u);
}

TEST_F(DumperTest, StandingStillItKeepsThrowing) {
    GameData::PlayerRunSpeed = 0;
    GameData::PlayerCurrentCell = start;
    TRTrashDumperManager::CreateDumper(start);
    for (int i = 0; i < 50; ++i) { // five seconds: a throw every 0.25 to 1 s
        Frame();
    }
    EXPECT_EQ(VehiclePosition(), engine::Vec3(0));
    // With the longest gap of 1 s, five seconds give at least 5 throws. With the shortest, 0.25 s,
    // they give 20, plus the one thrown in the very first frame.
    EXPECT_GE(dumper->Thrown()->size(), 5u);
    EXPECT_LE(dumper->Thrown()->size(), 21u);
}

TEST_F(DumperTest, ThrownTrashLandsOnceWithDustAndLiesStill) {
    GameData::PlayerRunSpeed = 0;
    GameData::PlayerCurrentCell = start;
    TRTrashDumperManager::CreateDumper(start);
    Frame();
    // The reference is to the item behind the list's pointer, so it stays good when later throws
    // make the list grow.
    TRTrashDumperManager::TrashObstacle& item = *dumper->Thrown()->front();
    // A fixed speed and a flight time of zero make the landing predictable: still in the air after
    // 0.4 s, down by 0.6 s.
    item.Speed = 2;
    item.time = 0;
    for (int i = 0; i < 4; ++i) {
        Frame();
    }
    EXPECT_FALSE(item.Landed());
    EXPECT_EQ(dumper->DustParticles->ParticleCount(), 0u);
    Frame();
    Frame();
    ASSERT_TRUE(item.Landed());
    const size_t puffed = dumper->DustParticles->ParticleCount();
    // Exactly one puff's worth, although more than one frame may have passed since the landing, so
    // an item raises its dust once.
    EXPECT_EQ(puffed, static_cast<size_t>(TRTrashDumperManager::TrashObstacle::DustCount));
    const engine::Vec3 resting = item.ObstacleMesh->transform()->Position();
    Frame();
    EXPECT_EQ(item.ObstacleMesh->transform()->Position(), resting);
}

TEST_F(DumperTest, EndsTheFrameAfterItsLastNodeAndTakesItsTrash) {
    GameData::PlayerRunSpeed = 100; // a node a frame
    GameData::PlayerCurrentCell = start;
    TRTrashDumperManager::CreateDumper(start);
    std::vector<engine::SceneObject*> trash;
    for (int node = 1; node <= 6; ++node) {
        // A step could cover 100 x 6.6 x 0.1 = 66, more than the longest gap of 39.99, yet the
        // vehicle stands exactly on the node after each frame: what is left of a step is not
        // carried past a node. m_CurrentNode is the node being headed for, so it reads 2 after the
        // first frame and 7 after the last.
        Frame();
        EXPECT_EQ(dumper->m_CurrentNode, node + 1);
        EXPECT_EQ(VehiclePosition(), (*dumper->PositionNodes)[static_cast<size_t>(node)]);
    }
    // Thrown() gives null once the run has ended, so the scene objects are gathered while the list
    // can still be read.
    for (const auto& item : *dumper->Thrown()) {
        trash.push_back(item->ObstacleMesh->gameObject());
    }
    ASSERT_FALSE(trash.empty());
    Frame();
    EXPECT_FALSE(dumper->IsRunning());
    EXPECT_EQ(dumper->Thrown(), nullptr);
    EXPECT_EQ(dumper->m_CurrentNode, 1);
    for (engine::SceneObject* object : trash) {
        EXPECT_FALSE(object->ActiveSelf());
    }
}

TEST_F(DumperTest, WithoutItsModelsNothingStarts) {
    // The vehicle's model is still set, so an empty trash list alone is enough to keep the run
    // from starting.
    dumper->TrashTemplates.clear();
    TRTrashDumperManager::CreateDumper(start);
    EXPECT_FALSE(dumper->IsRunning());
}

} // namespace
