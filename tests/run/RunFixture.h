/*
 * Builds a small scene around a real run controller, with a pool, coins, loaders and box
 * obstacles, and takes it down again after each test. Much of the run's state is static in
 * GameData and TRSegmentManager, so it is reset before the scene is made. A test usually composes
 * level text with the string helpers, passes it to Load, places the rider with RiderAt and then
 * drives the controller. LogCapture can be put around any of these steps to collect what they log.
 */
#pragma once
// A game scene without window or rider for the run engine's tests: the object and coin pools, the
// level loaders and the run controller, with box templates standing in for the obstacle models.
// Level documents are written in the editor's form by the helpers below.
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "run/GameCoinManager.h"
#include "run/QLSegmentLoader.h"
#include "run/QLTileLoader.h"
#include "run/TRSegmentManager.h"
#include "run/csTottergo.h"
#include "run/enCellSubTheme.h"
#include "run/stCell.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

namespace run_test {

// Messages of the log while it lives.
class LogCapture {
public:
    LogCapture() {
        // The handler keeps a pointer to this object, and every message type other than Warning
        // lands in errors. The text arrives as a view, so emplace_back makes a string of its own
        // from it.
        id_ = engine::Log::AddHandler([this](engine::LogType type, std::string_view text, auto) {
            std::lock_guard lock(mutex_);
            (type == engine::LogType::Warning ? warnings : errors).emplace_back(text);
        });
    }
    // A copy would carry the same id, and its destructor would remove the handler that the
    // original still relies on.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    // The handler goes before the lists and the mutex are destroyed, because a destructor's body
    // runs ahead of its members' destruction.
    ~LogCapture() { engine::Log::RemoveHandler(id_); }
    // Matches any part of a message, so a test need not repeat the full wording.
    bool ErrorHas(std::string_view part) const {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    std::mutex mutex_;
    int id_ = 0;
};

// The quotes are part of the result, so it can stand as a JSON value as it is: Vec(0, 0, 40) gives
// "0.00,0.00,40.00".
inline std::string Vec(float x, float y, float z) {
    return fmt::format("\"{:.2f},{:.2f},{:.2f}\"", x, y, z);
}

// A tile record; `more` adds keys after the name and type.
inline std::string Tile(const std::string& name, const std::string& type,
                        const std::string& more = "") {
    // The comma before `more` is added here and only when `more` has text, so callers pass bare
    // key and value pairs without a leading comma. Nothing is escaped, so a quote inside a name
    // would break the document.
    return fmt::format("{{\"Name\":\"{}\",\"Type\":\"{}\"{}{}}}", name, type,
                       more.empty() ? "" : ",", more);
}

// `nodes` goes between the brackets unchanged; the caller supplies the quotes and the commas
// between nodes.
inline std::string Obstacle(const std::string& type, const std::string& nodes,
                            const std::string& more = "") {
    return fmt::format("{{\"type\":\"{}\",\"locationNodes\":[{}],\"activationDistance\":0,"
                       "\"rotationActivationDistance\":0,\"speed\":0{}{}}}",
                       type, nodes, more.empty() ? "" : ",", more);
}

inline std::string Tiles(const std::vector<std::string>& tiles) {
    return fmt::format("{{\"Version\":1,\"Tiles\":[{}]}}", fmt::join(tiles, ","));
}

// Takes plain tile names and quotes them here, unlike Tiles, which expects finished records. The
// flags and distances are written as JSON strings, not as booleans or numbers.
inline std::string Segment(const std::string& name, const std::string& location,
                           const std::vector<std::string>& tiles, const std::string& more = "") {
    std::vector<std::string> quoted;
    quoted.reserve(tiles.size());
    for (const auto& t : tiles) {
        quoted.push_back("\"" + t + "\"");
    }
    return fmt::format("{{\"Name\":\"{}\",\"ShouldTest\":\"False\",\"EditorDev\":\"False\","
                       "\"location\":\"{}\",\"Tiles\":[{}],\"MinSpawnDistance\":\"0\","
                       "\"MaxSpawnDistance\":\"0\",\"TimeUntilNextAllowed\":\"0\"{}{}}}",
                       name, location, fmt::join(quoted, ","), more.empty() ? "" : ",", more);
}

inline std::string Segments(const std::vector<std::string>& segments) {
    return fmt::format("{{\"Version\":1,\"Level\":\"default\",\"Segments\":[{}]}}",
                       fmt::join(segments, ","));
}

class RunFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first so that the components created below start from known statics and not from
        // the last test's.
        ResetRunState();
        engine::World& world = engine::World::Get();
        root_ = &world.Create("Scene");
        pool = &world.Create("Pool", &root_->transform()).AddComponent<PoolingManager>();
        coins = &world.Create("Coins", &root_->transform()).AddComponent<GameCoinManager>();
        engine::SceneObject& loaders = world.Create("Loaders", &root_->transform());
        tiles = &loaders.AddComponent<QLTileLoader>();
        segments = &loaders.AddComponent<QLSegmentLoader>();
        controller = &world.Create("Controller", &root_->transform()).AddComponent<csTottergo>();
        controller->CoinManager = coins;
        coins->CreateCoins(csTottergo::CoinPoolSize);
        // One template fills all four bus slots, so a test can compare with `bus` whichever colour
        // the controller picks.
        bus = &Template("Bus", 0);
        controller->Obstacles.SceneryBus = bus;
        controller->Obstacles.SceneryBusBlue = bus;
        controller->Obstacles.SceneryBusYellow = bus;
        controller->Obstacles.SceneryBusRed = bus;
        controller->Obstacles.SceneryPipe = &Template("Pipe", 15);
    }

    void TearDown() override {
        // The cells go while the pools and the controller still exist, and the static pointer to
        // the rider's cell is dropped next, or it would keep that cell alive beyond its scene.
        controller->DestroyAllCells();
        GameData::PlayerCurrentCell.reset();
        engine::Destroy(*root_);
        // Templates are created without a parent, so destroying the scene root does not reach
        // them.
        for (engine::SceneObject* t : templates_) {
            engine::Destroy(*t);
        }
        engine::World::Get().RunDestruction();
    }

    // Needs no fixture object, since it touches only statics. Both speeds start at 0.4, which the
    // scheduler puts in its lowest speed bucket.
    static void ResetRunState() {
        GameData::GameState = GameState::MainMenu;
        GameData::TileSpawnList.clear();
        GameData::PlayerCurrentCell.reset();
        GameData::PlayerTimer = 0;
        GameData::PlayerPosition = engine::Vec3(0);
        GameData::PlayerRunSpeed = 0.4f;
        GameData::PlayerSpawnSpeed = 0.4f;
        GameData::CurrentSubTheme = enCellSubTheme::City;
        GameData::SpawnFlightTiles = false;
        GameData::SpawnFlightTiles2 = false;
        GameData::SpawnBoostTiles = false;
        GameData::CanUpdateGlider = true;
        GameData::tileOffsetY = 0;
        TRSegmentManager::HasSortedLists = false;
        TRSegmentManager::timeSinceGlider = 0;
        TRSegmentManager::timeSinceTransition = 0;
        TRSegmentManager::transitionedFromPark = false;
    }

    // An obstacle template: a root with one box child, 1.3 wide, 1.7 high and 6.4 long.
    engine::SceneObject& Template(const std::string& name, int layer) {
        engine::World& world = engine::World::Get();
        engine::SceneObject& root = world.Create(name);
        engine::SceneObject& box = world.Create("Collider", &root.transform());
        // The layer is set on the child that carries the collider, not on the root.
        box.SetLayer(layer);
        auto& collider = box.AddComponent<engine::BoxCollider>();
        // Half of the 1.7 height, so the box stands on the template's origin and reaches from 0 to
        // 1.7.
        collider.center = engine::Vec3(0, 0.85f, 0);
        collider.size = engine::Vec3(1.3f, 1.7f, 6.4f);
        root.SetActive(false);
        templates_.push_back(&root);
        return root;
    }

    void Load(const std::string& tilesText, const std::string& segmentsText) {
        // Segments refer to tiles by name, so the tiles are loaded first.
        tiles->LoadFromText(tilesText, "tiles");
        segments->LoadFromText(segmentsText, "segments", false);
    }

    // The rider stands in the cell at `index`, `progress` of the way through it.
    void RiderAt(size_t index, float progress) {
        // at() throws for an index outside the course instead of reading past its end.
        GameData::PlayerCurrentCell = controller->cells.at(index);
        GameData::PlayerTimer = progress;
        // The position is that of the cell itself; `progress` shows only in PlayerTimer and does
        // not move the rider along the cell.
        GameData::PlayerPosition = GameData::PlayerCurrentCell->CellPosition;
    }

    // These pointers own nothing. They are set in SetUp, and their objects go with the scene in
    // TearDown.
    PoolingManager* pool = nullptr;
    GameCoinManager* coins = nullptr;
    QLTileLoader* tiles = nullptr;
    QLSegmentLoader* segments = nullptr;
    csTottergo* controller = nullptr;
    engine::SceneObject* bus = nullptr;

private:
    engine::SceneObject* root_ = nullptr;
    std::vector<engine::SceneObject*> templates_;
};

} // namespace run_test
