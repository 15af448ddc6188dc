/*
 * Registers the game's four scenes with the engine under their names, each with its build
 * function, and names the loading scene as the first.
 */
#include "app/GameScenes.h"

#include "app/EditorScene.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/MainScenePreparation.h"
#include "app/TestScene.h"
#include "engine/scene/Scenes.h"

namespace curbstorm {

const char* GameScenes::First() {
    return LoadingScene::kName;
}

void GameScenes::Register() {
    engine::Scenes::Register({LoadingScene::kName, nullptr, LoadingScene::Build});
    // The main scene alone has a preparation step; the others pass null in its place.
    engine::Scenes::Register({MainScene::kName, MainScenePreparation::Run, MainScene::Build});
    engine::Scenes::Register({TestScene::kName, nullptr, TestScene::Build});
    engine::Scenes::Register({EditorScene::kName, nullptr, EditorScene::Build});
}

} // namespace curbstorm
