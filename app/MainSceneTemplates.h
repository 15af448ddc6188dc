#pragma once
// The templates of the game scene: every obstacle, power-up, coin and cloud model by its resource
// path. Obstacle roots get what the rider reads of a crash (ObstacleOverride, SmashObstacle) and a
// sound source for the idle loop. A model whose art has not landed leaves its template empty; an
// obstacle's absence is logged, since its tiles then stand without it.
#include "run/csTottergo.h"

#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace curbstorm {

class MainSceneTemplates {
public:
    static constexpr const char* kObstacleFolder = "Obstacles/";
    static constexpr const char* kPowerupFolder = "Powerups/";
    static constexpr const char* kCoin = "Pickups/Coin";
    static constexpr const char* kEventCoin = "Pickups/EventCoin1";
    static constexpr int kEventCoinKinds = 5;
    static constexpr const char* kBackPlane = "Env/BackPlane";
    static constexpr int kCloudKinds = 3;

    static void LoadObstacles(csTottergo::TottergoObstacles& obstacles);
    static void LoadPowerups(csTottergo::Powerups& powerups);
    static std::vector<engine::Ref<engine::SceneObject>> LoadClouds();
    // The template of a packaged model, or none, reported as a fallback, while its file is missing.
    static engine::SceneObject* Optional(std::string_view path);
    // What an obstacle template's root carries; added once, since templates outlive the scene.
    static void DressObstacle(engine::SceneObject& root, std::string_view field);
};

} // namespace curbstorm
