/*
 * Builds the screen's objects in code and stores the parts the menu works with in its fields. The
 * screen object and its menu component come first, then the wallets at the top, the card in the
 * middle and Continue at the bottom. The menu reaches its parts through these fields, so one left
 * unset gets no click handler and takes no part in the slides.
 */
#include "screens/MenuMissionsCompleteLayout.h"

#include "screens/HubLayoutKit.h"
#include "screens/MenuMissionsComplete.h"
#include "screens/MissionRowLayout.h"
#include "screens/RankPanelLayout.h"
#include "screens/ScreenKit.h"

namespace {

using engine::Vec2;
using K = ScreenKit;

// The layers are ten apart, which leaves room between them: the card's picture takes kCard - 5,
// which is 5, and so stays apart from the rows at 10, the ribbon at 20 and the title at 30.
constexpr int kCard = 10;
constexpr int kFace = 20;
constexpr int kText = 30;
constexpr float kCardWidth = 1.06f;
constexpr float kRankY = -0.47f;

void BuildRank(engine::Transform& card, MenuMissionsComplete& menu) {
    RankPanelLayout::Build(
        card, menu,
        {.y = kRankY,
         .multiplier = {.size = 0.04f, .color = K::Ink, .maxWidth = 0.3f, .outlined = false},
         .multiplierDrop = 0.235f});
}

void BuildPanel(engine::Transform& top, MenuMissionsComplete& menu) {
    engine::SceneObject& panel = K::Node(top, "PanelObject");
    menu.PanelObject = panel;
    engine::Transform& c = panel.transform();
    K::Picture(c, "Card", "Popups", "PanelPopup", {0, -0.84f}, kCard - 5, {kCardWidth, 1.1f});
    K::Picture(c, "Ribbon", "Popups", "RibbonGold", {0, -0.28f}, kFace, {0.78f, 0.15f});
    K::Label(c, "Title", "MISSION COMPLETE!", {.size = 0.058f, .maxWidth = 0.58f}, {0, -0.272f},
             kText);
    BuildRank(c, menu);
    for (int i = 0; i < 3; ++i) {
        // Row i goes with MissionTabs[i], the slot whose skip button Awake binds to A, B or C. The
        // rows sit at y -0.88, -1.07 and -1.26 and are 1.0 wide, 0.06 less than the card.
        MissionRowLayout::Build(c, i, {0, -0.88f - 0.19f * static_cast<float>(i)},
                                kCardWidth - 0.06f, menu.MissionTabs[static_cast<size_t>(i)],
                                kCard);
    }
}

} // namespace

MenuMissionsComplete& MenuMissionsCompleteLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuMissionsComplete");
    MenuMissionsComplete& menu = screen.AddComponent<MenuMissionsComplete>();
    engine::SceneObject& panel = K::Panel(screen);
    menu.Panel = panel;
    engine::SceneObject& top = K::Anchored(panel.transform(), "Top", engine::AnchorEdge::Top);
    const HubLayoutKit::Wallets wallets = HubLayoutKit::BuildWallets(top.transform());
    menu.Coins = wallets.coins;
    menu.Gems = wallets.gems;
    menu.CoinAmount = wallets.coinAmount;
    menu.GemAmount = wallets.gemAmount;
    BuildPanel(K::Middle(panel.transform(), "Middle").transform(), menu);
    engine::SceneObject& bottom =
        K::Anchored(panel.transform(), "Bottom", engine::AnchorEdge::Bottom);
    // The button hangs under a node of its own, and the slide moves that node, so the button and
    // its label travel together.
    engine::SceneObject& next = K::Node(bottom.transform(), "ContinueObject", {0, 0.2f});
    menu.ContinueObject = next;
    engine::Button& button = K::PictureButton(next.transform(), "ContinueButton", "Common",
                                              "ButtonGreen", {0, 0}, kFace, {0.52f, 0.16f});
    menu.ContinueButton = button;
    K::Label(button.transform(), "ContinueLabel", "CONTINUE", {.size = 0.07f, .maxWidth = 0.42f},
             {0, 0.01f}, kText);
    return menu;
}
