/*
 * Shows a 3D model inside a window of the interface by giving it a camera of its own. Build sets
 * up the stage, an empty holder and the camera at a place in the world; Apply then fits the
 * camera's viewport to the window's place on screen. Apply has to run again whenever the window
 * moves, hides or the screen changes size.
 */
#include "screens/ModelStage.h"

#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiSpace.h"
#include "screens/ScreenKit.h"

#include <cmath>

namespace {

constexpr float kNearClip = 0.05f;
constexpr float kFarClip = 50;
// How much of the window's height the model takes.
constexpr float kFill = 0.9f;
constexpr float kHalfTurn = 180;

} // namespace

ModelStage& ModelStage::Build(const std::string& name, engine::Transform& window,
                              engine::Vec2 windowSize, engine::Vec3 place, float height) {
    engine::World& world = engine::World::Get();
    engine::SceneObject& root = world.Create(name);
    root.transform().SetPosition(place);
    ModelStage& stage = root.AddComponent<ModelStage>();
    stage.Window = window.object();
    stage.WindowSize = windowSize;
    stage.Holder = world.Create(name + "Holder", &root.transform());
    engine::SceneObject& eye = world.Create(name + "Camera", &root.transform());
    // Kept off while the camera is set up, so it does not draw with default settings.
    eye.SetActive(false);
    engine::Camera& camera = eye.AddComponent<engine::Camera>();
    camera.fieldOfView = FieldOfView;
    camera.nearClip = kNearClip;
    camera.farClip = kFarClip;
    camera.clearFlags = engine::ClearFlags::DepthOnly;
    // Draws this one layer, so a model must be on Layer to be seen here.
    camera.cullingMask = engine::LayerBit(Layer);
    camera.depth = ScreenKit::ModelCameraDepth;
    // Half the visible height divided by the tangent of half the view angle. A height of 1.8 fills
    // 0.9 of a view 2.0 high, so the distance is 1 / tan(half angle).
    const float distance = height / kFill / 2 / std::tan(FieldOfView / 2 * engine::kDegToRad);
    // Models face +z: the camera stands in front of them, looking back.
    eye.transform().SetLocalPositionAndRotation(engine::Vec3(0, height / 2, distance),
                                                engine::Euler(engine::Vec3(0, kHalfTurn, 0)));
    eye.SetActive(true);
    stage.View = camera;
    return stage;
}

void ModelStage::Apply() {
    engine::Camera* camera = View.Get();
    engine::SceneObject* window = Window.Get();
    if (!camera) {
        return;
    }
    // A window that is gone gives no interface camera, which counts as not shown and switches the
    // model's camera off.
    engine::Camera* ui = window ? engine::UiSpace::CameraFor(*window) : nullptr;
    const bool shown = ui && window->ActiveInHierarchy();
    if (camera->Enabled() != shown) {
        camera->SetEnabled(shown);
    }
    // A screen without size would mean dividing by zero below, so the viewport keeps its last
    // value.
    if (!shown || engine::Screen::Width() <= 0 || engine::Screen::Height() <= 0) {
        return;
    }
    const engine::Rect local{-WindowSize.x / 2, -WindowSize.y / 2, WindowSize.x, WindowSize.y};
    const engine::Rect pixels = engine::UiSpace::ScreenRect(*ui, window->transform(), local);
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    // The viewport is a fraction of the screen: a window 270 pixels wide on a screen of 1080 gets
    // a width of 0.25.
    camera->viewport = {pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h};
}
