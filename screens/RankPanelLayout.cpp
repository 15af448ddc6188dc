/*
 * Lays out the rank display on a card and stores each piece in the fields of whichever missions
 * screen it is given. Build places the two badge sides, then the bar between them and the coin
 * reward below. The texts start empty and the bar at zero, to be filled through those fields
 * later.
 */
#include "screens/RankPanelLayout.h"

#include "screens/MenuMissions.h"
#include "screens/MenuMissionsComplete.h"

namespace {

using K = ScreenKit;

constexpr int kFace = 20;
constexpr int kText = 30;
constexpr float kBadgeX = 0.37f;
constexpr float kBarWidth = 0.46f;
// Narrower than the trough by 0.012, which leaves 0.006 at each end.
constexpr float kBarFillWidth = 0.448f;

// A rank's badge holder with its number over the shield, and its multiplier star below.
template <class Screen>
void RankSide(engine::Transform& card, Screen& screen, const RankPanelLayout::Look& look,
              bool next) {
    // The two sides mirror each other round the card's middle, at x -0.37 and 0.37.
    const float x = next ? kBadgeX : -kBadgeX;
    const std::string side = next ? "Next" : "Current";
    engine::SceneObject& badge = K::Node(card, side + "BadgeParent", {x, look.y});
    (next ? screen.RightBadgeParent : screen.LeftBadgeParent) = badge;
    const TextStyle number{.size = 0.06f, .maxWidth = 0.12f, .digits = true};
    (next ? screen.NextLevel : screen.CurrentLevel) =
        K::Label(card, side + "Level", "", number, {x, look.y - 0.005f}, kText + 5);
    // The multiplier number is parented to this star, so it moves and scales with it.
    engine::Sprite& star = K::Picture(card, side + "MultiplierStarObject", "Missions",
                                      "MultiplierStar", {x, look.y - 0.15f}, kFace, {0.12f, 0.12f});
    (next ? screen.NextMultiplierStarObject : screen.CurrentMultiplierStarObject) = star.object();
    (next ? screen.NextMultiplierStar : screen.CurrentMultiplierStar) =
        K::Label(star.transform(), side + "MultiplierStar", "", {.size = 0.036f, .maxWidth = 0.08f},
                 {0, -0.004f}, kText + 5);
    (next ? screen.NextMultiplier : screen.CurrentMultiplier) = K::Label(
        card, side + "Multiplier", "", look.multiplier, {x, look.y - look.multiplierDrop}, kText);
}

} // namespace

template <class Screen>
void RankPanelLayout::Build(engine::Transform& card, Screen& screen, const Look& look) {
    RankSide(card, screen, look, false);
    RankSide(card, screen, look, true);
    K::Picture(card, "RankBarTrough", "Missions", "RankBarTrough", {0, look.y}, kFace,
               {kBarWidth, 0.05f});
    // The width is divided by XP_BAR_MAX_FILL because the fill is set as an x scale: at that scale
    // the bar is exactly 0.448 wide. Were the constant 2, the sprite would be 0.224 wide and reach
    // 0.448 at scale 2.
    engine::Sprite& fill =
        K::Picture(card, "XPBarFill", "Missions", "RankBarFill", {-kBarFillWidth / 2, look.y},
                   kFace + 1, {kBarFillWidth / Screen::XP_BAR_MAX_FILL, 0.036f});
    fill.SetMode(engine::SpriteMode::Simple);
    // With the pivot on the left edge, a growing x scale extends the bar to the right only.
    fill.SetPivot({0, 0.5f});
    // An x of 0 is an empty bar; y must not be 0, because rank_panel::SetBarFill reads it back and
    // keeps it.
    fill.transform().SetLocalScale(engine::Vec3(0, 1, 1));
    screen.XPBarFill = fill;
    screen.ProgressToNext = K::Label(card, "ProgressToNext", "", {.size = 0.036f, .digits = true},
                                     {0, look.y + 0.003f}, kText);
    K::Picture(card, "RankCoin", "Common", "Coin", {-0.06f, look.y - 0.085f}, kFace,
               {0.06f, 0.06f});
    screen.NextRankCoinAmount = K::Label(card, "NextRankCoinAmount", "",
                                         {.size = 0.042f,
                                          .color = K::Gold,
                                          .alignment = engine::TextAlignment::Left,
                                          .anchor = engine::TextAnchor::MiddleLeft,
                                          .maxWidth = 0.2f,
                                          .digits = true},
                                         {-0.02f, look.y - 0.083f}, kText);
}

// Build is defined in this file, so each screen type that uses it has to be listed.
template void RankPanelLayout::Build(engine::Transform&, MenuMissions&, const Look&);
template void RankPanelLayout::Build(engine::Transform&, MenuMissionsComplete&, const Look&);
