#pragma once
// What the screens' layouts build with: the screens' UI root, the atlases, the game's type
// (heavy, rounded, outlined and shadowed in ink), pictures, buttons and anchored groups. Positions
// are local units of a view 2 high, designed at 540 x 960 (1.125 wide).
//
//     engine::SceneObject& bottom = ScreenKit::Anchored(panel, "Bottom",
//     engine::AnchorEdge::Bottom); ScreenKit::Picture(bottom.transform(), "Play", "Menu",
//     "ButtonPlay", {0, 0.4f}, 10); ScreenKit::Label(bottom.transform(), "PlayLabel", "PLAY",
//     {.size = 0.11f}, {0, 0.4f}, 12);
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIRoot.h"
#include "menus/UiParts.h"

#include <memory>
#include <string>
#include <string_view>

class NMenuManager;

// How a text looks, in local units.
using TextStyle = ui_parts::TextLook;

class ScreenKit {
public:
    static constexpr const char* FontPath = ui_parts::FontPath;
    static constexpr const char* RootName = "ScreensRoot";
    // Drawn before the menus' own root, so that message boxes and blockers stay on top, and
    // with the menus' 3-D models between.
    static constexpr float RootCameraDepth = 9;
    static constexpr float ModelCameraDepth = 9.5f;
    static constexpr float OutlineEm = ui_parts::OutlineEm;
    static constexpr engine::Vec2 ShadowEm = ui_parts::ShadowEm;
    static constexpr engine::Color Ink = ui_parts::Ink;
    static constexpr engine::Color Gold{1.0f, 0.84f, 0.29f, 1};

    static engine::UIRoot& Root();
    static std::shared_ptr<engine::SpriteAtlas> Atlas(std::string_view name);
    static std::shared_ptr<engine::Font> GameFont();

    // An object holding a screen's behaviour, and its panel, hidden until the screen shows.
    static engine::SceneObject& ScreenObject(const std::string& name);
    static engine::SceneObject& Panel(engine::SceneObject& screen);

    static engine::SceneObject& Node(engine::Transform& parent, const std::string& name,
                                     engine::Vec2 at = engine::Vec2(0));
    // A group kept at an edge of the view and scaled to fit the 540 x 960 design.
    static engine::SceneObject& Anchored(engine::Transform& parent, const std::string& name,
                                         engine::AnchorEdge edge,
                                         engine::Vec2 offset = engine::Vec2(0));
    // A group kept at the middle of the view, scaled as Anchored, whose children are placed as
    // from the top of the 540 x 960 design: on taller views it stays centred between the top
    // and the bottom groups.
    static engine::SceneObject& Middle(engine::Transform& parent, const std::string& name);
    // A frame of an atlas; a size of zero keeps the frame's own.
    static engine::Sprite& Picture(engine::Transform& parent, const std::string& name,
                                   std::string_view atlas, std::string_view frame, engine::Vec2 at,
                                   int depth, engine::Vec2 size = engine::Vec2(0));
    static engine::TextMesh& Label(engine::Transform& parent, const std::string& name,
                                   const std::string& text, const TextStyle& style, engine::Vec2 at,
                                   int depth);
    // A button on the object, pressed by its control name; its hit area is the object's
    // picture, or `size` when given.
    static engine::Button& MakeButton(engine::SceneObject& object, const std::string& controlName,
                                      engine::Vec2 size = engine::Vec2(0));
    // A picture that is a button, with its label.
    static engine::Button& PictureButton(engine::Transform& parent, const std::string& controlName,
                                         std::string_view atlas, std::string_view frame,
                                         engine::Vec2 at, int depth,
                                         engine::Vec2 size = engine::Vec2(0));
    // The scene's screen manager, also while the scene is being built; null without one.
    static NMenuManager* SceneManager();
    // Turns the main camera away from the menus' 3-D models.
    static void KeepModelsOffMainCamera();
};
