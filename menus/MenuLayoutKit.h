#pragma once
// What the in-run screens' layouts build with: their UI roots, the atlases, the game's type
// (heavy, rounded, outlined and shadowed in ink, counters in fixed-width digits), pictures,
// buttons with their click sound, anchored groups and the full-screen dim. Sizes and places are
// design pixels of the 540 x 960 layout, y growing downwards, from the parent's origin.
//
//     engine::SceneObject& top = MenuLayoutKit::Anchored(panel, "Top", engine::AnchorEdge::Top);
//     MenuLayoutKit::Picture(top.transform(), "Badge", "Hud", "MultiplierBadge", {-120, 50}, 12);
//     MenuLayoutKit::Label(top.transform(), "Score", "0", {.size = 35}, {-40, 50}, 14);
// The parts themselves, and the engine's types they name, come from menus/UiParts.h.
#include "menus/ButtonSoundController.h"
#include "menus/UiParts.h"

struct LabelStyle {
    float size = 28; // design pixels to the em
    engine::Color color = engine::colors::kWhite;
    engine::TextAlignment alignment = engine::TextAlignment::Center;
    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
    bool outlined = true;
    bool digits = false;
    // Beyond this width (design pixels) the text wraps over up to maxLines, then shrinks (or,
    // with Wrap, drops the lines past them); 0: no limit.
    float maxWidth = 0;
    int maxLines = 1;
    engine::TextOverflow overflow = engine::TextOverflow::Shrink;
};

class MenuLayoutKit {
public:
    static constexpr float PixelsPerUnit = 480;
    static constexpr const char* FontPath = ui_parts::FontPath;
    static constexpr const char* RootName = "MenusRoot";
    static constexpr const char* OverlayRootName = "MenuOverlaysRoot";
    // Drawn last, over every other screen: the run's screens, boxes, blockers and the flash.
    static constexpr float RootCameraDepth = 10;
    // Drawn first, under every screen: the manager's dim and paint splat.
    static constexpr float OverlayCameraDepth = 8.5f;
    static constexpr float OutlineEm = ui_parts::OutlineEm;
    static constexpr engine::Vec2 ShadowEm = ui_parts::ShadowEm;

    static constexpr engine::Color Ink = ui_parts::Ink;
    static constexpr engine::Color Gold{1.0f, 0.914f, 0.29f, 1};
    static constexpr engine::Color Muted{0.427f, 0.384f, 0.659f, 1};
    static constexpr engine::Color Faint{0.788f, 0.745f, 0.941f, 1};

    // Design pixels (x right, y down) as local units (y up).
    static engine::Vec2 ToLocal(engine::Vec2 pixels) {
        return {pixels.x / PixelsPerUnit, -pixels.y / PixelsPerUnit};
    }
    static engine::Vec3 ToLocal3(engine::Vec2 pixels, float z = 0) { return {ToLocal(pixels), z}; }
    static float Units(float pixels) { return pixels / PixelsPerUnit; }

    // The roots, made on first use, each in a place of its own so that no other camera sees it.
    static engine::UIRoot& Root();
    static engine::UIRoot& OverlayRoot();
    static std::shared_ptr<engine::SpriteAtlas> Atlas(std::string_view name);
    static std::shared_ptr<engine::Font> GameFont();

    // A screen's object under the root, and its panel, hidden until the screen shows.
    static engine::SceneObject& ScreenObject(const std::string& name);
    static engine::SceneObject& Panel(engine::SceneObject& screen);

    static engine::SceneObject& Node(engine::Transform& parent, const std::string& name,
                                     engine::Vec2 at = engine::Vec2(0));
    // A group kept at an edge of the view and scaled to fit the 540 x 960 design.
    static engine::SceneObject& Anchored(engine::Transform& parent, const std::string& name,
                                         engine::AnchorEdge edge);
    // A frame of an atlas at `at`; given a size it is sliced when the frame has a border.
    static engine::Sprite& Picture(engine::Transform& parent, const std::string& name,
                                   std::string_view atlas, std::string_view frame, engine::Vec2 at,
                                   int depth, engine::Vec2 size = engine::Vec2(0));
    static engine::TextMesh& Label(engine::Transform& parent, const std::string& name,
                                   const std::string& text, const LabelStyle& style,
                                   engine::Vec2 at, int depth);
    // A button on the object, pressed by its control name, with its click sound; its hit area
    // is the object's picture, or `size` (design pixels) when given.
    static engine::Button& MakeButton(engine::SceneObject& object, const std::string& controlName,
                                      ButtonSoundController::BUTTON_TYPE sound =
                                          ButtonSoundController::BUTTON_TYPE::STANDARD_BUTTON,
                                      engine::Vec2 size = engine::Vec2(0));
    // A picture that is a button.
    static engine::Button& PictureButton(engine::Transform& parent, const std::string& controlName,
                                         std::string_view atlas, std::string_view frame,
                                         engine::Vec2 at, int depth,
                                         engine::Vec2 size = engine::Vec2(0));
    // A dim over the whole view, whatever its shape, that takes every touch below its depth.
    static engine::SceneObject& Dim(engine::Transform& parent, const std::string& name, int depth,
                                    float alpha = 1);
};
