#include "screens/ScreenKit.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAtlas.h"
#include "menus/NMenuManager.h"

namespace {

constexpr int kModelLayer = 9;
constexpr const char* kAtlasFolder = "UI/";

engine::World& World() {
    return engine::World::Get();
}

} // namespace

engine::UIRoot& ScreenKit::Root() {
    if (engine::SceneObject* existing = World().Find(RootName)) {
        if (engine::UIRoot* root = existing->GetComponent<engine::UIRoot>()) {
            return *root;
        }
    }
    engine::SceneObject& object = World().Create(RootName);
    engine::UIRoot& root = object.AddComponent<engine::UIRoot>();
    root.SetCameraDepth(RootCameraDepth);
    return root;
}

std::shared_ptr<engine::SpriteAtlas> ScreenKit::Atlas(std::string_view name) {
    return engine::SpriteAtlas::Load(std::string(kAtlasFolder) + std::string(name));
}

std::shared_ptr<engine::Font> ScreenKit::GameFont() {
    return engine::Font::Load(FontPath);
}

engine::SceneObject& ScreenKit::ScreenObject(const std::string& name) {
    return World().Create(name, &Root().transform());
}

engine::SceneObject& ScreenKit::Panel(engine::SceneObject& screen) {
    engine::SceneObject& panel = World().Create(screen.Name() + "Panel", &screen.transform());
    panel.SetActive(false);
    return panel;
}

engine::SceneObject& ScreenKit::Node(engine::Transform& parent, const std::string& name,
                                     engine::Vec2 at) {
    engine::SceneObject& object = World().Create(name, &parent);
    object.transform().SetLocalPosition(engine::Vec3(at, 0));
    return object;
}

engine::SceneObject& ScreenKit::Anchored(engine::Transform& parent, const std::string& name,
                                         engine::AnchorEdge edge, engine::Vec2 offset) {
    engine::SceneObject& object = World().Create(name, &parent);
    engine::Anchor& anchor = object.AddComponent<engine::Anchor>();
    anchor.edge = edge;
    anchor.offset = offset;
    anchor.fitDesign = true;
    return object;
}

engine::SceneObject& ScreenKit::Middle(engine::Transform& parent, const std::string& name) {
    engine::SceneObject& middle = Anchored(parent, name, engine::AnchorEdge::Center);
    return Node(middle.transform(), name + "FromTop", {0, engine::UIRoot::kDesignSize.y / 2});
}

engine::Sprite& ScreenKit::Picture(engine::Transform& parent, const std::string& name,
                                   std::string_view atlas, std::string_view frame, engine::Vec2 at,
                                   int depth, engine::Vec2 size) {
    engine::SceneObject& object = Node(parent, name, at);
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetAtlas(Atlas(atlas));
    sprite.SetFrame(frame);
    sprite.SetDepth(depth);
    if (size.x > 0 && size.y > 0) {
        const engine::SpriteFrame* shown = sprite.Frame();
        const bool sliced = shown && shown->border != engine::Vec4(0);
        sprite.SetMode(sliced ? engine::SpriteMode::Sliced : engine::SpriteMode::Simple);
        sprite.SetSize(size);
    }
    return sprite;
}

engine::TextMesh& ScreenKit::Label(engine::Transform& parent, const std::string& name,
                                   const std::string& text, const TextStyle& style, engine::Vec2 at,
                                   int depth) {
    engine::SceneObject& object = Node(parent, name, at);
    engine::TextMesh& label = object.AddComponent<engine::TextMesh>();
    label.SetFont(GameFont());
    label.SetSize(style.size);
    label.SetAlignment(style.alignment);
    label.SetAnchor(style.anchor);
    label.SetFixedWidthDigits(style.digits);
    if (style.maxWidth > 0) {
        label.SetMaxWidth(style.maxWidth, engine::TextOverflow::Shrink, style.maxLines);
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

engine::Button& ScreenKit::MakeButton(engine::SceneObject& object, const std::string& controlName,
                                      engine::Vec2 size) {
    engine::Button& button = object.AddComponent<engine::Button>();
    button.controlName = controlName;
    button.size = size;
    return button;
}

engine::Button& ScreenKit::PictureButton(engine::Transform& parent, const std::string& controlName,
                                         std::string_view atlas, std::string_view frame,
                                         engine::Vec2 at, int depth, engine::Vec2 size) {
    engine::Sprite& picture = Picture(parent, controlName, atlas, frame, at, depth, size);
    return MakeButton(picture.object(), controlName);
}

NMenuManager* ScreenKit::SceneManager() {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        return manager;
    }
    return World().FindObjectOfType<NMenuManager>(true);
}

void ScreenKit::KeepModelsOffMainCamera() {
    for (engine::Camera* camera : World().FindObjectsOfType<engine::Camera>(true)) {
        if (camera->object().CompareTag("MainCamera")) {
            camera->cullingMask &= ~engine::LayerBit(kModelLayer);
        }
    }
}
