/*
 * Builds the unlock card's tree of scene objects in one pass and returns the card component with
 * its references already filled in. Everything hangs off one panel, split into groups anchored to
 * the centre, the top and the bottom, so each group keeps to its own part of the screen when the
 * screen's shape changes. The model gets a separate stage, whose window belongs to the centre
 * group.
 */
#include "screens/MenuCardCharacterUnlockLayout.h"

#include "screens/MenuCardCharacterUnlock.h"
#include "screens/ModelStage.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using K = ScreenKit;
using S = StoreKit;

// Puts the model 1600 units below the origin, while the offsets of the card's own nodes stay under
// one unit.
constexpr Vec3 kModelPlace{0, -1600, 0};
constexpr float kModelHeight = 1.3f;
constexpr Vec2 kStageWindow{0.95f, 0.95f};
// Wider and taller than any view from 4:3 to 21:9.
constexpr Vec2 kWholeScreen{2.0f, 2.4f};
constexpr int kTapDepth = 100;

} // namespace

MenuCardCharacterUnlock& MenuCardCharacterUnlockLayout::Build() {
    engine::SceneObject& object = K::ScreenObject("MenuCardCharacterUnlock");
    MenuCardCharacterUnlock& card = object.AddComponent<MenuCardCharacterUnlock>();
    engine::SceneObject& panel = K::Panel(object);
    card.Panel = panel;
    engine::Transform& p = panel.transform();
    S::Backdrop(p, "UnlockBackdrop");
    engine::SceneObject& tap = K::Node(p, "TapToContinue");
    card.TapToContinue = K::MakeButton(tap, "TapToContinue", kWholeScreen);
    // Above everything on the card: a tap anywhere continues.
    card.TapToContinue->depth = kTapDepth;
    engine::SceneObject& middle = K::Anchored(p, "Middle", engine::AnchorEdge::Center);
    engine::Transform& m = middle.transform();
    // The rays hang from a node of their own, so turning that node spins them and leaves the
    // pedestal and the model still.
    engine::SceneObject& burst = K::Node(m, "Starburst", {0, 0.02f});
    K::Picture(burst.transform(), "StarburstRays", "Results", "HighScoreBurst", {0, 0},
               S::CardDepth, {1.3f, 1.3f});
    card.Starburst = burst;
    K::Picture(m, "Pedestal", "Results", "Stage", {0, -0.4f}, S::FaceDepth, {0.55f, 0.18f});
    engine::SceneObject& window = K::Node(m, "StageWindow", {0, 0.02f});
    card.CharacterHolder = ModelStage::Build("UnlockStage", window.transform(), kStageWindow,
                                             kModelPlace, kModelHeight)
                               .Holder;
    engine::SceneObject& top = K::Anchored(p, "Top", engine::AnchorEdge::Top);
    K::Picture(top.transform(), "TitleRibbon", "Popups", "RibbonGold", {0, -0.3f}, S::FaceDepth,
               {0.95f, 0.2f});
    // The width limit of 0.66 keeps the title inside the ribbon, which is 0.95 wide.
    card.CharacterTitle = K::Label(top.transform(), "CharacterTitle", "UNLOCKED!",
                                   {.size = 0.08f, .maxWidth = 0.66f}, {0, -0.285f}, S::TextDepth);
    engine::SceneObject& bottom = K::Anchored(p, "Bottom", engine::AnchorEdge::Bottom);
    K::Label(bottom.transform(), "TapLabel", "TAP TO CONTINUE", {.size = 0.06f}, {0, 0.16f},
             S::TextDepth);
    return card;
}
