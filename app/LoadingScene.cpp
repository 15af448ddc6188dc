#include "app/LoadingScene.h"

#include "app/LoadingSceneLayout.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "standins/DesktopPlatformServices.h"

namespace curbstorm {

void LoadingScene::Build() {
    // The adverts, consent and network of the desktop, before anything asks for them; a program
    // that has started them already loses nothing.
    DesktopPlatformServices::Start(engine::DataFolder::Main());
    engine::SceneObject& object = engine::World::Get().Create("Loader");
    LoadGame& loader = object.AddComponent<LoadGame>();
    LoadingSceneLayout::Build(loader);
}

} // namespace curbstorm
