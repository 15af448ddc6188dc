/*
 * Builds the missions screen under one panel and hands its parts to the menu's fields. The wallets
 * hang from the top edge, the card from the middle and the tab bar from the bottom edge. Awake
 * binds the buttons and records the positions found through these fields, so they have to be set
 * by the time it runs.
 */
#include "screens/MenuMissionsLayout.h"

#include "screens/HubLayoutKit.h"
#include "screens/MenuMissions.h"
#include "screens/MissionRowLayout.h"
#include "screens/RankPanelLayout.h"
#include "screens/ScreenKit.h"

namespace {

using engine::Vec2;
using H = HubLayoutKit;
using K = ScreenKit;

constexpr float kCardWidth = 1.06f;
constexpr float kRankY = -0.5f;
// The first row sits here and each further one a step lower: -0.93, -1.12 and -1.31.
constexpr float kFirstRowY = -0.93f;
constexpr float kRowStep = 0.19f;

void BuildRank(engine::Transform& card, MenuMissions& menu) {
    // Settings not named here, such as the multiplier's color, keep the defaults of their type.
    RankPanelLayout::Build(
        card, menu,
        {.y = kRankY, .multiplier = {.size = 0.034f, .maxWidth = 0.3f}, .multiplierDrop = 0.23f});
    // Placed relative to kRankY, so the caption moves along with the rank display: -0.5 + 0.085
    // gives -0.415.
    K::Label(card, "RankCaption", "RANK", {.size = 0.04f, .color = K::Gold}, {0, kRankY + 0.085f},
             H::Text);
}

void BuildPanel(engine::Transform& middle, MenuMissions& menu) {
    engine::SceneObject& panel = K::Node(middle, "PanelObject");
    menu.PanelObject = panel;
    engine::Transform& c = panel.transform();
    K::Picture(c, "Card", "Popups", "PanelPopup", {0, -0.87f}, H::Card - 5, {kCardWidth, 1.16f});
    H::Ribbon(c, "MISSIONS", {0, -0.3f});
    BuildRank(c, menu);
    for (int i = 0; i < 3; ++i) {
        // Passing MissionTabs[i] ties the row to mission slot i, so this order decides which
        // mission a skip button pays for.
        MissionRowLayout::Build(c, i, {0, kFirstRowY - kRowStep * static_cast<float>(i)},
                                kCardWidth - 0.06f, menu.MissionTabs[static_cast<size_t>(i)],
                                H::Card);
    }
}

} // namespace

MenuMissions& MenuMissionsLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuMissions");
    MenuMissions& menu = screen.AddComponent<MenuMissions>();
    engine::SceneObject& panel = K::Panel(screen);
    menu.Panel = panel;
    menu.RequiresShadowBackground = true;
    engine::SceneObject& top = K::Anchored(panel.transform(), "Top", engine::AnchorEdge::Top);
    const H::Wallets wallets = H::BuildWallets(top.transform());
    menu.Coins = wallets.coins;
    menu.Gems = wallets.gems;
    menu.CoinAmount = wallets.coinAmount;
    menu.GemAmount = wallets.gemAmount;
    BuildPanel(K::Middle(panel.transform(), "Middle").transform(), menu);
    engine::SceneObject& bottom =
        K::Anchored(panel.transform(), "Bottom", engine::AnchorEdge::Bottom);
    const H::TabBar tabs = H::BuildTabBar(bottom.transform(), 0);
    // The back button and the tabs each give two parts: the object is what slides, the button is
    // what takes clicks. With only the button set, it would work but stay put while the rest
    // moves.
    menu.BackObject = tabs.back.object;
    menu.Back = tabs.back.button;
    menu.MissionsObject = tabs.missions.object;
    menu.Missions = tabs.missions.button;
    menu.DailyTaskObject = tabs.daily.object;
    menu.DailyTask = tabs.daily.button;
    menu.AchievementsObject = tabs.achievements.object;
    menu.Achievements = tabs.achievements.button;
    return menu;
}
