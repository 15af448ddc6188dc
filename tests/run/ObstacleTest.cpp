// Obstacles stand at their first node, show within 200, move along their nodes, and answer the
// point test with themselves, so that the rider reaches their own sounds and death clip.
#include "RunFixture.h"
#include "engine/scene/Time.h"
#include "run/ObstacleOverride.h"
#include "run/SmashObstacle.h"
#include "run/TRObstacle.h"

using namespace run_test;
using Wrap = TRObstacleDefinition::WrapMode;

namespace {

// Sets up a single north-facing cell at z 100 as the controller's whole track. Obstacles are made
// from pooled models and entered in the cell's list, which is how the cell's update and the
// controller's point test reach them.
class ObstacleTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        cell = stCell::Make(engine::Vec3(0, 0, 100), enCellDir::North, enCellType::Run, nullptr);
        controller->cells = {cell};
    }

    // The distance is how near the rider must be for the nodes to be travelled; 0 keeps an
    // obstacle still even with the rider at the cell.
    std::shared_ptr<TRObstacle> Place(std::vector<engine::Vec3> nodes, Wrap wrap, float speed,
                                      float distance = 100) {
        auto definition = std::make_shared<TRObstacleDefinition>();
        definition->PositionNodes = std::move(nodes);
        definition->NodeWrapMode = wrap;
        definition->MovementSpeed = speed;
        definition->MovementActivationDistance = distance;
        auto obstacle = TRObstacle::Make(PoolingManager::Create(bus), definition, cell);
        cell->m_ObstacleList.push_back(obstacle);
        return obstacle;
    }

    // Frames of the given length; the offset from the cell after each.
    std::vector<engine::Vec3> Step(TRObstacle& obstacle, int frames, double seconds = 0.1) {
        std::vector<engine::Vec3> path;
        for (int i = 0; i < frames; ++i) {
            // The frame's length has to be set before the update that uses it. With the default
            // 0.1 seconds, a speed of 10 makes one unit a frame.
            engine::Time::BeginFrame(seconds);
            obstacle.OnUpdate();
            path.push_back(obstacle.m_AnimationPosition);
        }
        return path;
    }

    std::shared_ptr<stCell> cell;
};

} // namespace

TEST_F(ObstacleTest, ShowsOnlyWithin200) {
    const auto obstacle = Place({engine::Vec3(0)}, Wrap::Once, 0);
    // A new obstacle starts hidden; only an update can show it.
    EXPECT_FALSE(obstacle->gameObject()->ActiveSelf());
    // The cell is at z 100, so the rider is exactly 200 away and the obstacle stays hidden: the
    // limit itself is outside. At -99.9 the distance is 199.9 and it shows.
    GameData::PlayerPosition = engine::Vec3(0, 0, -100);
    obstacle->OnUpdate();
    EXPECT_FALSE(obstacle->gameObject()->ActiveSelf());
    GameData::PlayerPosition = engine::Vec3(0, 0, -99.9f);
    obstacle->OnUpdate();
    EXPECT_TRUE(obstacle->gameObject()->ActiveSelf());
}

TEST_F(ObstacleTest, NodesAreTravelledAsTheirWrapModeSays) {
    // Puts the rider at the cell, within the default reach of 100, so that only the case with
    // reach 0 is held back by distance.
    GameData::PlayerPosition = cell->CellPosition;
    GameData::PlayerRunSpeed = 0.5f;
    const engine::Vec3 a(0, 0, 0);
    const engine::Vec3 b(0, 0, 1);
    const engine::Vec3 c(0, 0, 2);
    // Once: at run speed 0.5 a speed of 10 covers half a unit a frame, and stops on the last node.
    EXPECT_EQ(Step(*Place({a, b}, Wrap::Once, 10), 4),
              (std::vector{engine::Vec3(0, 0, 0.5f), b, b, b}));
    // Loop and ping-pong ignore the run speed: one unit a frame, node to node.
    EXPECT_EQ(Step(*Place({a, b}, Wrap::Loop, 10), 4), (std::vector{b, a, b, a}));
    // The end nodes are not repeated at the turn: after c at z 2 comes b at 1, then a at 0, then b
    // again.
    EXPECT_EQ(Step(*Place({a, b, c}, Wrap::PingPong, 10), 6), (std::vector{b, c, b, a, b, c}));
    // Out of reach, or stopped, nothing moves.
    EXPECT_EQ(Step(*Place({a, b}, Wrap::Loop, 10, 0), 2), (std::vector{a, a}));
    // This one is within reach and would move, so only StopMovement can be holding it at its first
    // node.
    const auto stopped = Place({a, b}, Wrap::Loop, 10);
    stopped->StopMovement();
    EXPECT_EQ(Step(*stopped, 2), (std::vector{a, a}));
}

TEST_F(ObstacleTest, AnEastCellTurnsTheNodes) {
    // The direction must be set before the obstacle is made, because its first node is turned at
    // that point; no update runs in this test.
    cell->CellDirection = enCellDir::East;
    const auto obstacle = Place({engine::Vec3(1, 0, 2)}, Wrap::Once, 0);
    // East takes x from the node's z and z from its negated x, so (1, 0, 2) becomes (2, 0, -1).
    // The rotation below gains 90 degrees about y, from 10 to 100.
    EXPECT_EQ(obstacle->m_AnimationPosition, engine::Vec3(2, 0, -1));
    EXPECT_EQ(obstacle->RotReOrient(engine::Vec3(0, 10, 0)), engine::Vec3(0, 100, 0));
}

TEST_F(ObstacleTest, AWrapModeErrorEndsOnlyThatObstaclesStep) {
    LogCapture log;
    GameData::PlayerPosition = cell->CellPosition;
    // ClampForever can be set but has no way of moving the obstacle. This one is entered first, so
    // the sound obstacle comes after it in the cell's list.
    Place({engine::Vec3(0), engine::Vec3(0, 0, 5)}, Wrap::ClampForever, 10);
    const auto sound = Place({engine::Vec3(0), engine::Vec3(0, 0, 5)}, Wrap::Loop, 10);
    for (int i = 0; i < 3; ++i) {
        engine::Time::BeginFrame(0.1);
        cell->OnUpdate();
    }
    // Three frames of one unit each: the neighbour did not lose a step to the error.
    EXPECT_EQ(sound->m_AnimationPosition, engine::Vec3(0, 0, 3));
    // One message for three frames: the faulty obstacle must not report again on every update.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.ErrorHas("Wrap mode not set correctly for obstacle (Bus"));
}

TEST_F(ObstacleTest, ThePointTestHandsBackTheObstacleItself) {
    // The components go on the template before a model is created from it, so that the pooled
    // model has them too.
    engine::SceneObject& root = *bus;
    auto& asked = root.AddComponent<ObstacleOverride>();
    asked.DefaultAnimationToPlay = TRObstacleDefinition::AnimationType::HIT_LARGE;
    root.AddComponent<SmashObstacle>();
    auto definition = std::make_shared<TRObstacleDefinition>();
    definition->PositionNodes = {engine::Vec3(0)};
    // The definition asks for a sound but no animation, so the override must combine this sound
    // with the animation set as the template's default.
    definition->hitSoundToPlay = TRObstacleDefinition::HitSound::HIT_BUS;
    auto obstacle = TRObstacle::Make(PoolingManager::Create(bus), definition, cell);
    cell->m_ObstacleList.push_back(obstacle);
    // No update runs here to show the model, so it is switched on by hand before the point test.
    obstacle->gameObject()->SetActive(true);

    EXPECT_EQ(controller->CheckIfCollides(cell->CellPosition + engine::Vec3(0, 1, 0)), obstacle);
    EXPECT_EQ(controller->CheckIfCollides(cell->CellPosition + engine::Vec3(3, 1, 0)), nullptr);
    ASSERT_NE(obstacle->Smash(), nullptr);
    ASSERT_NE(obstacle->Override(), nullptr);
    EXPECT_EQ(obstacle->Override()->animationToPlay,
              TRObstacleDefinition::AnimationType::HIT_LARGE);
    EXPECT_EQ(obstacle->Override()->hitSoundToPlay, TRObstacleDefinition::HitSound::HIT_BUS);
    // The search starts from a child of the model and must still lead to the obstacle that owns
    // it.
    const engine::Transform& box = obstacle->gameObject()->transform().Child(0);
    EXPECT_EQ(controller->FindObstacle(box), obstacle);

    // A reused model gets the template's defaults back, not the last obstacle's wishes.
    obstacle->Release();
    // Names no sound, so the HIT_BUS of the previous user would show if the reused model kept it.
    auto plain = std::make_shared<TRObstacleDefinition>();
    plain->PositionNodes = {engine::Vec3(0)};
    const auto again = TRObstacle::Make(PoolingManager::Create(bus), plain, cell);
    EXPECT_EQ(again->Override()->hitSoundToPlay, TRObstacleDefinition::HitSound::DEFAULT);
}

TEST_F(ObstacleTest, ThePointTestIgnoresEveryLayerButTheFirst) {
    auto definition = std::make_shared<TRObstacleDefinition>();
    definition->PositionNodes = {engine::Vec3(0)};
    const auto pipe = TRObstacle::Make(
        PoolingManager::Create(controller->Obstacles.SceneryPipe.Get()), definition, cell);
    cell->m_ObstacleList.push_back(pipe);
    // Switched on by hand, so the null below cannot be put down to a hidden model.
    pipe->gameObject()->SetActive(true);
    EXPECT_EQ(controller->CheckIfCollides(cell->CellPosition + engine::Vec3(0, 1, 0)), nullptr);
}

// A model smashed in a crash loses its colliders; the next obstacle to use it from the pool must
// stand whole, or a spring would no longer throw and a bus could be ridden through.
TEST_F(ObstacleTest, AModelSmashedEarlierStandsWholeWhenUsedAgain) {
    engine::SceneObject& root = *bus;
    std::vector<engine::Ref<engine::BoxCollider>> boxes;
    for (engine::BoxCollider* box : root.GetComponentsInChildren<engine::BoxCollider>(true)) {
        boxes.emplace_back(box);
    }
    // Without a box the helper below returns false, and the check that a crash switches the
    // colliders off would pass without testing anything.
    ASSERT_FALSE(boxes.empty());
    root.AddComponent<SmashObstacle>().OnStart(std::move(boxes));
    auto definition = std::make_shared<TRObstacleDefinition>();
    definition->PositionNodes = {engine::Vec3(0)};
    // Looks at the first box found, inactive objects included, because the models here are never
    // updated and so stay hidden.
    const auto enabled = [](const TRObstacle& obstacle) {
        const auto* box = obstacle.gameObject()->GetComponentInChildren<engine::BoxCollider>(true);
        return box && box->Enabled();
    };

    auto first = TRObstacle::Make(PoolingManager::Create(bus), definition, cell);
    // Kept only to compare addresses; the model goes back to the pool and outlives the obstacle
    // that used it.
    const engine::SceneObject* model = first->gameObject();
    first->Smash()->OnHit(true);
    ASSERT_FALSE(enabled(*first)) << "a crash switches the model's colliders off";
    first->Release();
    first.reset();

    const auto again = TRObstacle::Make(PoolingManager::Create(bus), definition, cell);
    // If the pool gave out another model, its enabled boxes would say nothing about the smashed
    // one.
    ASSERT_EQ(again->gameObject(), model) << "the pool hands the same model back";
    EXPECT_TRUE(enabled(*again));
    // The hit mark has to be cleared along with the colliders, or the new obstacle would count as
    // already smashed.
    EXPECT_FALSE(again->Smash()->beenHit);
}
