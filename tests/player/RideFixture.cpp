/*
 * Builds a small world with a rider on a straight road of test-made cells, and moves it on frame
 * by frame. A test adds cells, then places obstacles, pickups and coins in them by offsets from
 * the cell's position, and calls Start. After that the game advances only through Frame, which the
 * timed waits and the finished gestures all use. Cells are held both here and in the run
 * controller's list, which a small component updates in place of the disabled controller. Gestures
 * are queued first and fed to the touch input as frames pass.
 */
#include "tests/player/RideFixture.h"

#include "app/RiderSetup.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "engine/physics/Collider.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "player/PowerUpObject.h"
#include "progression/BMXCharaceBikeManager.h"
#include "run/GameCoinManager.h"
#include "run/ObstacleOverride.h"
#include "run/QLTile.h"
#include "run/SmashObstacle.h"
#include "run/csSmoothFollow.h"
#include "run/csTottergo.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ride_test {

namespace {

constexpr int kSurferDude = 2;
constexpr int kCoinPool = 60;
constexpr float kRoadWidth = 12;
constexpr float kRoadLength = 40;
constexpr float kSwipePixels = 120;

// The run controller's playing pass, without the cell stream: the cells are the test's.
class RunStep : public engine::Component {
protected:
    // Does nothing outside the Playing state, so the rider and the cells stand still until Start
    // sets it.
    void Update() override {
        if (GameData::GameState != GameState::Playing) {
            return;
        }
        csTottergo* controller = csTottergo::Instance.Get();
        if (GameCoinManager* pool = GameCoinManager::GetInstance()) {
            // Coins go first, then the rider, then the cells, so what a cell reads from the rider
            // is from this same frame.
            pool->OnUpdate();
        }
        if (GamePlayer* rider = GamePlayer::gamePlayer.Get()) {
            rider->OnUpdate();
        }
        // Goes by index and reads the size anew on each turn, because a cell's update may change
        // the list and would leave a range loop with dead iterators.
        for (size_t i = 0; controller && i < controller->cells.size(); ++i) {
            controller->cells[i]->OnUpdate();
        }
    }
};

// A switched-off object that serves as a model for the pooling manager. Being inactive, it takes
// no part in the ride itself.
engine::SceneObject& Template(const char* name) {
    engine::SceneObject& object = engine::World::Get().Create(name);
    object.SetActive(false);
    return object;
}

} // namespace

// The order matters: the player's choices are stored before the rider is set up, the pool exists
// before anything is drawn from it, and the coin manager is made before the controller that is
// given it.
Ride::Ride(int fps)
    : fps_(fps) {
    PlayerData::SetCompletedTutorial(true);
    PlayerData::SetCharacterSelected(kSurferDude);
    engine::World& world = engine::World::Get();
    engine::SceneObject& camera = world.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<csSmoothFollow>();
    world.Create("Pool").AddComponent<PoolingManager>();
    world.Create("Catalogue").AddComponent<BMXCharaceBikeManager>();
    GameCoinManager& coins = world.Create("Coins").AddComponent<GameCoinManager>();
    coins.CreateCoins(kCoinPool);
    csTottergo& controller = world.Create("Controller").AddComponent<csTottergo>();
    controller.SetEnabled(false); // its start-up reads the shipped level data
    controller.CoinManager = coins;
    curbstorm::RiderSetup::Add(controller);
    // Needed because the controller is disabled above and so does not run its own updates.
    world.Create("RunStep").AddComponent<RunStep>();
    obstacleRoot_ = &Template("Obstacles");
    Frame(); // the first frame: the rider takes its camera and subscribes to the gestures
}

stCell& Ride::AddWaterGap() {
    AddCell();
    // NAN leaves this cell without the usual road, and the boxes below take its place.
    stCell& bridge = AddCell(enCellType::Broken_Bridge, "Broken bridge", NAN);
    AddCell();
    const Vec3 c = bridge.CellPosition;
    // The road runs from -20 to -10 and again from 10 to 20, with its top at 0. The water lies
    // between -4.5 and 4.5 with its top at -0.2, and on both sides of it there are 5.5 units with
    // no ground at all. The rider has 20 units to cross.
    AddBox(c + Vec3(0, -0.5f, -15), Vec3(12, 1, 10), kRoadLayer);
    AddBox(c + Vec3(0, -0.7f, 0), Vec3(12, 1, 9), kRoadLayer, "Water");
    AddBox(c + Vec3(0, -0.5f, 15), Vec3(12, 1, 10), kRoadLayer);
    return bridge;
}

stCell& Ride::AddCell(enCellType type, const std::string& tileName, float roadHeight) {
    const std::shared_ptr<stCell> previous = cells_.empty() ? nullptr : cells_.back();
    // The position follows from the number of cells so far, so the third cell lies at twice kCell
    // and no gaps can arise.
    const Vec3 at(0, 0, kCell * static_cast<float>(cells_.size()));
    std::shared_ptr<stCell> cell = stCell::Make(at, enCellDir::North, type, previous);
    auto tile = std::make_shared<QLTile>();
    tile->Name = tileName;
    tile->Type = type;
    cell->TileDefinition = tile;
    if (previous) {
        // The link is set both ways, so the row can be followed forwards and backwards.
        previous->NeighbourN = cell;
        cell->NeighbourS = previous;
    }
    // Only isnan can tell this case, as NAN is unequal even to itself. The box is one unit thick
    // and centred half a unit below `roadHeight`, which puts its top exactly there.
    if (!std::isnan(roadHeight)) {
        AddBox(at + Vec3(0, roadHeight - 0.5f, 0), Vec3(kRoadWidth, 1, kRoadLength), kRoadLayer);
    }
    // The ride's own list keeps the cell alive, so the returned reference holds even if the
    // controller drops the cell from its list.
    cells_.push_back(cell);
    csTottergo::Instance->cells.push_back(cell);
    return *cell;
}

// The place, the rotation and `parentTag` go to an outer object, the layer, `tag` and collider to
// a child. What comes back is the child, so moving it does not move the whole piece.
engine::SceneObject& Ride::AddBox(const Vec3& center, const Vec3& size, int layer,
                                  const std::string& tag, const std::string& parentTag,
                                  const engine::Quat& rotation) {
    engine::World& world = engine::World::Get();
    engine::SceneObject& parent = world.Create("Piece");
    parent.SetTag(parentTag);
    parent.transform().SetPositionAndRotation(center, rotation);
    engine::SceneObject& box = world.Create("Collider", &parent.transform());
    box.SetLayer(layer);
    box.SetTag(tag);
    box.AddComponent<engine::BoxCollider>().size = size;
    return box;
}

TRObstacle& Ride::AddObstacle(stCell& cell, const Vec3& offset, const Vec3& size,
                              TRObstacleDefinition::AnimationType animation,
                              const std::string& tag) {
    // A single position node makes an obstacle that stands in one place. The definition may be
    // local because the overload called below copies it.
    TRObstacleDefinition standing;
    standing.PositionNodes = {offset};
    standing.animationToPlay = animation;
    return AddObstacle(cell, standing, size, tag);
}

TRObstacle& Ride::AddObstacle(stCell& cell, const TRObstacleDefinition& definition,
                              const Vec3& size, const std::string& tag) {
    engine::World& world = engine::World::Get();
    engine::SceneObject& model = world.Create("Obstacle", &obstacleRoot_->transform());
    model.AddComponent<ObstacleOverride>();
    model.AddComponent<SmashObstacle>();
    engine::SceneObject& box = world.Create("Box", &model.transform());
    box.SetTag(tag);
    auto& collider = box.AddComponent<engine::BoxCollider>();
    collider.size = size;
    // Raises the box by half its height so that it stands on the model's origin: a height of 1.7
    // gives a centre at 0.85 and a span from 0 to 1.7.
    collider.center = Vec3(0, size.y * 0.5f, 0);
    auto shared = std::make_shared<TRObstacleDefinition>(definition);
    std::shared_ptr<stCell> owner;
    // The caller has a plain reference but the obstacle wants a shared owner, so the matching
    // pointer is looked up by address. A cell that is not from this ride would leave the owner
    // null.
    for (const std::shared_ptr<stCell>& c : cells_) {
        owner = c.get() == &cell ? c : owner;
    }
    std::shared_ptr<TRObstacle> obstacle =
        TRObstacle::Make(PoolingManager::Create(&model), shared, owner);
    cell.m_ObstacleList.push_back(obstacle);
    return *obstacle;
}

// `start` is the lower edge of the upper surface, not the middle of the box. With length 4 and
// rise 3 the box is 5 long and its normal is (0, 0.8, -0.6). The middle is then (0, 1.5, 2) from
// the start less 0.1 along the normal, or (0, 1.42, 2.06), so the thickness lies below the surface
// the rider uses.
engine::SceneObject& Ride::AddSlope(const Vec3& start, float length, float rise, float width,
                                    int layer, const std::string& tag) {
    constexpr float kThickness = 0.2f;
    const float angle = std::atan2(rise, length);
    const float along = std::sqrt(length * length + rise * rise);
    const Vec3 normal(0, std::cos(angle), -std::sin(angle));
    const Vec3 middle = start + Vec3(0, rise * 0.5f, length * 0.5f) - normal * (kThickness * 0.5f);
    return AddBox(middle, Vec3(width, kThickness, along), layer, tag, "",
                  engine::Euler(-angle * engine::kRadToDeg, 0, 0));
}

void Ride::AddPowerUp(stCell& cell, PowerUpType type, const Vec3& offset) {
    engine::SceneObject& model = Template("PowerUp");
    cell.PowerUps.push_back(std::make_shared<PowerUpObject>(
        PoolingManager::Create(&model, cell.CellPosition + offset), type));
}

void Ride::AddCoin(stCell& cell, const Vec3& offset) {
    // The coin comes from the pool of 60 made in the constructor, and the cell's list gets a
    // pointer to it.
    Coin& coin = Coins().SpawnCoin(cell.CellPosition + offset);
    cell.m_Coins.emplace_back(&coin);
}

GameCoinManager& Ride::Coins() const {
    return *GameCoinManager::GetInstance();
}

// The state is set first because the update component ignores the rider until the game is playing.
// A failed wait is recorded, but the assertion leaves only this method and the test goes on.
void Ride::Start() {
    GameData::GameState = GameState::Playing;
    Rider().CreatePlayer();
    ASSERT_TRUE(Until([] { return !GameData::InCutscene; }, 2)) << "the opening move never ended";
}

void Ride::Frame() {
    engine::FrameLoop::BeginTime(1.0 / fps_);
    engine::FrameLoop::BeginInput();
    // Gestures must be fed between these two calls, after the frame's input is opened and before
    // it is processed.
    gestures_.Feed();
    engine::FrameLoop::ProcessInput();
    engine::FrameLoop::Logic();
    engine::FrameLoop::Finish();
}

void Ride::Frames(long n) {
    for (long i = 0; i < n; ++i) {
        Frame();
    }
}

void Ride::Seconds(float seconds) {
    // Rounds to the nearest frame, and a half goes up: 0.25 seconds are 15 frames at 60 and 8 at
    // 30.
    Frames(std::lround(seconds * static_cast<float>(fps_)));
}

bool Ride::Until(const std::function<bool()>& done, float seconds) {
    const long frames = std::lround(seconds * static_cast<float>(fps_));
    for (long i = 0; i < frames; ++i) {
        // Checked before the frame, so a condition that already holds returns without moving the
        // game.
        if (done()) {
            return true;
        }
        Frame();
    }
    return done();
}

void Ride::Watch(float seconds, const std::function<void()>& watch) {
    const long frames = std::lround(seconds * static_cast<float>(fps_));
    for (long i = 0; i < frames; ++i) {
        // Here the frame comes first, so the callback does not see the state at the time of the
        // call. It has no way to stop early and is called once for each frame.
        Frame();
        watch();
    }
}

Vec3 Ride::At() const {
    const engine::Transform* model = Rider().playerTransform.Get();
    // Before the rider has a model this gives the origin, so a caller cannot tell that from a
    // rider standing at zero.
    return model ? model->Position() : Vec3(0);
}

// Returns when the gesture has been fed to its end. Several frames of the ride have gone by then,
// and a short reaction may already be under way.
void Ride::Swipe(Swipe::SwipeDirection direction) {
    QueueSwipe(direction);
    FinishGestures();
}

// Runs no frame. The touches go in with the frames that follow, which lets a test watch the move
// from its beginning.
void Ride::QueueSwipe(Swipe::SwipeDirection direction) {
    engine::Vec2 by{0};
    switch (direction) {
    case Swipe::SwipeDirection::Left:
        by.x = -kSwipePixels;
        break;
    case Swipe::SwipeDirection::Right:
        by.x = kSwipePixels;
        break;
    case Swipe::SwipeDirection::Up:
        by.y = kSwipePixels;
        break;
    // Any value other than the three above, None included, swipes down.
    default:
        by.y = -kSwipePixels;
        break;
    }
    const engine::Vec2 centre(static_cast<float>(engine::Screen::Width()) * 0.5f,
                              static_cast<float>(engine::Screen::Height()) * 0.5f);
    gestures_.Swipe(centre, by);
}

void Ride::Tap() {
    gestures_.Tap(engine::Vec2(engine::Screen::Width() / 2, engine::Screen::Height() / 2));
    FinishGestures();
}

void Ride::DoubleTap() {
    gestures_.DoubleTap(engine::Vec2(engine::Screen::Width() / 2, engine::Screen::Height() / 2));
    FinishGestures();
}

void Ride::FinishGestures() {
    // The game runs on while the queue empties, so the rider keeps moving during a tap or swipe.
    while (gestures_.Busy()) {
        Frame();
    }
}

} // namespace ride_test
