/*
 * Builds overlay screens out of the engine's scene objects and components. A caller makes a root
 * first, hangs objects below it with Child() or Anchored(), then puts sprites, fills and texts on
 * those. Lengths given in design pixels pass through Units() on their way to the engine; AddFill()
 * takes units as they are. The kit keeps no state of its own.
 */
#include "standins/OverlayKit.h"

#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "engine/ui/SpriteAtlas.h"

namespace {

// Far below the game's roots, so that no camera of the game sees these widgets.
constexpr float kRootDistance = -5000.0f;
// Slots 0, 1 and 2 stand at x = 0, 100 and 200.
constexpr float kRootSpacing = 100.0f;
// Outline and shadow are in ems and go to the mesh without Units(), unlike the text's size.
constexpr float kOutlineEms = 0.11f;
constexpr engine::Vec2 kShadowEms{0, -0.08f};

} // namespace

// The dark violet that AddText() draws outlines in.
engine::Color OverlayKit::Ink() {
    return engine::Color::FromHex("2A1B52");
}

// Slot 2 puts the root at (200, -5000, 0). Nothing checks that a slot is free: two roots given the
// same one stand in the same place.
engine::UIRoot& OverlayKit::MakeRoot(const std::string& name, int slot, float depth) {
    engine::SceneObject& object = engine::World::Get().Create(name);
    engine::DontDestroyOnLoad(object);
    object.transform().SetPosition(
        engine::Vec3(kRootSpacing * static_cast<float>(slot), kRootDistance, 0));
    engine::UIRoot& root = object.AddComponent<engine::UIRoot>();
    root.SetCameraDepth(depth);
    return root;
}

// The position is relative to the parent: 240 design pixels are 0.5 units. The child keeps its
// parent's z.
engine::SceneObject& OverlayKit::Child(engine::Transform& parent, const std::string& name,
                                       engine::Vec2 designPosition) {
    engine::SceneObject& object = engine::World::Get().Create(name, &parent);
    object.transform().SetLocalPosition(
        engine::Vec3(Units(designPosition.x), Units(designPosition.y), 0));
    return object;
}

// Sets no position itself: the edge and the offset, turned into units, are left to the Anchor
// component.
engine::SceneObject& OverlayKit::Anchored(engine::Transform& parent, const std::string& name,
                                          engine::AnchorEdge edge, engine::Vec2 designOffset,
                                          bool fitDesign) {
    engine::SceneObject& object = engine::World::Get().Create(name, &parent);
    engine::Anchor& anchor = object.AddComponent<engine::Anchor>();
    anchor.edge = edge;
    anchor.offset = Units(designOffset.x, designOffset.y);
    anchor.fitDesign = fitDesign;
    return object;
}

// A size of zero is still zero after Units(), so the header's rule for it holds through the
// conversion.
engine::Sprite& OverlayKit::AddSprite(engine::SceneObject& object, const char* atlas,
                                      const char* frame, engine::Vec2 designSize, int depth,
                                      engine::SpriteMode mode) {
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetAtlas(engine::SpriteAtlas::Load(atlas));
    sprite.SetFrame(frame);
    sprite.SetMode(mode);
    sprite.SetSize(Units(designSize.x, designSize.y));
    sprite.SetDepth(depth);
    return sprite;
}

// Takes neither atlas nor frame, only a colour. Covering the whole 540 x 960 design needs a size
// of 1.125 x 2 units, not the pixel figures.
engine::Sprite& OverlayKit::AddFill(engine::SceneObject& object, engine::Color color,
                                    engine::Vec2 size, int depth) {
    engine::Sprite& sprite = object.AddComponent<engine::Sprite>();
    sprite.SetColor(color);
    sprite.SetSize(size);
    sprite.SetDepth(depth);
    return sprite;
}

// A design size of 24 becomes 0.05 units.
engine::TextMesh& OverlayKit::AddText(engine::SceneObject& object, const std::string& text,
                                      float designSize, engine::Color fill, int depth,
                                      bool outlined) {
    engine::TextMesh& mesh = object.AddComponent<engine::TextMesh>();
    mesh.SetFont(engine::Font::Load(kFont));
    mesh.SetSize(Units(designSize));
    mesh.SetColor(fill);
    // One flag governs both: a text without an outline has no shadow either.
    if (outlined) {
        mesh.SetOutline(Ink(), kOutlineEms);
        mesh.SetShadow(kShadowEms);
    }
    mesh.SetDepth(depth);
    mesh.SetText(text);
    return mesh;
}
