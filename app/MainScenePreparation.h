#pragma once
// What the game scene's build and its first frames load, read and decoded ahead on the background
// load's worker: the sounds, the screens' atlases, the templates' models and the tiles of the
// theme a run starts in. The build then finds them cached and only makes objects, so that the
// loading screen keeps moving while the reading is done. Only thread-safe loaders are called: the
// GPU gets the atlases from the main thread (see LoadingWarmup), the sound device its copies at
// first play.
//
//     Scenes::Register({"main", MainScenePreparation::Run, MainScene::Build});
#include "engine/scene/Scenes.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace curbstorm {

class MainScenePreparation {
public:
    static constexpr const char* kAtlases[] = {
        "UI/Menu",    "UI/Common", "UI/Popups",    "UI/Hud", "UI/Missions", "UI/Results",
        "UI/Adverts", "UI/Shop",   "UI/Portraits", "UI/Hub", "UI/Rewards",
    };

    static void Run(const engine::ProgressReport& progress);
    // Takes on the main thread what the worker may not read there (the player's records): which
    // rider and board the hub will show, so that they are read ahead too; and the height of the
    // screen that the game scene will be shown on, for the atlases' detail.
    static void Plan(int screenHeight);
    // The models read ahead, by resource path: the noted rider, the templates, then the tiles of
    // the theme that a run starts in.
    static std::vector<std::string> Models();
    static std::vector<std::string> Sounds();

    // The next picture that the preparation decoded and the GPU has not had, for the main thread
    // to hand over; none when there is none.
    static std::shared_ptr<engine::Texture> NextUpload();
};

} // namespace curbstorm
