/*
 * Builds the title screen's objects and stores them in the public fields of MenuMain, leaving all
 * click handlers to be attached elsewhere. The title, settings and play parts each get a parent
 * object with its own field, so each group can be moved or hidden as one, and the loading bar and
 * its label share a parent in the same way.
 */
#include "screens/MenuMainLayout.h"

#include "screens/MenuMain.h"
#include "screens/ScreenKit.h"

namespace {

using engine::Vec2;
using K = ScreenKit;

constexpr int kFace = 20;
// Each half is 0.56 wide and is centred 0.28 to the left or right, so the two cover -0.56 to 0 and
// 0 to 0.56 and meet in the middle without overlapping.
constexpr Vec2 kHalf{0.56f, 1.2f};

engine::Button& Half(engine::Transform& parent, const std::string& name, float x) {
    engine::SceneObject& half = K::Node(parent, name, {x, 0});
    return K::MakeButton(half, name, kHalf);
}

} // namespace

MenuMain& MenuMainLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuMain");
    MenuMain& menu = screen.AddComponent<MenuMain>();
    engine::SceneObject& panel = K::Panel(screen);
    menu.Panel = panel;
    engine::Transform& p = panel.transform();
    engine::SceneObject& title = K::Node(p, "titleObject");
    menu.titleObject = title;
    engine::Button& logo =
        K::PictureButton(title.transform(), "title", "Menu", "Logo", {0, 0}, kFace, {0.8f, 0.475f});
    menu.title = logo;
    // Refers to the logo itself and not to titleObject, its parent.
    menu.wobbleTween = logo.object();
    engine::SceneObject& settings = K::Node(p, "settingsObject");
    menu.settingsObject = settings;
    menu.settings = K::PictureButton(settings.transform(), "settings", "Popups", "ButtonSettings",
                                     {0, 0}, kFace, {0.13f, 0.13f});
    engine::SceneObject& play = K::Node(p, "tapToPlayObject");
    menu.tapToPlayObject = play;
    menu.tapToPlayLeft = Half(play.transform(), "tapToPlayLeft", -0.28f);
    menu.tapToPlayRight = Half(play.transform(), "tapToPlayRight", 0.28f);
    menu.boyButton = K::PictureButton(play.transform(), "boyButton", "Popups", "ButtonRiders",
                                      {-0.25f, 0.1f}, kFace, {0.15f, 0.15f});
    menu.girlButton = K::PictureButton(play.transform(), "girlButton", "Popups", "ButtonRiders",
                                       {0.25f, 0.1f}, kFace, {0.15f, 0.15f});
    // Stored first, because the bar and the label below are attached through this field.
    menu.preloader = K::Node(p, "preloader");
    engine::Sprite& bar = K::Picture(menu.preloader->transform(), "loadingBar", "Loading",
                                     "LoadingBarFill", {0, -0.7f}, kFace, {0.784f, 0.056f});
    bar.SetMode(engine::SpriteMode::Clipped);
    menu.loadingBar = bar;
    menu.loadingText = K::Label(menu.preloader->transform(), "loadingText", "Loading...",
                                {.size = 0.06f}, {0, -0.6f}, kFace)
                           .object();
    return menu;
}
