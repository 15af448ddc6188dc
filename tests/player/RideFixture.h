#pragma once
// A run of the real rider on a track built in code. The scene holds what the game scene holds for
// a run (the main camera with its follow, the pool, the catalogue, the coin pool, the run
// controller and the rider as the game sets it up); the controller's own start-up stays off, so
// its level data is not needed, and a stand-in steps the run as the controller's playing pass
// does. Gestures go in as raw touches, as a player's would. Statics live for one launch, so each
// test case runs in a process of its own.
#include "engine/math/Math.h"
#include "player/GamePlayer.h"
#include "run/PowerUpType.h"
#include "run/TRObstacle.h"
#include "run/enCellType.h"
#include "run/stCell.h"
#include "tools/drive/GestureScript.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameCoinManager;

namespace ride_test {

using engine::Vec3;

inline constexpr float kCell = 39.99f;
inline constexpr float kLane = 1.5f;

// The layers and tags that make the world ridable.
inline constexpr int kObstacleLayer = 0;
inline constexpr int kRoadLayer = 14;
inline constexpr int kDuckLayer = 15;
inline constexpr int kSpringLayer = 16;
inline constexpr int kRampLayer = 17;
inline constexpr int kRailTopLayer = 18;
inline constexpr int kRailGuideLayer = 19;

class Ride {
public:
    explicit Ride(int fps);
    Ride(const Ride&) = delete;
    Ride& operator=(const Ride&) = delete;

    // Cells along +z from the origin, linked as the cell stream links them, each with a road
    // whose top stands at `roadHeight` (none for NaN).
    stCell& AddCell(enCellType type = enCellType::Run, const std::string& tileName = "Straight",
                    float roadHeight = 0);
    // A cell, a broken bridge with water in its gap between two stretches of road, and a cell
    // after it; the bridge's cell.
    stCell& AddWaterGap();
    stCell& Cell(size_t index) { return *cells_.at(index); }
    size_t CellCount() const { return cells_.size(); }

    // A collider in the world: `tag` on the collider, `parentTag` on its parent.
    engine::SceneObject& AddBox(const Vec3& center, const Vec3& size, int layer,
                                const std::string& tag = "", const std::string& parentTag = "",
                                const engine::Quat& rotation = engine::Identity());
    // An obstacle standing in the cell at an offset from its centre, with its collider's box
    // from the ground up; `animation` is the death clip its override asks for.
    TRObstacle& AddObstacle(stCell& cell, const Vec3& offset, const Vec3& size,
                            TRObstacleDefinition::AnimationType animation =
                                TRObstacleDefinition::AnimationType::HIT_LARGE,
                            const std::string& tag = "");
    // One that follows its definition's nodes.
    TRObstacle& AddObstacle(stCell& cell, const TRObstacleDefinition& definition, const Vec3& size,
                            const std::string& tag = "");
    // A slope along +z from (x, y, z) that rises by `rise` over `length`; the top face is ridden.
    engine::SceneObject& AddSlope(const Vec3& start, float length, float rise, float width,
                                  int layer, const std::string& tag);
    void AddPowerUp(stCell& cell, PowerUpType type, const Vec3& offset);
    void AddCoin(stCell& cell, const Vec3& offset);

    // A run as the play button starts it, ridden until the opening camera move is over.
    void Start();
    void Frames(long n);
    void Seconds(float seconds);
    // Frames until the condition holds; false after `seconds`.
    bool Until(const std::function<bool()>& done, float seconds);
    // Frames while `watch` is called after each one.
    void Watch(float seconds, const std::function<void()>& watch);

    void Swipe(Swipe::SwipeDirection direction);
    // The gesture's touches go in over the next frames, while the test watches.
    void QueueSwipe(Swipe::SwipeDirection direction);
    void Tap();
    void DoubleTap();
    // The accelerometer's x from now on.
    void Tilt(float x) { gestures_.Tilt(x); }
    void FinishGestures();

    GamePlayer& Rider() const { return *GamePlayer::gamePlayer; }
    PlayerState State() const { return Rider().currentPlayerState; }
    Vec3 At() const;
    float Height() const { return At().y; }
    // The rider's distance along the track.
    float Z() const { return At().z; }
    GameCoinManager& Coins() const;
    int Fps() const { return fps_; }

private:
    void Frame();

    int fps_;
    std::vector<std::shared_ptr<stCell>> cells_;
    curbstorm::GestureScript gestures_;
    engine::Ref<engine::SceneObject> obstacleRoot_;
};

} // namespace ride_test
