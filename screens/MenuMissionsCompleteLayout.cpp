#include "screens/MenuMissionsCompleteLayout.h"

#include "screens/MenuMissionsComplete.h"
#include "screens/MissionRowLayout.h"
#include "screens/ScreenKit.h"

namespace {

using engine::Vec2;
using K = ScreenKit;

constexpr int kCard = 10;
constexpr int kFace = 20;
constexpr int kText = 30;
constexpr float kCardWidth = 1.06f;
constexpr float kRankY = -0.47f;
constexpr float kBadgeX = 0.37f;
constexpr float kBarWidth = 0.46f;
constexpr float kBarFillWidth = 0.448f;

TextStyle Counter(float width) {
    return {.size = 0.052f,
            .alignment = engine::TextAlignment::Right,
            .anchor = engine::TextAnchor::MiddleRight,
            .maxWidth = width,
            .digits = true};
}

engine::TextMesh& Wallet(engine::Transform& top, const std::string& name, Vec2 at, float width,
                         std::string_view atlas, std::string_view icon,
                         engine::Ref<engine::Button>& plus) {
    engine::SceneObject& wallet = K::Node(top, name + "Wallet", at);
    engine::Transform& w = wallet.transform();
    K::Picture(w, name + "Pill", "Common", "Pill", {0.02f, 0}, kCard, {width, 0.1f});
    K::Picture(w, name + "Icon", atlas, icon, {-width / 2 + 0.02f, 0}, kFace, {0.105f, 0.105f});
    plus = K::PictureButton(w, name, "Menu", "ButtonPlus", {width / 2 - 0.01f, 0}, kFace,
                            {0.085f, 0.087f});
    return K::Label(w, name + "Amount", "0", Counter(width - 0.2f), {width / 2 - 0.07f, 0.002f},
                    kText);
}

// A rank's badge holder with its number over the shield, and its multiplier star below.
void RankSide(engine::Transform& card, MenuMissionsComplete& menu, bool next) {
    const float x = next ? kBadgeX : -kBadgeX;
    const std::string side = next ? "Next" : "Current";
    engine::SceneObject& badge = K::Node(card, side + "BadgeParent", {x, kRankY});
    (next ? menu.RightBadgeParent : menu.LeftBadgeParent) = badge;
    const TextStyle number{.size = 0.06f, .maxWidth = 0.12f, .digits = true};
    engine::TextMesh& level =
        K::Label(card, side + "Level", "", number, {x, kRankY - 0.005f}, kText + 5);
    (next ? menu.NextLevel : menu.CurrentLevel) = level;
    engine::Sprite& star = K::Picture(card, side + "MultiplierStarObject", "Missions",
                                      "MultiplierStar", {x, kRankY - 0.15f}, kFace, {0.12f, 0.12f});
    (next ? menu.NextMultiplierStarObject : menu.CurrentMultiplierStarObject) = star.object();
    engine::TextMesh& onStar =
        K::Label(star.transform(), side + "MultiplierStar", "", {.size = 0.036f, .maxWidth = 0.08f},
                 {0, -0.004f}, kText + 5);
    (next ? menu.NextMultiplierStar : menu.CurrentMultiplierStar) = onStar;
    engine::TextMesh& text =
        K::Label(card, side + "Multiplier", "",
                 {.size = 0.04f, .color = K::Ink, .maxWidth = 0.3f, .outlined = false},
                 {x, kRankY - 0.235f}, kText);
    (next ? menu.NextMultiplier : menu.CurrentMultiplier) = text;
}

void BuildRank(engine::Transform& card, MenuMissionsComplete& menu) {
    RankSide(card, menu, false);
    RankSide(card, menu, true);
    K::Picture(card, "RankBarTrough", "Missions", "RankBarTrough", {0, kRankY}, kFace,
               {kBarWidth, 0.05f});
    engine::Sprite& fill =
        K::Picture(card, "XPBarFill", "Missions", "RankBarFill", {-kBarFillWidth / 2, kRankY},
                   kFace + 1, {kBarFillWidth / MenuMissionsComplete::XP_BAR_MAX_FILL, 0.036f});
    fill.SetMode(engine::SpriteMode::Simple);
    fill.SetPivot({0, 0.5f});
    fill.transform().SetLocalScale(engine::Vec3(0, 1, 1));
    menu.XPBarFill = fill;
    menu.ProgressToNext = K::Label(card, "ProgressToNext", "", {.size = 0.036f, .digits = true},
                                   {0, kRankY + 0.003f}, kText);
    K::Picture(card, "RankCoin", "Common", "Coin", {-0.06f, kRankY - 0.085f}, kFace,
               {0.06f, 0.06f});
    menu.NextRankCoinAmount = K::Label(card, "NextRankCoinAmount", "",
                                       {.size = 0.042f,
                                        .color = K::Gold,
                                        .alignment = engine::TextAlignment::Left,
                                        .anchor = engine::TextAnchor::MiddleLeft,
                                        .maxWidth = 0.2f,
                                        .digits = true},
                                       {-0.02f, kRankY - 0.083f}, kText);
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
    menu.CoinAmount =
        Wallet(top.transform(), "Coins", {-0.27f, -0.085f}, 0.42f, "Common", "Coin", menu.Coins);
    menu.GemAmount =
        Wallet(top.transform(), "Gems", {0.28f, -0.085f}, 0.34f, "Menu", "IconGem", menu.Gems);
    BuildPanel(K::Middle(panel.transform(), "Middle").transform(), menu);
    engine::SceneObject& bottom =
        K::Anchored(panel.transform(), "Bottom", engine::AnchorEdge::Bottom);
    engine::SceneObject& next = K::Node(bottom.transform(), "ContinueObject", {0, 0.2f});
    menu.ContinueObject = next;
    engine::Button& button = K::PictureButton(next.transform(), "ContinueButton", "Common",
                                              "ButtonGreen", {0, 0}, kFace, {0.52f, 0.16f});
    menu.ContinueButton = button;
    K::Label(button.transform(), "ContinueLabel", "CONTINUE", {.size = 0.07f, .maxWidth = 0.42f},
             {0, 0.01f}, kText);
    return menu;
}
