/*
 * Builds the event screen and the reward banner from code and stores the created objects in the
 * reference fields of their components. Build hangs the header and the list from the top of the
 * view and the buttons from its bottom, so y is negative in the first two and positive in the
 * last. BuildTile is not run while the screen is built: it is stored as the menu's tile template,
 * and EventMenu calls it for the rungs at each showing. The tile and the banner fill their picture
 * lists in the order of RewardPictures, which lets an index choose a picture.
 */
#include "screens/EventMenuLayout.h"

#include "engine/ui/ScrollArea.h"
#include "screens/EventMenu.h"
#include "screens/EventRewardMenu.h"
#include "screens/RewardPictures.h"
#include "screens/RewardUIElement.h"
#include "screens/ScreenKit.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using K = ScreenKit;
using R = RewardPictures;

// Layer numbers for cards, faces and text. The steps of ten leave room for offsets such as kFace +
// 3, which is still below kText.
constexpr int kCard = 10;
constexpr int kFace = 20;
constexpr int kText = 30;
// The header makes one icon for each id from 1 to this number; an event with a higher id would
// show no icon.
constexpr int kEventCount = 5;
constexpr Vec2 kTileSize{0.96f, 0.21f};
// The list's size in the design. EventMenu reads the height back from the scroll area at its first
// fitting and adds to it on taller views.
constexpr Vec2 kListSize{1.04f, 1.08f};
constexpr float kListTop = -0.47f;
// Where a tile is made, from the list's middle (where the list keeps its content), so that its
// first shift puts rung 0 at the top.
constexpr float kTileMadeY = kListSize.y / 2 - 0.27f;
constexpr float kBarWidth = 0.52f;

// One rung: the picture and its count at the left, the level or the claim button at the right.
RewardUIElement& BuildTile(engine::Transform& parent) {
    // Works out to 1.08 / 2 - 0.27 = 0.27 above the list's middle. EventMenu later adds its list
    // shift to the tile's position, so the height here is meant for the unstretched list.
    engine::SceneObject& object = K::Node(parent, "RewardTile", {0, kTileMadeY});
    RewardUIElement& tile = object.AddComponent<RewardUIElement>();
    engine::Transform& t = object.transform();
    // Rungs are 0.25 apart and tiles 0.21 high, which leaves a gap of 0.04. At 0.125, half a rung
    // up, the link sits in the middle of the gap above its tile.
    tile.chevaron =
        K::Picture(t, "Link", "Rewards", "RewardLink", {-0.33f, 0.125f}, kCard + 1, {0.05f, 0.06f});
    K::Picture(t, "TileCard", "Rewards", "RewardTile", {0, 0}, kCard, kTileSize);
    // The pictures lie on one another at the same spot and start switched off. Their order in
    // tile.sprite must stay that of R::Frames, since the index is what ties a picture to its
    // reward.
    for (size_t i = 0; i < R::Count; ++i) {
        engine::Sprite& picture =
            K::Picture(t, fmt::format("Picture{}", i), R::Frames[i].atlas, R::Frames[i].frame,
                       {-0.33f, 0.005f}, kFace, {0.17f, 0.17f});
        picture.object().SetActive(false);
        tile.sprite.emplace_back(picture.object());
    }
    // Anchored at its left edge, so that longer amounts grow away from the picture instead of over
    // it.
    tile.txtRewardQuantity = K::Label(t, "Quantity", "",
                                      {.size = 0.06f,
                                       .color = K::Gold,
                                       .alignment = engine::TextAlignment::Left,
                                       .anchor = engine::TextAnchor::MiddleLeft,
                                       .maxWidth = 0.36f,
                                       .digits = true},
                                      {-0.21f, 0}, kText);
    // The pill, caption, number and stamp share this parent, so switching it off hides them
    // together. It stands at the same place as the claim button, so the two are alternatives.
    engine::SceneObject& level = K::Node(t, "LevelObject", {0.3f, 0});
    tile.levelObject = level;
    K::Picture(level.transform(), "LevelPill", "Rewards", "LevelPill", {0, 0}, kFace,
               {0.26f, 0.12f});
    K::Label(level.transform(), "LevelCaption", "LEVEL", {.size = 0.03f, .maxWidth = 0.12f},
             {-0.05f, 0}, kText);
    tile.txtLevelNum =
        K::Label(level.transform(), "LevelNumber", "",
                 {.size = 0.05f, .maxWidth = 0.08f, .digits = true}, {0.07f, 0}, kText);
    // The stamp has the same place inside the pill as the level number, so it marks the rung where
    // its number would be read.
    tile.claimedReward = K::Picture(level.transform(), "Claimed", "Missions", "CompleteStamp",
                                    {0.07f, 0}, kFace + 3, {0.1f, 0.1f})
                             .object();
    // Centred on the level pill's position and slightly larger than it, 0.28 by 0.13 against 0.26
    // by 0.12.
    engine::Button& claim = K::PictureButton(t, "ClaimReward", "Common", "ButtonGreen", {0.3f, 0},
                                             kFace, {0.28f, 0.13f});
    K::Label(claim.transform(), "ClaimLabel", "CLAIM", {.size = 0.05f, .maxWidth = 0.22f},
             {0, 0.006f}, kText);
    tile.btnClaimReward = claim;
    return tile;
}

// Fills the menu's title, icon, dial and token references. The text labels that depend on the
// event start empty and are written by EventMenu::Show.
void BuildHeader(engine::Transform& top, EventMenu& menu) {
    K::Picture(top, "Ribbon", "Popups", "RibbonGold", {0, -0.12f}, kFace, {0.9f, 0.16f});
    // The icons share one spot beside the title and are added in id order. EventMenu::ShowTitle
    // relies on that order, since it finds the icon of an event at id - 1.
    for (int id = 1; id <= kEventCount; ++id) {
        engine::Sprite& icon =
            K::Picture(top, fmt::format("EventIcon{}", id), "Menu", fmt::format("EventToken{}", id),
                       {-0.38f, -0.115f}, kFace + 2, {0.15f, 0.15f});
        menu.EventIcon.emplace_back(icon.object());
    }
    menu.eventTitle = K::Label(top, "EventTitle", "", {.size = 0.06f, .maxWidth = 0.56f},
                               {0.02f, -0.112f}, kText);
    engine::Transform& dial = K::Node(top, "Dial", {-0.3f, -0.32f}).transform();
    K::Picture(dial, "DialTrack", "Rewards", "DialTrack", {0, 0}, kFace, {0.15f, 0.15f});
    engine::Sprite& fill =
        K::Picture(dial, "CountdownDial", "Rewards", "DialFill", {0, 0}, kFace + 1, {0.15f, 0.15f});
    // The radial fill is what turns the amount set by EventMenu::SetDial into a slice of the
    // circle.
    fill.SetMode(engine::SpriteMode::Filled);
    fill.SetFillMethod(engine::FillMethod::Radial);
    menu.CountdownTimerSpriteMat = fill;
    // The hand's picture has the dial's size and centre, so rotating the object swings the hand
    // about the middle of the dial.
    menu.CountdownHand =
        K::Picture(dial, "CountdownHand", "Rewards", "DialHand", {0, 0}, kFace + 2, {0.15f, 0.15f})
            .object();
    K::Label(top, "TimeCaption", "ENDS IN",
             {.size = 0.032f,
              .color = K::Gold,
              .alignment = engine::TextAlignment::Left,
              .anchor = engine::TextAnchor::MiddleLeft},
             {-0.2f, -0.29f}, kText);
    menu.eventTimeRemaining = K::Label(top, "EventTimeRemaining", "",
                                       {.size = 0.05f,
                                        .alignment = engine::TextAlignment::Left,
                                        .anchor = engine::TextAnchor::MiddleLeft,
                                        .maxWidth = 0.3f,
                                        .digits = true},
                                       {-0.2f, -0.345f}, kText);
    // The trough is 0.52 * 0.75 = 0.39 wide and the fill 0.52 * 0.72 = 0.3744. The fill begins at
    // -0.1872 and the trough at -0.195, which leaves an equal rim of about 0.008 at both ends when
    // the bar is full.
    engine::Transform& bar = K::Node(top, "TokenBar", {0.27f, -0.32f}).transform();
    K::Picture(bar, "TokenTrough", "Missions", "RankBarTrough", {0, 0}, kFace,
               {kBarWidth * 0.75f, 0.07f});
    engine::Sprite& progress =
        K::Picture(bar, "ProgressBar", "Missions", "RankBarFill", {-kBarWidth * 0.36f, 0},
                   kFace + 1, {kBarWidth * 0.72f, 0.05f});
    // With the pivot at the left edge, the position above is where the fill starts and its x scale
    // stretches it to the right. A centred pivot would make it grow both ways.
    progress.SetPivot({0, 0.5f});
    menu.progressBar = progress;
    menu.collectedTokens =
        K::Label(bar, "CollectedTokens", "", {.size = 0.04f, .maxWidth = 0.34f, .digits = true},
                 {0, 0.003f}, kText + 2);
}

void BuildList(engine::Transform& middle, EventMenu& menu) {
    // The card and the list share a centre at -0.47 - 0.54 = -1.01. The card's height is the
    // list's plus ListCardMargin, the same sum EventMenu::FitListToView uses, so the first fitting
    // doesn't make the card jump on a view of the design's height.
    menu.listCard =
        K::Picture(middle, "ListCard", "Popups", "PanelInset", {0, kListTop - kListSize.y / 2},
                   kCard - 5, {kListSize.x + 0.02f, kListSize.y + EventMenu::ListCardMargin});
    engine::SceneObject& list = K::Node(middle, "RewardList", {0, kListTop - kListSize.y / 2});
    // The content stays at the list's middle whether or not the list has woken yet.
    engine::SceneObject& content = K::Node(list.transform(), "RewardListContent");
    engine::ScrollArea& area = list.AddComponent<engine::ScrollArea>();
    area.size = kListSize;
    area.content = content.transform();
    menu.scrollRect = area;
    menu.scrollRectParent = content;
    // Kept as a function so that EventMenu can make tiles without knowing how they are laid out.
    menu.rewardTemplate = BuildTile;
}

// Places the buttons 0.3 apart and 0.15 above the foot of the view, so they stay at the bottom
// whatever the view's height.
void BuildButtons(engine::Transform& bottom, EventMenu& menu) {
    const Vec2 size{0.17f, 0.17f};
    menu.btnHome =
        K::PictureButton(bottom, "btnHome", "Popups", "ButtonHome", {-0.3f, 0.15f}, kFace, size);
    menu.btnShop =
        K::PictureButton(bottom, "btnShop", "Popups", "ButtonShop", {0, 0.15f}, kFace, size);
    menu.btnResume =
        K::PictureButton(bottom, "btnResume", "Popups", "ButtonResume", {0.3f, 0.15f}, kFace, size);
}

} // namespace

EventMenu& EventMenuLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("EventMenu");
    EventMenu& menu = screen.AddComponent<EventMenu>();
    engine::SceneObject& panel = K::Panel(screen);
    menu.Panel = panel;
    menu.RequiresShadowBackground = true;
    // The list goes in the same group as the header, so the distance between them holds on views
    // of different heights; EventMenu::FitListToView then stretches the list downward.
    engine::SceneObject& top = K::Anchored(panel.transform(), "Top", engine::AnchorEdge::Top);
    BuildHeader(top.transform(), menu);
    BuildList(top.transform(), menu);
    BuildButtons(K::Anchored(panel.transform(), "Bottom", engine::AnchorEdge::Bottom).transform(),
                 menu);
    return menu;
}

// Makes the banner and fills its references. EventRewardMenu::Awake is what hands it to the event
// component, which is why that component has to exist first.
EventRewardMenu& EventMenuLayout::BuildBanner() {
    engine::SceneObject& screen = K::ScreenObject("EventRewardMenu");
    EventRewardMenu& banner = screen.AddComponent<EventRewardMenu>();
    engine::SceneObject& panel = K::Panel(screen);
    banner.Panel = panel;
    engine::Transform& middle =
        K::Anchored(panel.transform(), "Middle", engine::AnchorEdge::Center).transform();
    // A button of 6 by 6 units, several times wider than the 1.04-unit list, on the lowest layer
    // of the banner. It serves as both the dark backdrop and the tap area.
    engine::Button& tap = K::PictureButton(middle, "tapToContinue", "Popups", "ShadowBackground",
                                           {0, 0}, kCard - 5, {6, 6});
    banner.tapToContinue = tap;
    // Carries the burst and the prize pictures, so that moving this one object moves them
    // together.
    engine::SceneObject& holder = K::Node(middle, "Holder", {0, 0.15f});
    banner.holder = holder;
    banner.starburst = K::Picture(holder.transform(), "Starburst", "Rewards", "Starburst", {0, 0},
                                  kCard, {1.2f, 1.2f})
                           .object();
    // Added in the order of R::Frames and switched off. EventRewardMenu::SetUp shows the one at
    // the index it is given.
    for (size_t i = 0; i < R::Count; ++i) {
        engine::Sprite& item =
            K::Picture(holder.transform(), fmt::format("RewardItem{}", i), R::Frames[i].atlas,
                       R::Frames[i].frame, {0, 0}, kFace, {0.5f, 0.5f});
        item.object().SetActive(false);
        banner.eventRewardItems.emplace_back(item.object());
    }
    K::Picture(middle, "PrizeRibbon", "Popups", "RibbonGold", {0, -0.3f}, kFace, {1.0f, 0.18f});
    // A dark copy of the prize text, 0.004 to the right, 0.008 lower and one layer behind, which
    // reads as a shadow. SetUp writes the same words to both labels.
    banner.prizeTextBack =
        K::Label(middle, "PrizeTextBack", "", {.size = 0.07f, .color = K::Ink, .maxWidth = 0.78f},
                 {0.004f, -0.298f}, kText - 1);
    banner.prizeText =
        K::Label(middle, "PrizeText", "", {.size = 0.07f, .maxWidth = 0.78f}, {0, -0.29f}, kText);
    K::Label(middle, "YouGot", "YOU GOT", {.size = 0.08f, .color = K::Gold}, {0, 0.62f}, kText);
    K::Label(middle, "TapLabel", "TAP TO CONTINUE", {.size = 0.05f}, {0, -0.55f}, kText);
    return banner;
}
