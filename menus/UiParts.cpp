/*
 * Creates UI objects in the world and sets up their components, so a caller passes only names,
 * places and looks. Root looks for an existing object first, while the other functions that make
 * objects create a new one on each call. Picture and Label both start from Node, which sets the
 * parent and the local position, and MakeButton adds to an object the caller already has.
 */
#include "menus/UiParts.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIRoot.h"

namespace ui_parts {

namespace {

constexpr const char* kAtlasFolder = "UI/";

engine::World& World() {
    return engine::World::Get();
}

} // namespace

// A root that is found comes back as it stands: place and cameraDepth count only when it is
// created. An object of that name without a UIRoot is passed over and a new one is made.
engine::UIRoot& Root(const char* name, engine::Vec3 place, float cameraDepth) {
    if (engine::SceneObject* existing = World().Find(name)) {
        if (engine::UIRoot* root = existing->GetComponent<engine::UIRoot>()) {
            return *root;
        }
    }
    engine::SceneObject& object = World().Create(name);
    object.transform().SetPosition(place);
    engine::UIRoot& root = object.AddComponent<engine::UIRoot>();
    root.SetCameraDepth(cameraDepth);
    return root;
}

// The name is relative to the atlas folder: "Popups" loads "UI/Popups".
std::shared_ptr<engine::SpriteAtlas> Atlas(std::string_view name) {
    return engine::SpriteAtlas::Load(std::string(kAtlasFolder) + std::string(name));
}

std::shared_ptr<engine::Font> GameFont() {
    return engine::Font::Load(FontPath);
}

engine::SceneObject& ScreenObject(engine::UIRoot& root, const std::string& name) {
    return World().Create(name, &root.transform());
}

// The panel takes its name from the screen, so "Shop" gets "ShopPanel". Only this child starts
// inactive; the screen object itself is left as it is.
engine::SceneObject& Panel(engine::SceneObject& screen) {
    engine::SceneObject& panel = World().Create(screen.Name() + "Panel", &screen.transform());
    panel.SetActive(false);
    return panel;
}

engine::SceneObject& Node(engine::Transform& parent, const std::string& name, engine::Vec3 at) {
    engine::SceneObject& object = World().Create(name, &parent);
    object.transform().SetLocalPosition(at);
    return object;
}

engine::SceneObject& Anchored(engine::Transform& parent, const std::string& name,
                              engine::AnchorEdge edge, engine::Vec2 offset) {
    engine::SceneObject& object = World().Create(name, &parent);
    engine::Anchor& anchor = object.AddComponent<engine::Anchor>();
    anchor.edge = edge;
    anchor.offset = offset;
    anchor.fitDesign = true;
    return object;
}

engine::Sprite& Picture(engine::Transform& parent, const std::string& name, std::string_view atlas,
                        std::string_view frame, engine::Vec3 at, int depth, engine::Vec2 size) {
    engine::SceneObject& object = Node(parent, name, at);
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetAtlas(Atlas(atlas));
    sprite.SetFrame(frame);
    sprite.SetDepth(depth);
    // Both sides must be positive for the size to count; with {0.7f, 0} the sprite keeps its own
    // size and mode.
    if (size.x > 0 && size.y > 0) {
        // This needs the atlas and frame set above, because the frame's border picks the mode.
        // Without a frame the sprite falls back to Simple.
        const engine::SpriteFrame* shown = sprite.Frame();
        const bool sliced = shown && shown->border != engine::Vec4(0);
        sprite.SetMode(sliced ? engine::SpriteMode::Sliced : engine::SpriteMode::Simple);
        sprite.SetSize(size);
    }
    return sprite;
}

engine::TextMesh& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                        const TextLook& look, engine::Vec3 at, int depth) {
    engine::SceneObject& object = Node(parent, name, at);
    engine::TextMesh& label = object.AddComponent<engine::TextMesh>();
    label.SetFont(GameFont());
    label.SetSize(look.size);
    label.SetAlignment(look.alignment);
    label.SetAnchor(look.anchor);
    label.SetFixedWidthDigits(look.digits);
    // With a maxWidth of 0, the look's overflow and maxLines have no effect.
    if (look.maxWidth > 0) {
        label.SetMaxWidth(look.maxWidth, look.overflow, look.maxLines);
    }
    label.SetColor(look.color);
    // A look without an outline loses the shadow too.
    if (look.outlined) {
        label.SetOutline(Ink, OutlineEm);
        label.SetShadow(ShadowEm);
    }
    label.SetDepth(depth);
    label.SetText(text);
    return label;
}

engine::Button& MakeButton(engine::SceneObject& object, const std::string& controlName,
                           engine::Vec2 size) {
    engine::Button& button = object.AddComponent<engine::Button>();
    button.controlName = controlName;
    button.size = size;
    return button;
}

} // namespace ui_parts
