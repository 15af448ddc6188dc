#include "app/LoadingScene.h"

#include "app/LoadingSceneLayout.h"
#include "engine/scene/World.h"

namespace curbstorm {

void LoadingScene::Build() {
    engine::SceneObject& object = engine::World::Get().Create("Loader");
    LoadGame& loader = object.AddComponent<LoadGame>();
    LoadingSceneLayout::Build(loader);
}

} // namespace curbstorm
