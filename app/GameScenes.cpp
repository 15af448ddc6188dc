#include "app/GameScenes.h"

#include "app/TestScene.h"
#include "engine/scene/Scenes.h"

namespace curbstorm {

const char* GameScenes::First() {
    return TestScene::kName;
}

void GameScenes::Register() {
    engine::Scenes::Register({TestScene::kName, nullptr, TestScene::Build});
}

} // namespace curbstorm
