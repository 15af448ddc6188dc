/*
 * Builds the scene tree of the daily-word tab and stores references to its parts in the
 * MenuDailyTask component it adds to the screen. Build is the entry: it creates the screen and
 * panel, then the card, then a tab bar on its own node at the bottom edge. BuildPanel lays the
 * card and its day tiles and passes the same transform to the prize, word and clock builders, so
 * their positions share one origin. Texts that depend on the day start empty or as a placeholder,
 * and the completion marks start inactive.
 */
#include "screens/MenuDailyTaskLayout.h"

#include "screens/HubLayoutKit.h"
#include "screens/MenuDailyTask.h"
#include "screens/ScreenKit.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using H = HubLayoutKit;
using K = ScreenKit;

constexpr float kCardWidth = 1.06f;
constexpr float kDaysY = -0.56f;
// Centre-to-centre distance of the tiles. With tiles 0.19 wide it leaves a gap of 0.008, so a
// wider tile needs a wider step.
constexpr float kDayStep = 0.198f;
constexpr Vec2 kDaySize{0.19f, 0.25f};
// Clear of the tile's rim: "1500 COINS" shrinks rather than touch it.
constexpr float kPrizeWidth = 0.15f;
// Shared by the inset, the letters and the day-complete panel, so the three move together.
constexpr float kWordY = -0.97f;
constexpr float kClockY = -1.19f;
constexpr float kWordSize = 0.15f;

// The day counts from 0 and must stay within 0 to 4, because it indexes TaskPanels without a
// check. Day 2 sits at x 0, day 0 at -0.396 and day 4 at 0.396; the object names keep the
// zero-based number while the caption shows day + 1.
void DayTile(engine::Transform& card, MenuDailyTask& menu, int day) {
    const float x = kDayStep * static_cast<float>(day - 2);
    engine::Transform& t = K::Node(card, fmt::format("Day{}", day), {x, kDaysY}).transform();
    const bool last = day == 4;
    K::Picture(t, fmt::format("Day{}Tile", day), "Hub", last ? "DayTileGold" : "DayTile", {0, 0},
               H::Face, kDaySize);
    K::Label(t, fmt::format("Day{}Number", day), fmt::format("DAY {}", day + 1),
             {.size = 0.032f, .color = K::Ink, .maxWidth = 0.16f, .outlined = false}, {0, 0.09f},
             H::Text);
    // The two names switch together: the gem is looked up under "Menu" and the coin under
    // "Common", so changing one without the other would ask for a picture in the wrong place.
    K::Picture(t, fmt::format("Day{}Icon", day), last ? "Menu" : "Common",
               last ? "IconGem" : "Coin", {0, 0.015f}, H::Face + 1, {0.085f, 0.085f});
    MenuDailyTask::TaskPanel& panel = menu.TaskPanels[static_cast<size_t>(day)];
    panel.Prize = K::Label(t, fmt::format("Day{}Prize", day), "",
                           {.size = 0.03f,
                            .color = K::Ink,
                            .maxWidth = kPrizeWidth,
                            .digits = true,
                            .outlined = false},
                           {0, -0.075f}, H::Text);
    // The tick partly covers the icon, so it takes a higher order than the icon's H::Face + 1.
    engine::Sprite& tick = K::Picture(t, fmt::format("Day{}Tick", day), "Hub", "DayTick",
                                      {0.045f, -0.015f}, H::Face + 4, {0.075f, 0.075f});
    panel.CompleteTick = tick.object();
    tick.object().SetActive(false);
}

void BuildPrize(engine::Transform& card, MenuDailyTask& menu) {
    K::Label(card, "TodayCaption", "TODAY'S WORD", {.size = 0.042f, .color = K::Gold},
             {-0.2f, -0.77f}, H::Text);
    engine::Transform& prize = K::Node(card, "PrizeHolder", {0.26f, -0.77f}).transform();
    K::Picture(prize, "PrizePill", "Common", "Pill", {0, 0}, H::Face, {0.36f, 0.09f});
    // Coin and gem share one spot and both are left active here, so whatever fills in the prize
    // has to switch one of them off.
    menu.PrizeCoin =
        K::Picture(prize, "PrizeCoin", "Common", "Coin", {-0.13f, 0}, H::Face + 1, {0.08f, 0.08f})
            .object();
    menu.PrizeGem =
        K::Picture(prize, "PrizeGem", "Menu", "IconGem", {-0.13f, 0}, H::Face + 1, {0.085f, 0.085f})
            .object();
    menu.Prize = K::Label(prize, "Prize", "",
                          {.size = 0.045f, .color = K::Gold, .maxWidth = 0.22f, .digits = true},
                          {0.03f, 0.003f}, H::Text);
}

void BuildWord(engine::Transform& card, MenuDailyTask& menu) {
    K::Picture(card, "WordInset", "Popups", "PanelInset", {0, kWordY}, H::Face,
               {kCardWidth - 0.12f, 0.3f});
    engine::SceneObject& holder = K::Node(card, "WODHolder", {0, kWordY});
    menu.WODHolder = holder;
    // Both layers copy this style, so size, alignment and anchor agree and each collected letter
    // lands on its outline. The left anchor makes the word start at the holder's x, which is 0
    // here; centring a word therefore means moving the holder, and that moves both layers at once.
    const TextStyle letters{.size = kWordSize,
                            .alignment = engine::TextAlignment::Left,
                            .anchor = engine::TextAnchor::MiddleLeft};
    TextStyle outline = letters;
    outline.color = engine::Color{0.43f, 0.38f, 0.66f, 1};
    menu.WODOutline = K::Label(holder.transform(), "WODOutline", "", outline, {0, 0}, H::Text);
    TextStyle collected = letters;
    collected.color = K::Gold;
    // Ordered two above the outline, so the gold letters cover it.
    menu.WOD = K::Label(holder.transform(), "WOD", "", collected, {0, 0}, H::Text + 2);
    // Sits at the same place as WODHolder, so the two are alternatives: showing both would lay the
    // stamp over the letters.
    engine::SceneObject& done = K::Node(card, "DayCompleteHolder", {0, kWordY});
    menu.DayCompleteHolder = done;
    K::Picture(done.transform(), "DayCompleteStamp", "Missions", "CompleteStamp", {-0.33f, 0},
               H::Face + 2, {0.16f, 0.16f});
    K::Label(done.transform(), "DayComplete", "WORD COMPLETE!",
             {.size = 0.058f, .color = K::Gold, .maxWidth = 0.6f}, {0.07f, 0.035f}, H::Text);
    K::Label(done.transform(), "DayCompleteHint", "A new word comes at midnight",
             {.size = 0.034f, .maxWidth = 0.6f}, {0.07f, -0.045f}, H::Text);
    done.SetActive(false);
}

void BuildClock(engine::Transform& card, MenuDailyTask& menu) {
    K::Picture(card, "ClockIcon", "Popups", "IconClock", {-0.22f, kClockY}, H::Face,
               {0.08f, 0.08f});
    K::Label(card, "TimeCaption", "NEW WORD IN",
             {.size = 0.036f,
              .alignment = engine::TextAlignment::Left,
              .anchor = engine::TextAnchor::MiddleLeft,
              .maxWidth = 0.26f},
             {-0.17f, kClockY}, H::Text);
    // Anchored left so that changing digits leave the start of the text in place. The caption
    // starts at -0.17 and is at most 0.26 wide, so it ends by 0.09, just short of this label at
    // 0.1.
    menu.TimeRemainingLabel = K::Label(card, "TimeRemainingLabel", "00:00:00",
                                       {.size = 0.048f,
                                        .color = K::Gold,
                                        .alignment = engine::TextAlignment::Left,
                                        .anchor = engine::TextAnchor::MiddleLeft,
                                        .maxWidth = 0.22f,
                                        .digits = true},
                                       {0.1f, kClockY}, H::Text);
}

void BuildPanel(engine::Transform& middle, MenuDailyTask& menu) {
    engine::SceneObject& panel = K::Node(middle, "PanelObject");
    menu.PanelObject = panel;
    engine::Transform& c = panel.transform();
    K::Picture(c, "Card", "Popups", "PanelPopup", {0, -0.8f}, H::Card - 5, {kCardWidth, 1.02f});
    H::Ribbon(c, "DAILY WORD", {0, -0.3f});
    K::Label(c, "StreakCaption", "Spell a word every day for five days!",
             {.size = 0.034f, .color = K::Ink, .maxWidth = 0.9f, .outlined = false}, {0, -0.405f},
             H::Text);
    // The count has to match the size of TaskPanels.
    for (int day = 0; day < 5; ++day) {
        DayTile(c, menu, day);
    }
    BuildPrize(c, menu);
    BuildWord(c, menu);
    BuildClock(c, menu);
}

} // namespace

MenuDailyTask& MenuDailyTaskLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuDailyTask");
    // The component is added before any part is built, because the builders write straight into
    // its fields.
    MenuDailyTask& menu = screen.AddComponent<MenuDailyTask>();
    engine::SceneObject& panel = K::Panel(screen);
    menu.Panel = panel;
    menu.RequiresShadowBackground = true;
    BuildPanel(K::Middle(panel.transform(), "Middle").transform(), menu);
    engine::SceneObject& bottom =
        K::Anchored(panel.transform(), "Bottom", engine::AnchorEdge::Bottom);
    // Each tab gives an object, which can be moved, and a button, which can be pressed; the menu
    // keeps both.
    const H::TabBar tabs = H::BuildTabBar(bottom.transform(), 1);
    menu.BackButtonObject = tabs.back.object;
    menu.BackButton = tabs.back.button;
    menu.MissionsObject = tabs.missions.object;
    menu.MissionsButton = tabs.missions.button;
    menu.DailyTaskObject = tabs.daily.object;
    menu.DailyTaskButton = tabs.daily.button;
    menu.AchievementsObject = tabs.achievements.object;
    menu.Achievements = tabs.achievements.button;
    return menu;
}
