#pragma once
// The parts that the menus' and the screens' layout kits both make, in local units: UI roots,
// atlases and the game's font, screen objects with their hidden panels, plain and anchored groups,
// pictures, texts in the game's type and buttons. Each kit speaks its own units and adds its own.
//
//     engine::UIRoot& root = ui_parts::Root("ScreensRoot", engine::Vec3(0), 9);
//     engine::Sprite& logo = ui_parts::Picture(panel, "Logo", "Menu", "Logo", {0, 0.4f, 0}, 10,
//                                              {0.7f, 0.42f});
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Font;
class Sprite;
class SpriteAtlas;
class TextMesh;
class UIRoot;
} // namespace engine

namespace ui_parts {

constexpr const char* FontPath = "Fonts/Quicksand-Bold";
constexpr float OutlineEm = 0.11f;
constexpr engine::Vec2 ShadowEm{0, -0.08f};
// Ink: the outline of every picture and text.
constexpr engine::Color Ink{0.165f, 0.106f, 0.322f, 1};

// How a text looks, in local units.
struct TextLook {
    float size = 0.06f;
    engine::Color color = engine::colors::kWhite;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    // Beyond this width the text wraps over up to maxLines, then overflows as said; 0: no limit.
    float maxWidth = 0;
    int maxLines = 1;
    bool digits = false;
    // Small body text reads better plain, in ink on a light card.
    bool outlined = true;
    engine::TextOverflow overflow = engine::TextOverflow::Shrink;
};

// The root of that name, made on first use at `place` and drawn at `cameraDepth`.
engine::UIRoot& Root(const char* name, engine::Vec3 place, float cameraDepth);
std::shared_ptr<engine::SpriteAtlas> Atlas(std::string_view name);
std::shared_ptr<engine::Font> GameFont();

// An object holding a screen's behaviour under the root, and its panel, hidden until it shows.
engine::SceneObject& ScreenObject(engine::UIRoot& root, const std::string& name);
engine::SceneObject& Panel(engine::SceneObject& screen);

engine::SceneObject& Node(engine::Transform& parent, const std::string& name, engine::Vec3 at);
// A group kept at an edge of the view and scaled to fit the 540 x 960 design.
engine::SceneObject& Anchored(engine::Transform& parent, const std::string& name,
                              engine::AnchorEdge edge, engine::Vec2 offset = engine::Vec2(0));
// A frame of an atlas; given a size it is sliced when the frame has a border.
engine::Sprite& Picture(engine::Transform& parent, const std::string& name, std::string_view atlas,
                        std::string_view frame, engine::Vec3 at, int depth, engine::Vec2 size);
engine::TextMesh& Label(engine::Transform& parent, const std::string& name, const std::string& text,
                        const TextLook& look, engine::Vec3 at, int depth);
// A button on the object, pressed by its control name; its hit area is the object's picture, or
// `size` when given.
engine::Button& MakeButton(engine::SceneObject& object, const std::string& controlName,
                           engine::Vec2 size);

} // namespace ui_parts
