#include "screens/MenuMissionsLayout.h"

#include "screens/HubLayoutKit.h"
#include "screens/MenuMissions.h"
#include "screens/MissionRowLayout.h"
#include "screens/ScreenKit.h"

namespace {

using engine::Vec2;
using H = HubLayoutKit;
using K = ScreenKit;

constexpr float kCardWidth = 1.06f;
constexpr float kRankY = -0.5f;
constexpr float kBadgeX = 0.37f;
constexpr float kBarWidth = 0.46f;
constexpr float kBarFillWidth = 0.448f;
constexpr float kFirstRowY = -0.93f;
constexpr float kRowStep = 0.19f;

void RankSide(engine::Transform& card, MenuMissions& menu, bool next) {
    const float x = next ? kBadgeX : -kBadgeX;
    const std::string side = next ? "Next" : "Current";
    engine::SceneObject& badge = K::Node(card, side + "BadgeParent", {x, kRankY});
    (next ? menu.RightBadgeParent : menu.LeftBadgeParent) = badge;
    const TextStyle number{.size = 0.06f, .maxWidth = 0.12f, .digits = true};
    (next ? menu.NextLevel : menu.CurrentLevel) =
        K::Label(card, side + "Level", "", number, {x, kRankY - 0.005f}, H::Text + 5);
    engine::Sprite& star =
        K::Picture(card, side + "MultiplierStarObject", "Missions", "MultiplierStar",
                   {x, kRankY - 0.15f}, H::Face, {0.12f, 0.12f});
    (next ? menu.NextMultiplierStarObject : menu.CurrentMultiplierStarObject) = star.object();
    (next ? menu.NextMultiplierStar : menu.CurrentMultiplierStar) =
        K::Label(star.transform(), side + "MultiplierStar", "", {.size = 0.036f, .maxWidth = 0.08f},
                 {0, -0.004f}, H::Text + 5);
    (next ? menu.NextMultiplier : menu.CurrentMultiplier) =
        K::Label(card, side + "Multiplier", "", {.size = 0.034f, .maxWidth = 0.3f},
                 {x, kRankY - 0.23f}, H::Text);
}

void BuildRank(engine::Transform& card, MenuMissions& menu) {
    RankSide(card, menu, false);
    RankSide(card, menu, true);
    K::Picture(card, "RankBarTrough", "Missions", "RankBarTrough", {0, kRankY}, H::Face,
               {kBarWidth, 0.05f});
    engine::Sprite& fill =
        K::Picture(card, "XPBarFill", "Missions", "RankBarFill", {-kBarFillWidth / 2, kRankY},
                   H::Face + 1, {kBarFillWidth / MenuMissions::XP_BAR_MAX_FILL, 0.036f});
    fill.SetMode(engine::SpriteMode::Simple);
    fill.SetPivot({0, 0.5f});
    fill.transform().SetLocalScale(engine::Vec3(0, 1, 1));
    menu.XPBarFill = fill;
    menu.ProgressToNext = K::Label(card, "ProgressToNext", "", {.size = 0.036f, .digits = true},
                                   {0, kRankY + 0.003f}, H::Text);
    K::Label(card, "RankCaption", "RANK", {.size = 0.04f, .color = K::Gold}, {0, kRankY + 0.085f},
             H::Text);
    K::Picture(card, "RankCoin", "Common", "Coin", {-0.06f, kRankY - 0.085f}, H::Face,
               {0.06f, 0.06f});
    menu.NextRankCoinAmount = K::Label(card, "NextRankCoinAmount", "",
                                       {.size = 0.042f,
                                        .color = K::Gold,
                                        .alignment = engine::TextAlignment::Left,
                                        .anchor = engine::TextAnchor::MiddleLeft,
                                        .maxWidth = 0.2f,
                                        .digits = true},
                                       {-0.02f, kRankY - 0.083f}, H::Text);
}

void BuildPanel(engine::Transform& middle, MenuMissions& menu) {
    engine::SceneObject& panel = K::Node(middle, "PanelObject");
    menu.PanelObject = panel;
    engine::Transform& c = panel.transform();
    K::Picture(c, "Card", "Popups", "PanelPopup", {0, -0.87f}, H::Card - 5, {kCardWidth, 1.16f});
    H::Ribbon(c, "MISSIONS", {0, -0.3f});
    BuildRank(c, menu);
    for (int i = 0; i < 3; ++i) {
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
