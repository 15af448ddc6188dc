/*
 * Translates the layouts' design pixels into local units and hands the building to ui_parts,
 * adding what these screens share: two separate roots, a click sound on buttons and the full-view
 * dim. Positions pass through ToLocal3, which flips y, while sizes are only divided by
 * PixelsPerUnit. The roots are fetched by name on each call and not stored here.
 */
#include "menus/MenuLayoutKit.h"

#include "engine/scene/World.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "menus/UIResolutionManager.h"
#include "menus/UiParts.h"

namespace {

// The roots stand apart from each other and from the world's origin, where other UI roots are,
// so that each camera draws only its own screens.
constexpr engine::Vec3 kRootPlace{0, -100, 0};
// 100 units below the other root, far more than the 4 units that cover any view.
constexpr engine::Vec3 kOverlayRootPlace{0, -200, 0};
// Wider and taller than any view from 4:3 to 21:9 portrait.
constexpr engine::Vec2 kWholeView{4, 4};

// The resolution manager is added only if the root has none, so repeated calls do not stack up
// components.
engine::UIRoot& FindOrMake(const char* name, engine::Vec3 place, float depth) {
    engine::UIRoot& root = ui_parts::Root(name, place, depth);
    if (!root.object().GetComponent<UIResolutionManager>()) {
        root.object().AddComponent<UIResolutionManager>();
    }
    return root;
}

// Only the two lengths are converted: a size of 28 becomes 28 / 480, about 0.058 units. A maxWidth
// of 0 stays 0 and so keeps its meaning of no limit.
ui_parts::TextLook LookOf(const LabelStyle& style) {
    return {.size = MenuLayoutKit::Units(style.size),
            .color = style.color,
            .alignment = style.alignment,
            .anchor = style.anchor,
            .maxWidth = MenuLayoutKit::Units(style.maxWidth),
            .maxLines = style.maxLines,
            .digits = style.digits,
            .outlined = style.outlined,
            .overflow = style.overflow};
}

} // namespace

engine::UIRoot& MenuLayoutKit::Root() {
    return FindOrMake(RootName, kRootPlace, RootCameraDepth);
}

engine::UIRoot& MenuLayoutKit::OverlayRoot() {
    return FindOrMake(OverlayRootName, kOverlayRootPlace, OverlayCameraDepth);
}

std::shared_ptr<engine::SpriteAtlas> MenuLayoutKit::Atlas(std::string_view name) {
    return ui_parts::Atlas(name);
}

std::shared_ptr<engine::Font> MenuLayoutKit::GameFont() {
    return ui_parts::GameFont();
}

// Goes under Root(), not OverlayRoot(), so the screen is drawn by the camera with the later depth.
engine::SceneObject& MenuLayoutKit::ScreenObject(const std::string& name) {
    return ui_parts::ScreenObject(Root(), name);
}

engine::SceneObject& MenuLayoutKit::Panel(engine::SceneObject& screen) {
    return ui_parts::Panel(screen);
}

engine::SceneObject& MenuLayoutKit::Node(engine::Transform& parent, const std::string& name,
                                         engine::Vec2 at) {
    // A place of {-120, 48} becomes (-0.25, -0.1, 0): left of the parent and below it.
    return ui_parts::Node(parent, name, ToLocal3(at));
}

engine::SceneObject& MenuLayoutKit::Anchored(engine::Transform& parent, const std::string& name,
                                             engine::AnchorEdge edge) {
    return ui_parts::Anchored(parent, name, edge);
}

engine::Sprite& MenuLayoutKit::Picture(engine::Transform& parent, const std::string& name,
                                       std::string_view atlas, std::string_view frame,
                                       engine::Vec2 at, int depth, engine::Vec2 size) {
    // The size is divided without the y flip, as ToLocal would make the height negative. 240 x 96
    // becomes 0.5 x 0.2, and the default of zero stays zero.
    return ui_parts::Picture(parent, name, atlas, frame, ToLocal3(at), depth, size / PixelsPerUnit);
}

engine::TextMesh& MenuLayoutKit::Label(engine::Transform& parent, const std::string& name,
                                       const std::string& text, const LabelStyle& style,
                                       engine::Vec2 at, int depth) {
    return ui_parts::Label(parent, name, text, LookOf(style), ToLocal3(at), depth);
}

engine::Button& MenuLayoutKit::MakeButton(engine::SceneObject& object,
                                          const std::string& controlName,
                                          ButtonSoundController::BUTTON_TYPE sound,
                                          engine::Vec2 size) {
    engine::Button& button = ui_parts::MakeButton(object, controlName, size / PixelsPerUnit);
    // Added without a check for an existing one, so call this once per object.
    object.AddComponent<ButtonSoundController>().ButtonType = sound;
    return button;
}
engine::Button& MenuLayoutKit::PictureButton(engine::Transform& parent,
                                             const std::string& controlName, std::string_view atlas,
                                             std::string_view frame, engine::Vec2 at, int depth,
                                             engine::Vec2 size) {
    engine::Sprite& picture = Picture(parent, controlName, atlas, frame, at, depth, size);
    // The size has already gone to the picture; leaving it out here makes the hit area follow that
    // picture. The sound is the standard one.
    return MakeButton(picture.object(), controlName);
}

engine::SceneObject& MenuLayoutKit::Dim(engine::Transform& parent, const std::string& name,
                                        int depth, float alpha) {
    // Built directly and not through Picture, which would divide the size by 480: kWholeView is
    // already in local units, equal to 1920 design pixels each way.
    engine::SceneObject& object = engine::World::Get().Create(name, &parent);
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetAtlas(Atlas("Popups"));
    sprite.SetFrame("ShadowBackground");
    sprite.SetSize(kWholeView);
    sprite.SetDepth(depth);
    sprite.SetAlpha(alpha);
    // Blocking does not depend on alpha, which is set on the sprite alone, so a fainter dim still
    // takes the touches.
    object.AddComponent<engine::Blocker>().wholeScreen = true;
    return object;
}
