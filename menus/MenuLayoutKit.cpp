#include "menus/MenuLayoutKit.h"

#include "engine/scene/World.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIRoot.h"
#include "menus/UIResolutionManager.h"

namespace {

constexpr const char* kAtlasFolder = "UI/";
// The roots stand apart from each other and from the world's origin, where other UI roots are,
// so that each camera draws only its own screens.
constexpr engine::Vec3 kRootPlace{0, -100, 0};
constexpr engine::Vec3 kOverlayRootPlace{0, -200, 0};
// Wider and taller than any view from 4:3 to 21:9 portrait.
constexpr engine::Vec2 kWholeView{4, 4};

engine::World& World() {
    return engine::World::Get();
}

engine::UIRoot& FindOrMake(const char* name, engine::Vec3 place, float depth) {
    if (engine::SceneObject* existing = World().Find(name)) {
        if (engine::UIRoot* root = existing->GetComponent<engine::UIRoot>()) {
            return *root;
        }
    }
    engine::SceneObject& object = World().Create(name);
    object.transform().SetPosition(place);
    engine::UIRoot& root = object.AddComponent<engine::UIRoot>();
    root.SetCameraDepth(depth);
    object.AddComponent<UIResolutionManager>();
    return root;
}

} // namespace

engine::UIRoot& MenuLayoutKit::Root() {
    return FindOrMake(RootName, kRootPlace, RootCameraDepth);
}

engine::UIRoot& MenuLayoutKit::OverlayRoot() {
    return FindOrMake(OverlayRootName, kOverlayRootPlace, OverlayCameraDepth);
}

std::shared_ptr<engine::SpriteAtlas> MenuLayoutKit::Atlas(std::string_view name) {
    return engine::SpriteAtlas::Load(std::string(kAtlasFolder) + std::string(name));
}

std::shared_ptr<engine::Font> MenuLayoutKit::GameFont() {
    return engine::Font::Load(FontPath);
}

engine::SceneObject& MenuLayoutKit::ScreenObject(const std::string& name) {
    return World().Create(name, &Root().transform());
}

engine::SceneObject& MenuLayoutKit::Panel(engine::SceneObject& screen) {
    engine::SceneObject& panel = World().Create(screen.Name() + "Panel", &screen.transform());
    panel.SetActive(false);
    return panel;
}

engine::SceneObject& MenuLayoutKit::Node(engine::Transform& parent, const std::string& name,
                                         engine::Vec2 at) {
    engine::SceneObject& object = World().Create(name, &parent);
    object.transform().SetLocalPosition(ToLocal3(at));
    return object;
}

engine::SceneObject& MenuLayoutKit::Anchored(engine::Transform& parent, const std::string& name,
                                             engine::AnchorEdge edge) {
    engine::SceneObject& object = World().Create(name, &parent);
    engine::Anchor& anchor = object.AddComponent<engine::Anchor>();
    anchor.edge = edge;
    anchor.fitDesign = true;
    return object;
}

engine::Sprite& MenuLayoutKit::Picture(engine::Transform& parent, const std::string& name,
                                       std::string_view atlas, std::string_view frame,
                                       engine::Vec2 at, int depth, engine::Vec2 size) {
    engine::SceneObject& object = Node(parent, name, at);
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetAtlas(Atlas(atlas));
    sprite.SetFrame(frame);
    sprite.SetDepth(depth);
    if (size.x > 0 && size.y > 0) {
        const engine::SpriteFrame* shown = sprite.Frame();
        const bool sliced = shown && shown->border != engine::Vec4(0);
        sprite.SetMode(sliced ? engine::SpriteMode::Sliced : engine::SpriteMode::Simple);
        sprite.SetSize(size / PixelsPerUnit);
    }
    return sprite;
}

engine::TextMesh& MenuLayoutKit::Label(engine::Transform& parent, const std::string& name,
                                       const std::string& text, const LabelStyle& style,
                                       engine::Vec2 at, int depth) {
    engine::SceneObject& object = Node(parent, name, at);
    engine::TextMesh& label = object.AddComponent<engine::TextMesh>();
    label.SetFont(GameFont());
    label.SetSize(Units(style.size));
    label.SetAlignment(style.alignment);
    label.SetAnchor(style.anchor);
    label.SetFixedWidthDigits(style.digits);
    if (style.maxWidth > 0) {
        label.SetMaxWidth(Units(style.maxWidth), style.overflow, style.maxLines);
    }
    label.SetColor(style.color);
    if (style.outlined) {
        label.SetOutline(Ink, OutlineEm);
        label.SetShadow(ShadowEm);
    }
    label.SetDepth(depth);
    label.SetText(text);
    return label;
}

engine::Button& MenuLayoutKit::MakeButton(engine::SceneObject& object,
                                          const std::string& controlName,
                                          ButtonSoundController::BUTTON_TYPE sound,
                                          engine::Vec2 size) {
    engine::Button& button = object.AddComponent<engine::Button>();
    button.controlName = controlName;
    button.size = size / PixelsPerUnit;
    object.AddComponent<ButtonSoundController>().ButtonType = sound;
    return button;
}

engine::Button& MenuLayoutKit::PictureButton(engine::Transform& parent,
                                             const std::string& controlName, std::string_view atlas,
                                             std::string_view frame, engine::Vec2 at, int depth,
                                             engine::Vec2 size) {
    engine::Sprite& picture = Picture(parent, controlName, atlas, frame, at, depth, size);
    return MakeButton(picture.object(), controlName);
}

engine::SceneObject& MenuLayoutKit::Dim(engine::Transform& parent, const std::string& name,
                                        int depth, float alpha) {
    engine::SceneObject& object = World().Create(name, &parent);
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetAtlas(Atlas("Popups"));
    sprite.SetFrame("ShadowBackground");
    sprite.SetSize(kWholeView);
    sprite.SetDepth(depth);
    sprite.SetAlpha(alpha);
    object.AddComponent<engine::Blocker>().wholeScreen = true;
    return object;
}
