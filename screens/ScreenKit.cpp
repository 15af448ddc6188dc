/*
 * Gives the screens' layouts one set of building calls over ui_parts, with the screens' own root
 * and flat 2-D positions filled in. Screen objects hang from Root, panels from their screen, and
 * groups, pictures and labels from whichever transform the caller passes. Two helpers work on the
 * scene instead: one finds its menu manager, the other changes what the main camera draws.
 */
#include "screens/ScreenKit.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "menus/NMenuManager.h"
#include "menus/UiParts.h"

namespace {

// The layer taken from the main camera's mask; the menus' 3-D models must be on it for that to
// have an effect.
constexpr int kModelLayer = 9;

engine::World& World() {
    return engine::World::Get();
}

} // namespace

// Fixed name, origin and depth, so that all screen objects ask for the same root.
engine::UIRoot& ScreenKit::Root() {
    return ui_parts::Root(RootName, engine::Vec3(0), RootCameraDepth);
}

std::shared_ptr<engine::SpriteAtlas> ScreenKit::Atlas(std::string_view name) {
    return ui_parts::Atlas(name);
}

std::shared_ptr<engine::Font> ScreenKit::GameFont() {
    return ui_parts::GameFont();
}

engine::SceneObject& ScreenKit::ScreenObject(const std::string& name) {
    return ui_parts::ScreenObject(Root(), name);
}

engine::SceneObject& ScreenKit::Panel(engine::SceneObject& screen) {
    return ui_parts::Panel(screen);
}

engine::SceneObject& ScreenKit::Node(engine::Transform& parent, const std::string& name,
                                     engine::Vec2 at) {
    return ui_parts::Node(parent, name, engine::Vec3(at, 0));
}

engine::SceneObject& ScreenKit::Anchored(engine::Transform& parent, const std::string& name,
                                         engine::AnchorEdge edge, engine::Vec2 offset) {
    return ui_parts::Anchored(parent, name, edge, offset);
}

// Builds two objects: an anchored group at the view's centre and, inside it, a node raised by half
// the design height. The inner node is the one returned, so children count down from the design's
// top with negative y: -0.55 is 0.55 below it.
engine::SceneObject& ScreenKit::Middle(engine::Transform& parent, const std::string& name) {
    engine::SceneObject& middle = Anchored(parent, name, engine::AnchorEdge::Center);
    return Node(middle.transform(), name + "FromTop", {0, engine::UIRoot::kDesignSize.y / 2});
}

engine::Sprite& ScreenKit::Picture(engine::Transform& parent, const std::string& name,
                                   std::string_view atlas, std::string_view frame, engine::Vec2 at,
                                   int depth, engine::Vec2 size) {
    return ui_parts::Picture(parent, name, atlas, frame, engine::Vec3(at, 0), depth, size);
}

engine::TextMesh& ScreenKit::Label(engine::Transform& parent, const std::string& name,
                                   const std::string& text, const TextStyle& style, engine::Vec2 at,
                                   int depth) {
    return ui_parts::Label(parent, name, text, style, engine::Vec3(at, 0), depth);
}

engine::Button& ScreenKit::MakeButton(engine::SceneObject& object, const std::string& controlName,
                                      engine::Vec2 size) {
    return ui_parts::MakeButton(object, controlName, size);
}
// The control name doubles as the picture's object name. No size goes to MakeButton, so the hit
// area follows the picture, even when `size` has changed the picture's own.
engine::Button& ScreenKit::PictureButton(engine::Transform& parent, const std::string& controlName,
                                         std::string_view atlas, std::string_view frame,
                                         engine::Vec2 at, int depth, engine::Vec2 size) {
    engine::Sprite& picture = Picture(parent, controlName, atlas, frame, at, depth, size);
    return MakeButton(picture.object(), controlName);
}

// Manager may still be empty while the scene is being built, hence the search through the world.
NMenuManager* ScreenKit::SceneManager() {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        return manager;
    }
    return World().FindObjectOfType<NMenuManager>(true);
}

void ScreenKit::KeepModelsOffMainCamera() {
    for (engine::Camera* camera : World().FindObjectsOfType<engine::Camera>(true)) {
        if (camera->object().CompareTag("MainCamera")) {
            // Clears this one bit and keeps the camera's other layers, so repeated calls change
            // nothing more.
            camera->cullingMask &= ~engine::LayerBit(kModelLayer);
        }
    }
}
