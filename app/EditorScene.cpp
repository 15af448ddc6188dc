#include "app/EditorScene.h"

#include "app/LoadingWarmup.h"
#include "app/MainScene.h"
#include "app/MainScenePreparation.h"
#include "editor/TWEditorDisplay.h"
#include "editor/TWMain.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"

namespace curbstorm {

namespace {

constexpr float kFieldOfView = 60;
constexpr float kNearClip = 0.3f;
constexpr float kFarClip = 2000;

} // namespace

void EditorScene::Build() {
    if (engine::Renderer::IsInitialized()) {
        engine::Gui::Initialize();
    }
    // The mouse picks and presses the editor's controls; it is no finger here.
    engine::Input::SetMouseIsTouch(!TWMain::DesktopScreens);
    engine::SceneObject& object = engine::World::Get().Create("Main Camera");
    object.SetTag("MainCamera");
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = kNearClip;
    camera.farClip = kFarClip;
    camera.cullingMask = engine::kAllLayers & ~engine::LayerBit(engine::UIRoot::kLayer);
    object.AddComponent<TWMain>();
    // A test run switches to the game scene at once: its files are read while the track is
    // edited, for the game's window.
    MainScenePreparation::Plan(TWEditorDisplay::GameWindow.height);
    engine::Scenes::PrepareAhead(MainScene::kName);
    object.AddComponent<LoadingWarmup>();
}

} // namespace curbstorm
