/*
 * Builds the pause screen's objects and connects them to the MenuPause component. Build sets up
 * the panel and a centred node, and four steps hang the title and settings, the daily word, the
 * mission rows and the bottom buttons under it. Each part that slides by itself gets a node of its
 * own, whose position here is what MenuPause::Start records as its rest position. Texts that
 * depend on the game start empty or as placeholders, to be filled when the screen shows.
 */
#include "menus/MenuPauseLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuLayoutKit.h"
#include "menus/MenuPause.h"
#include "menus/NMenuManager.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using Kit = MenuLayoutKit;

// Draw order from back to front; the collected letters at kText + 2 lie over the whole word at
// kText.
constexpr int kCard = 100;
constexpr int kPart = 110;
constexpr int kText = 120;
// Rows are 96 high, so this leaves 8 between them.
constexpr float kRowGap = 104;

engine::Button& RoundButton(engine::Transform& middle, const char* name, const char* frame, Vec2 at,
                            engine::Ref<engine::SceneObject>& part) {
    // The holder takes the position and goes into part, while the button sits at its origin:
    // MenuPause slides and hides the holder, and the button goes along.
    engine::SceneObject& holder = Kit::Node(middle, std::string(name) + "Object", at);
    part = holder;
    return Kit::PictureButton(holder.transform(), name, "Popups", frame, {0, 0}, kPart);
}

void BuildWord(MenuPause& screen, engine::Transform& card) {
    engine::SceneObject& word = Kit::Node(card, "WODHolder", {0, -4});
    screen.WODHolder = word;
    LabelStyle whole{.size = 44, .color = Kit::Faint, .anchor = engine::TextAnchor::MiddleLeft};
    screen.WODOutline = Kit::Label(word.transform(), "WODOutline", "", whole, {0, 0}, kText);
    // Only the colour changes for the collected letters. Size and left anchor have to match the
    // whole word, or the letters would no longer fall on top of its own.
    whole.color = engine::colors::kWhite;
    screen.WOD = Kit::Label(word.transform(), "WOD", "", whole, {0, 0}, kText + 2);
    engine::SceneObject& done = Kit::Node(card, "DayCompleteHolder", {0, -4});
    screen.DayCompleteHolder = done;
    Kit::Picture(done.transform(), "Check", "Popups", "IconCheck", {-120, 0}, kPart + 1);
    Kit::Label(done.transform(), "Label", "DAY COMPLETE!", {.size = 34, .maxWidth = 240}, {20, -2},
               kText);
    done.SetActive(false);
}

void BuildClockAndPrize(MenuPause& screen, engine::Transform& card) {
    const LabelStyle small{.size = 19,
                           .color = Kit::Ink,
                           .anchor = engine::TextAnchor::MiddleLeft,
                           .outlined = false,
                           .digits = true};
    Kit::Picture(card, "Clock", "Popups", "IconClock", {-160, 44}, kPart + 1)
        .transform()
        .SetLocalScale(engine::Vec3(0.6f));
    screen.TimeRemaining = Kit::Label(card, "TimeRemaining", "00:00:00", small, {-140, 43}, kText);
    // Coin and gem share one spot, as ShowPrize leaves just one of them active.
    screen.PrizeCoin =
        Kit::Picture(card, "PrizeCoin", "Common", "Coin", {70, 44}, kPart + 1).object();
    screen.PrizeCoin->transform().SetLocalScale(engine::Vec3(0.55f));
    screen.PrizeGem =
        Kit::Picture(card, "PrizeGem", "Popups", "IconGem", {70, 44}, kPart + 1).object();
    screen.PrizeGem->transform().SetLocalScale(engine::Vec3(0.6f));
    screen.PrizeText = Kit::Label(card, "PrizeText", "WIN 0", small, {90, 43}, kText);
}

} // namespace

void MenuPauseLayout::BuildTop(MenuPause& screen, engine::Transform& middle) {
    // Ribbon and text hang under one node and so slide as one part.
    engine::SceneObject& title = Kit::Node(middle, "TitleObject", {0, -362});
    screen.TitleObject = title;
    Kit::Picture(title.transform(), "Ribbon", "Popups", "RibbonViolet", {0, 0}, kPart, {330, 76});
    Kit::Label(title.transform(), "Title", "PAUSED", {.size = 36, .maxWidth = 240}, {0, -4}, kText);
    screen.SettingsButton =
        RoundButton(middle, "SettingsButton", "ButtonSettings", {200, -362}, screen.SettingsObject);
}

void MenuPauseLayout::BuildDaily(MenuPause& screen, engine::Transform& middle) {
    engine::SceneObject& daily = Kit::Node(middle, "DailyObject", {0, -226});
    screen.DailyObject = daily;
    engine::Transform& t = daily.transform();
    Kit::Picture(t, "Card", "Popups", "PanelPopup", {0, 0}, kCard, {460, 164});
    Kit::Picture(t, "Inset", "Popups", "PanelInset", {0, 0}, kCard + 1, {420, 134});
    Kit::Label(t, "Caption", "WORD OF THE DAY",
               {.size = 18, .color = Kit::Muted, .outlined = false}, {0, -46}, kText);
    BuildWord(screen, t);
    BuildClockAndPrize(screen, t);
}

// Fills the refs of one MissionTabObject. The index both names the row and places it, at 0, 104 or
// 208 from the parent's origin.
void MenuPauseLayout::BuildRow(MissionTabObject& row, engine::Transform& parent, int index) {
    engine::SceneObject& object =
        Kit::Node(parent, fmt::format("MissionTabs[{}]", index), {0, kRowGap * index});
    row.ParentObject = object;
    engine::Transform& t = object.transform();
    Kit::Picture(t, "Row", "Missions", "MissionRow", {0, 0}, kCard, {440, 96});
    // Two lines for the longest descriptions, before the text shrinks.
    const LabelStyle text{.size = 19,
                          .color = Kit::Ink,
                          .alignment = engine::TextAlignment::Left,
                          .anchor = engine::TextAnchor::MiddleLeft,
                          .outlined = false,
                          .maxWidth = 290,
                          .maxLines = 2};
    // From x -206 a width of 290 reaches x 84, short of the skip button, whose 112 width around
    // 160 begins at 104.
    row.Description = Kit::Label(t, "Description", "", text, {-206, -13}, kText);
    row.Description->SetLineSpacing(0.9f);
    LabelStyle progress = text;
    progress.size = 16;
    progress.color = Kit::Muted;
    progress.maxWidth = 140;
    progress.maxLines = 1;
    row.Progress = Kit::Label(t, "Progress", "", progress, {-206, 25}, kText);
    // Four pictures stacked on one spot, all hidden at first. The order in which they are added
    // links a level to its picture: level 1 is Stars[0], level 4 is Stars[3].
    for (int level = 1; level <= 4; ++level) {
        engine::Sprite& stars = Kit::Picture(t, fmt::format("Stars[{}]", level - 1), "Missions",
                                             fmt::format("MissionLevel{}", level), {30, 25}, kPart);
        stars.transform().SetLocalScale(engine::Vec3(0.8f));
        stars.object().SetActive(false);
        row.Stars.emplace_back(stars.object());
    }
    engine::SceneObject& skip = Kit::Node(t, "SkipMission", {160, 0});
    row.SkipMission = skip;
    // The row's name goes in front, as in MissionTabs[0].SkipMissionButton, because the three
    // buttons would otherwise share one name. ParentObject has to be set by then.
    row.SkipMissionButton =
        Kit::PictureButton(skip.transform(), row.ParentObject->Name() + ".SkipMissionButton",
                           "Missions", "ButtonSkip", {0, 0}, kPart, {112, 60});
    row.Skip =
        Kit::Label(skip.transform(), "Skip", "SKIP", {.size = 22, .maxWidth = 90}, {0, -3}, kText);
    // Takes nearly the same place as the skip button, so it starts hidden.
    row.CompleteMission =
        Kit::Picture(t, "CompleteMission", "Missions", "CompleteStamp", {164, 0}, kPart).object();
    row.CompleteMission->SetActive(false);
}

void MenuPauseLayout::BuildMissions(MenuPause& screen, engine::Transform& middle) {
    engine::SceneObject& missions = Kit::Node(middle, "MissionsObject", {0, -82});
    screen.MissionsObject = missions;
    // Row i shows the mission of SlotOf(i), and Start binds its skip button to the same row, so
    // this order is that of slots A, B and C.
    for (int i = 0; i < 3; ++i) {
        BuildRow(screen.MissionTabs[static_cast<size_t>(i)], missions.transform(), i);
    }
}

void MenuPauseLayout::BuildButtons(MenuPause& screen, engine::Transform& middle) {
    screen.HomeButton =
        RoundButton(middle, "HomeButton", "ButtonHome", {-180, 320}, screen.HomeObject);
    // The component is used without a null check, so the kit's button must come with a
    // ButtonSoundController.
    screen.HomeButton->object().GetComponent<ButtonSoundController>()->ButtonType =
        ButtonSoundController::BUTTON_TYPE::BACK_BUTTON;
    screen.ShopButton =
        RoundButton(middle, "ShopButton", "ButtonShop", {180, 320}, screen.ShopObject);
    // RoundButton doesn't fit here, as resume takes its picture from Common and needs a size. It
    // still gets a holder, so it slides like its neighbours.
    engine::SceneObject& resume = Kit::Node(middle, "ResumeObject", {0, 320});
    screen.ResumeObject = resume;
    screen.ResumeButton = Kit::PictureButton(resume.transform(), "ResumeButton", "Common",
                                             "ButtonGreen", {0, 0}, kPart, {230, 92});
    Kit::Picture(screen.ResumeButton->transform(), "Icon", "Popups", "IconPlay", {-74, -4},
                 kPart + 1);
    Kit::Label(screen.ResumeButton->transform(), "Label", "RESUME", {.size = 32, .maxWidth = 130},
               {18, -4}, kText);
}

void MenuPauseLayout::Build(NMenuManager& manager) {
    engine::SceneObject& object = Kit::ScreenObject("MenuPause");
    MenuPause& screen = object.AddComponent<MenuPause>();
    screen.RequiresShadowBackground = true;
    screen.RequiresAudioFilter = true;
    engine::SceneObject& panel = Kit::Panel(object);
    screen.Panel = panel;
    // The positions in the four steps below count from this centred node, not from a screen edge.
    engine::SceneObject& middle =
        Kit::Anchored(panel.transform(), "Middle", engine::AnchorEdge::Center);
    BuildTop(screen, middle.transform());
    BuildDaily(screen, middle.transform());
    BuildMissions(screen, middle.transform());
    BuildButtons(screen, middle.transform());
    manager.MenuPause = screen;
}
