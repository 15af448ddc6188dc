/*
 * Builds the screen's object tree once and wires the controls that MenuHighScore uses: its panel,
 * tap button, model holder and score label. Parts hang from top, center and bottom anchors, so
 * each group keeps its distance to its own edge on any screen shape. Offsets under the top anchor
 * are negative and run downward; the one under the bottom anchor is positive and runs upward.
 */
#include "screens/MenuHighScoreLayout.h"

#include "screens/MenuHighScore.h"
#include "screens/ModelStage.h"
#include "screens/ScreenKit.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using K = ScreenKit;

// Order values for overlapping parts: the burst has the lowest, the pictures over it the middle
// one, the labels the highest.
constexpr int kBack = 10;
constexpr int kFace = 20;
constexpr int kText = 30;
constexpr Vec3 kModelPlace{0, -1100, 0};
constexpr float kModelHeight = 1.25f;
constexpr Vec2 kStageWindow{0.9f, 0.95f};
// Wider and taller than any view from 4:3 to 21:9.
constexpr Vec2 kWholeScreen{2.0f, 2.4f};

} // namespace

MenuHighScore& MenuHighScoreLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuHighScore");
    MenuHighScore& menu = screen.AddComponent<MenuHighScore>();
    engine::SceneObject& panel = K::Panel(screen);
    menu.Panel = panel;
    engine::Transform& p = panel.transform();
    engine::SceneObject& tap = K::Node(p, "TapToContinue");
    menu.TapToContinue = K::MakeButton(tap, "TapToContinue", kWholeScreen);
    engine::SceneObject& middle = K::Anchored(p, "Middle", engine::AnchorEdge::Center);
    engine::Transform& m = middle.transform();
    K::Picture(m, "HighScoreBurst", "Results", "HighScoreBurst", {0, -0.05f}, kBack,
               {1.15f, 1.15f});
    K::Picture(m, "Stage", "Results", "Stage", {0, -0.5f}, kFace, {0.5f, 0.17f});
    engine::SceneObject& window = K::Node(m, "StageWindow", {0, -0.07f});
    // BuildRunModels later places the rider under this holder, so it must be set before the menu
    // is shown.
    menu.CharacterHolder = ModelStage::Build("HighScoreStage", window.transform(), kStageWindow,
                                             kModelPlace, kModelHeight)
                               .Holder;
    engine::SceneObject& top = K::Anchored(p, "Top", engine::AnchorEdge::Top);
    engine::Transform& t = top.transform();
    K::Picture(t, "Crown", "Results", "Crown", {0, -0.14f}, kFace, {0.15f, 0.15f});
    K::Picture(t, "NewHighScoreRibbon", "Results", "NewHighScoreRibbon", {0, -0.3f}, kFace,
               {0.9f, 0.19f});
    // The 0.64 width limit keeps the text inside the ribbon, which is 0.9 wide.
    K::Label(t, "NewHighScoreLabel", "NEW HIGH SCORE!", {.size = 0.068f, .maxWidth = 0.64f},
             {0, -0.29f}, kText);
    // The zero only stands until Show writes the best score.
    menu.HighScore = K::Label(t, "HighScore", "0",
                              {.size = 0.13f, .color = K::Gold, .maxWidth = 1.0f, .digits = true},
                              {0, -0.48f}, kText);
    engine::SceneObject& bottom = K::Anchored(p, "Bottom", engine::AnchorEdge::Bottom);
    K::Label(bottom.transform(), "TapLabel", "TAP TO CONTINUE", {.size = 0.06f}, {0, 0.16f}, kText);
    return menu;
}
