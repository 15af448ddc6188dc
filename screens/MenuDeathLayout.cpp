/*
 * Builds the whole screen as a tree of scene objects and hands the parts to the MenuDeath
 * component by filling its fields. Build makes the screen, the component and one panel, and then
 * four builders each hang a branch on that panel: the top and middle, the bottom buttons, the
 * hidden social parts and the house advert. Each builder writes straight into the same MenuDeath,
 * so the component has to exist before they run. No click handler is subscribed here; this code
 * settles only place, size, drawing order and which parts start hidden.
 */
#include "screens/MenuDeathLayout.h"

#include "screens/MenuDeath.h"
#include "screens/MissionRowLayout.h"
#include "screens/ModelStage.h"
#include "screens/ScreenKit.h"
#include "screens/WalletLayout.h"
#include "services/QLAdRenderer.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using K = ScreenKit;

// Drawing orders from back to front: cards, rows on a card, faces of buttons and icons, then text.
// The gap after kFace leaves room for kFace + 1, used for pictures that lie on a button's face.
// The advert at 300 covers all the rest, its close button at kAdvert + 1 included in that upper
// group.
constexpr int kCard = 10;
constexpr int kRow = 12;
constexpr int kFace = 20;
constexpr int kText = 30;
constexpr int kAdvert = 300;

// The panels slide by virtual pixels of a screen 1133 high.
constexpr float kUnitsPerPixel = 2.0f / 1133.0f;
// Shared by the tally panel and the mission rows, so that their edges line up; change it for both
// or for neither.
constexpr float kCardWidth = 1.06f;
// Rows stand right of the centre to leave the left of the card to the rider. With kRowWidth they
// reach from 0.19 - 0.3 = -0.11 to 0.49, just inside the card's right edge at 0.53.
constexpr float kRowsX = 0.19f;
constexpr float kRowWidth = 0.6f;
constexpr Vec3 kModelPlace{0, -1000, 0};
constexpr float kModelHeight = 0.85f;
constexpr Vec2 kStageWindow{0.34f, 0.34f};
// The bottom stack from the top: the reward videos, Continue, and the round buttons with their
// words, which keep clear of the banner advert's caption below them.
constexpr float kVideosY = 0.73f;
// These heights are centres, measured up from the bottom anchor. Continue is 0.15 high and spans
// 0.485 to 0.635; the videos above begin at 0.67 and the round buttons below end at 0.455, so
// moving one height by more than about 0.03 makes neighbours touch.
constexpr float kPlayY = 0.56f;
constexpr float kRoundY = 0.39f;
constexpr float kRoundSize = 0.13f;
// Measured from the button's centre, so the word's middle lies at 0.39 - 0.1 = 0.29, under the
// button's lower edge at 0.325.
constexpr float kRoundLabelY = -0.1f;
constexpr float kRoundLabelSize = 0.04f;
// The round buttons stand 0.24 apart, so a word held to 0.22 cannot run into the next one.
constexpr float kRoundLabelWidth = 0.22f;

// Makes a node that can be slid in virtual pixels without resizing what stands on it. The outer
// node scales by kUnitsPerPixel and the inner one scales back by the inverse, so children keep
// their normal units while the inner node's own position counts in pixels: a local y of 100 moves
// it by 100 * 2 / 1133, about 0.18 units. Animate the position of the returned node and leave its
// scale alone, since a scale of 1 would shrink its content more than 500 times.
engine::SceneObject& PixelSlide(engine::Transform& group, const std::string& name) {
    engine::SceneObject& pixels = K::Node(group, name + "Pixels");
    pixels.transform().SetLocalScale(Vec3(kUnitsPerPixel));
    engine::SceneObject& part = K::Node(pixels.transform(), name);
    part.transform().SetLocalScale(Vec3(1 / kUnitsPerPixel));
    return part;
}

// Anchored at the right, so the last digit keeps its place and a rising number grows to the left.
TextStyle Counter(float size, float width) {
    return {.size = size,
            .alignment = engine::TextAlignment::Right,
            .anchor = engine::TextAnchor::MiddleRight,
            .maxWidth = width,
            .digits = true};
}

// Returns the number's text, which the caller keeps so that the tally can write to it. Positions
// inside are relative to the row's centre: the icon ends at -0.2, and the number ends at 0.265 and
// may be 0.44 wide, so it reaches -0.175 at most and stays clear of the icon.
engine::TextMesh& TallyRow(engine::Transform& card, const std::string& name, float y,
                           std::string_view atlas, std::string_view icon) {
    engine::SceneObject& row = K::Node(card, name + "Row", {kRowsX, y});
    engine::Transform& r = row.transform();
    K::Picture(r, name + "Backing", "Results", "TallyRow", {0, 0}, kRow, {kRowWidth, 0.1f});
    K::Picture(r, name + "Icon", atlas, icon, {-kRowWidth / 2 + 0.06f, 0}, kFace, {0.08f, 0.08f});
    // The tally's loops do not run for a total of 0, so on a fresh screen this "0" is what they
    // leave standing.
    return K::Label(r, name, "0", Counter(0.064f, kRowWidth - 0.16f),
                    {kRowWidth / 2 - 0.035f, 0.003f}, kText);
}

void BuildTally(engine::Transform& main, MenuDeath& death) {
    engine::SceneObject& banner = K::Node(main, "Best", {0, -0.18f});
    K::Picture(banner.transform(), "BestBanner", "Results", "BestBanner", {0, 0}, kCard,
               {0.6f, 0.1f});
    K::Label(banner.transform(), "BestLabel", "BEST", {.size = 0.04f}, {-0.17f, 0.008f}, kText);
    // Anchored at the left, unlike the row counters, so the number starts right after its word and
    // grows away from it, up to 0.2, within the banner's edge at 0.3.
    death.BestValue = K::Label(banner.transform(), "BestValue", "0",
                               {.size = 0.05f,
                                .alignment = engine::TextAlignment::Left,
                                .anchor = engine::TextAnchor::MiddleLeft,
                                .maxWidth = 0.3f,
                                .digits = true},
                               {-0.1f, 0.008f}, kText);
    // The panel spans -0.25 to -0.62. Its three rows, 0.1 high and 0.115 apart, fill -0.27 to
    // -0.6, so a fourth row would need a taller panel and lower mission rows.
    K::Picture(main, "TallyPanel", "Results", "TallyPanel", {0, -0.435f}, kCard,
               {kCardWidth, 0.37f});
    death.ScoreValue = TallyRow(main, "ScoreValue", -0.32f, "Results", "IconScore");
    death.DistanceValue = TallyRow(main, "DistanceValue", -0.435f, "Results", "IconDistance");
    death.CoinsValue = TallyRow(main, "CoinsValue", -0.55f, "Common", "Coin");
    K::Picture(main, "Stage", "Results", "Stage", {-0.33f, -0.585f}, kRow, {0.3f, 0.09f});
    engine::SceneObject& window = K::Node(main, "StageWindow", {-0.33f, -0.43f});
    ModelStage& stage = ModelStage::Build("DeathStage", window.transform(), kStageWindow,
                                          kModelPlace, kModelHeight);
    // Only the holder is kept from the stage, as the place for the run's rider.
    death.CharacterHolder = stage.Holder;
}

// Builds the rows at y -0.725, -0.905 and -1.085, below the tally panel. The index is also the
// mission slot: row i works on MissionTabs[i], the same slots 0 to 2 that UpdateMissionTabA, B and
// C refresh, so the order has to stay.
void BuildMissions(engine::Transform& main, MenuDeath& death) {
    engine::SceneObject& tab = K::Node(main, "MissionsTab");
    death.MissionsTab = tab;
    for (int i = 0; i < 3; ++i) {
        MissionRowLayout::Build(tab.transform(), i, {0, -0.725f - 0.18f * static_cast<float>(i)},
                                kCardWidth, death.MissionTabs[static_cast<size_t>(i)], kCard);
    }
}

// The wallets hang on the top anchor, outside the sliding node, so they stay put when
// MainPanelParent moves. Each wallet call returns the text of the amount and takes the field for
// its button as the last argument. The tally and the missions share the sliding node and move as
// one.
void BuildTop(engine::Transform& panel, MenuDeath& death) {
    engine::SceneObject& top = K::Anchored(panel, "Top", engine::AnchorEdge::Top);
    death.TotalCoins =
        WalletLayout::Build(top.transform(), "CoinButton", "CoinButton", {-0.27f, -0.075f}, 0.42f,
                            "Common", "Coin", death.CoinButton);
    death.TotalGems =
        WalletLayout::Build(top.transform(), "GemButton", "GemButton", {0.28f, -0.075f}, 0.34f,
                            "Menu", "IconGem", death.GemButton);
    engine::SceneObject& main =
        PixelSlide(K::Middle(panel, "Middle").transform(), "MainPanelParent");
    death.MainPanelParent = main;
    BuildTally(main.transform(), death);
    BuildMissions(main.transform(), death);
}

// A reward video's button, with the placeholders that stand in its slot.
engine::Button& Video(engine::Transform& row, const std::string& name, float x,
                      std::string_view icon, const std::string& label) {
    engine::Button& button =
        K::PictureButton(row, name, "Results", "ButtonVideo", {x, 0}, kFace, {0.4f, 0.12f});
    // The reward's icon, its amount and the camera each keep a clear gap to the next.
    K::Picture(button.transform(), name + "Icon", "Results", icon, {-0.125f, 0.005f}, kFace + 1,
               {0.08f, 0.08f});
    K::Picture(button.transform(), name + "Video", "Results", "IconVideo", {0.15f, 0.005f},
               kFace + 1, {0.055f, 0.055f});
    // Held to a width of 0.15 around 0.01, the text spans -0.065 to 0.085, between the icon's
    // right edge at -0.085 and the camera's left edge at 0.1225. A longer amount has to fit this
    // width.
    K::Label(button.transform(), name + "Label", label, {.size = 0.048f, .maxWidth = 0.15f},
             {0.01f, 0.008f}, kText);
    return button;
}

// Builds a plain pill with an icon, not a button, so it has no click to answer. It has the
// button's width and starts hidden, to be switched on when the slot has no video to offer.
engine::Ref<engine::SceneObject> Placeholder(engine::Transform& row, const std::string& name,
                                             float x, std::string_view icon) {
    engine::SceneObject& slot = K::Node(row, name, {x, 0});
    K::Picture(slot.transform(), name + "Pill", "Common", "Pill", {0, 0}, kCard, {0.4f, 0.1f});
    K::Picture(slot.transform(), name + "Icon", "Results", icon, {0, 0}, kFace, {0.07f, 0.07f});
    slot.SetActive(false);
    return slot;
}

void BuildVideos(engine::Transform& buttons, MenuDeath& death) {
    engine::SceneObject& row = K::Node(buttons, "Videos", {0, kVideosY});
    engine::Transform& r = row.transform();
    death.ThousandCoinsButton = Video(r, "ThousandCoinsButton", -0.22f, "IconCoinStack", "+1,000");
    death.GemVideoButton = Video(r, "GemVideoButton", 0.22f, "IconGem", "+1");
    // Stands in the same place as the gem video, with the same size and drawing order, and neither
    // is hidden here. Only one of the two may be active at a time.
    death.DoubleCoinButton = Video(r, "DoubleCoinButton", 0.22f, "IconDoubleCoins", "x2");
    // Each of the two slots gets a pair of placeholders, one for a lost connection and one for a
    // lacking video, at the x of the button they stand in for.
    death.noIternetCoins = Placeholder(r, "noIternetCoins", -0.22f, "IconNoInternet");
    death.noAdCoins = Placeholder(r, "noAdCoins", -0.22f, "IconNoVideo");
    death.noIternetGems = Placeholder(r, "noIternetGems", 0.22f, "IconNoInternet");
    death.noAdGems = Placeholder(r, "noAdGems", 0.22f, "IconNoVideo");
    // Empty until a time is written, and placed over the left slot, above the coin button's upper
    // edge at 0.06.
    death.TimeRemainingLabel =
        K::Label(r, "TimeRemainingLabel", "", {.size = 0.034f, .color = K::Gold, .digits = true},
                 {-0.22f, 0.088f}, kText);
}

// A round button with its word under it, so that a new player need not guess at the icon.
engine::Button& RoundButton(engine::Transform& buttons, const std::string& name, float x,
                            std::string_view frame, const std::string& label) {
    engine::Button& button = K::PictureButton(buttons, name, "Results", frame, {x, kRoundY}, kFace,
                                              {kRoundSize, kRoundSize});
    // A child of the button, so the word moves and hides with it.
    K::Label(button.transform(), name + "Label", label,
             {.size = kRoundLabelSize, .maxWidth = kRoundLabelWidth}, {0, kRoundLabelY}, kText);
    return button;
}

void BuildButtons(engine::Transform& panel, MenuDeath& death) {
    engine::SceneObject& bottom = K::Anchored(panel, "Bottom", engine::AnchorEdge::Bottom);
    engine::SceneObject& buttons = PixelSlide(bottom.transform(), "ButtonPanel");
    // The sliding node itself, so moving ButtonPanel takes the videos, Continue and the round
    // buttons along.
    death.ButtonPanel = buttons;
    engine::Transform& b = buttons.transform();
    BuildVideos(b, death);
    engine::Button& play = K::PictureButton(b, "PlayButton", "Results", "ButtonPlay", {0, kPlayY},
                                            kFace, {0.58f, 0.15f});
    death.PlayButton = play;
    K::Picture(play.transform(), "PlayIcon", "Results", "IconPlay", {-0.2f, 0.008f}, kFace + 1,
               {0.08f, 0.08f});
    K::Label(play.transform(), "PlayLabel", "CONTINUE", {.size = 0.072f, .maxWidth = 0.38f},
             {0.04f, 0.01f}, kText);
    death.HomeButton = RoundButton(b, "HomeButton", -0.36f, "ButtonHome", "HOME");
    death.CharactersButton = RoundButton(b, "CharactersButton", -0.12f, "ButtonRiders", "RIDERS");
    death.MissionsButton = RoundButton(b, "MissionsButton", 0.12f, "ButtonMissions", "MISSIONS");
    death.ShopButton = RoundButton(b, "ShopButton", 0.36f, "ButtonShop", "SHOP");
}

// The social panels and the leaderboards answer nothing: built and wired, kept out of sight.
void BuildSocial(engine::Transform& panel, MenuDeath& death) {
    engine::SceneObject& social = K::Node(panel, "Social");
    engine::Transform& s = social.transform();
    death.FacebookPanel = K::Node(s, "FacebookPanel");
    death.FacebookPanel2 = K::Node(s, "FacebookPanel2");
    death.ComingSoon = K::Node(s, "ComingSoon");
    death.ComingSoon2 = K::Node(s, "ComingSoon2");
    death.LocalLeaderboardsTab = K::Node(s, "LocalLeaderboardsTab");
    death.LeaderboardsTab = K::Node(s, "LeaderboardsTab");
    // The scroll areas are added through the tab fields, so those have to be assigned first.
    death.ScoreScroll = death.LocalLeaderboardsTab->AddComponent<engine::ScrollArea>();
    death.WeeklyScoreScroll = death.LeaderboardsTab->AddComponent<engine::ScrollArea>();
    // Pairs the address of a field with the name of its object, so the loop writes into MenuDeath
    // itself. The first entry alone spells out std::pair and sets the type for the others, so a
    // new entry must be a field of the same type.
    for (auto [field, name] : {std::pair{&death.ConnectButton, "ConnectButton"},
                               {&death.ConnectButton2, "ConnectButton2"},
                               {&death.ConnectButtonHiScore, "ConnectButtonHiScore"},
                               {&death.ConnectButtonWeekly, "ConnectButtonWeekly"},
                               {&death.FreeStuffButton, "FreeStuffButton"},
                               {&death.LocalLeaderboardsButton, "LocalLeaderboardsButton"},
                               {&death.LeaderboardsButton, "LeaderboardsButton"},
                               {&death.InviteFriends, "InviteFriends"},
                               {&death.WeeklyRewardsButton, "WeeklyRewardsButton"}}) {
        *field =
            K::PictureButton(s, name, "Common", "ButtonRoundBlue", {0, 0}, kFace, {0.1f, 0.1f});
    }
    // One switch on the parent hides everything built above.
    social.SetActive(false);
}

constexpr const char* kHouseAdSlot = "death";

// The advert and its close button are siblings under the panel, not parent and child. Showing or
// hiding the advert therefore means switching both AdHolder and CloseHolder.
void BuildHouseAdvert(engine::Transform& panel, MenuDeath& death) {
    MenuDeath::HouseAdParts& ad = death.houseAd;
    engine::Button& view = K::PictureButton(panel, "AdClick", "Adverts", "AdInterstitial", {0, 0},
                                            kAdvert, {0.84f, 1.28f});
    // The holder and the click target are one object, so hiding AdHolder also takes the button
    // away.
    ad.AdHolder = view.object();
    ad.AdClick = view;
    // The view shows the feed's advert of its slot and opens its store page on the same touch.
    QLAdRenderer& renderer = view.object().AddComponent<QLAdRenderer>();
    renderer.slotName = kHouseAdSlot;
    ad.AdRenderer = renderer;
    // The advert reaches 0.42 to the side and 0.64 up, so the 0.1 wide close button lies in its
    // upper right corner, 0.01 inside both edges.
    engine::SceneObject& close = K::Node(panel, "CloseHolder", {0.36f, 0.58f});
    ad.CloseHolder = close;
    ad.Close = K::PictureButton(close.transform(), "Close", "Adverts", "AdClose", {0, 0},
                                kAdvert + 1, {0.1f, 0.1f});
    view.object().SetActive(false);
    close.SetActive(false);
}

} // namespace

// The returned component lives on the screen's scene object; the caller gets a reference, not
// ownership.
MenuDeath& MenuDeathLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuDeath");
    MenuDeath& death = screen.AddComponent<MenuDeath>();
    engine::SceneObject& panel = K::Panel(screen);
    death.Panel = panel;
    BuildTop(panel.transform(), death);
    BuildButtons(panel.transform(), death);
    BuildSocial(panel.transform(), death);
    BuildHouseAdvert(panel.transform(), death);
    return death;
}
