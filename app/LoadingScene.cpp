/*
 * Builds the loading scene: it plans the main scene's preparation for the window's height, puts
 * the loader and the warm-up on one object, and has LoadingSceneLayout make what the loader shows.
 */
#include "app/LoadingScene.h"

#include "app/LoadingSceneLayout.h"
#include "app/LoadingWarmup.h"
#include "app/MainScenePreparation.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"

namespace curbstorm {

void LoadingScene::Build() {
    MainScenePreparation::Plan(engine::Screen::Height());
    engine::SceneObject& object = engine::World::Get().Create("Loader");
    LoadGame& loader = object.AddComponent<LoadGame>();
    object.AddComponent<LoadingWarmup>();
    LoadingSceneLayout::Build(loader);
}

} // namespace curbstorm
