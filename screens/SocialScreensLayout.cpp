/*
 * Builds the social and free-currency screens in code. Each builder makes a screen object, adds
 * its behaviour, gives it a panel and fills the panel with pictures, labels and buttons, storing
 * in the behaviour's fields the parts it works with later. The two connect popups share one
 * template, and the rows of the free screen and the wallet texts have helpers of their own.
 * Controls that have no answer are still built, so their fields are filled, and then hidden.
 */
#include "screens/SocialScreensLayout.h"

#include "engine/ui/Blocker.h"
#include "screens/CoverScreen.h"
#include "screens/MenuFreeCoinGem.h"
#include "screens/MenuFreeGemsInfoPanel.h"
#include "screens/MenuGetJar.h"
#include "screens/ScreenKit.h"
#include "screens/SocialPopup.h"
#include "screens/StoreKit.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using K = ScreenKit;
using S = StoreKit;

// On the design's 1.125 wide view a card of 0.94 leaves (1.125 - 0.94) / 2, about 0.09, at each
// side.
constexpr Vec2 kPopupSize{0.94f, 0.9f};
// Rows stand 0.25 apart on both screens that use this size, so a height of 0.22 leaves a gap of
// 0.03 between cards.
constexpr Vec2 kRowSize{0.94f, 0.22f};

// Popup must be a SocialPopup, whose fields are filled here. Its Start subscribes to CloseButton
// and ConnectButton and skips an empty one without a word, so both have to be set before Start
// runs.
template <class Popup> Popup& Social(const std::string& name, const std::string& pitch) {
    engine::SceneObject& object = K::ScreenObject(name);
    Popup& popup = object.AddComponent<Popup>();
    // The popups and the gift card cover only part of the view and ask for the shadow; the full
    // screens bring a backdrop of their own.
    popup.RequiresShadowBackground = true;
    engine::SceneObject& panel = K::Panel(object);
    popup.Panel = panel;
    // PopupCard fills the close button's reference and returns the card. As Holder, that card is
    // what the popup scales, so everything meant to grow and shrink with it must be its child.
    engine::SceneObject& holder =
        S::PopupCard(panel.transform(), "PLAY WITH FRIENDS", kPopupSize, popup.CloseButton);
    popup.Holder = holder;
    engine::Transform& h = holder.transform();
    K::Picture(h, "FriendsIcon", S::Atlas, "IconRiders", {0, 0.14f}, S::FaceDepth, {0.24f, 0.24f});
    K::Label(h, "Pitch", pitch, {.size = 0.042f, .maxWidth = 0.8f, .maxLines = 2}, {0, -0.07f},
             S::TextDepth);
    popup.ConnectButton =
        S::WideButton(h, "ConnectButton", "ButtonBlue", "CONNECT", {0, -0.28f}, {0.5f, 0.14f});
    return popup;
}

// A pill with an icon at its left end and a right-aligned number. For coins at x -0.13 the pill
// runs from -0.33 to 0.07 and the icon from -0.36 to -0.26; the number ends at 0.04 and, at its
// full width of 0.26, begins at -0.22, clear of the icon.
engine::TextMesh& WalletText(engine::Transform& parent, const std::string& name,
                             std::string_view atlas, std::string_view icon, Vec2 at) {
    K::Picture(parent, name + "Pill", "Common", "Pill", at, S::CardDepth, {0.4f, 0.1f});
    K::Picture(parent, name + "Icon", atlas, icon, {at.x - 0.18f, at.y}, S::FaceDepth,
               {0.1f, 0.1f});
    // The zero is a placeholder until the screen writes the real amount. Anchored at its right
    // edge, the number grows to the left and stays inside the pill.
    return K::Label(parent, name, "0",
                    {.size = 0.05f,
                     .alignment = engine::TextAlignment::Right,
                     .anchor = engine::TextAnchor::MiddleRight,
                     .maxWidth = 0.26f,
                     .digits = true},
                    {at.x + 0.17f, at.y + 0.002f}, S::TextDepth);
}

// A row of the free screen: its card, icon, label, reward text and button.
engine::Button& FreeRow(engine::Transform& list, const std::string& name, const std::string& label,
                        std::string_view icon, float y, engine::Ref<engine::TextMesh>& reward,
                        engine::Ref<engine::SceneObject>& holder) {
    // The x values are measured from the row's middle, whose card ends at -0.47 and 0.47. The
    // label starts at -0.27, right of the icon's edge at -0.295, and may reach 0.09, short of the
    // button's edge at 0.16.
    engine::SceneObject& row = K::Node(list, name, {0, y});
    // The holder is the whole row, so hiding it takes the card, label, reward and button away
    // together.
    holder = row;
    engine::Transform& r = row.transform();
    K::Picture(r, name + "Card", S::Atlas, "RowCard", {0, 0}, S::CardDepth, kRowSize);
    K::Picture(r, name + "Icon", S::Atlas, icon, {-0.36f, 0}, S::FaceDepth, {0.13f, 0.13f});
    K::Label(r, name + "Label", label,
             {.size = 0.045f,
              .alignment = engine::TextAlignment::Left,
              .anchor = engine::TextAnchor::MiddleLeft,
              .maxWidth = 0.36f},
             {-0.27f, 0.01f}, S::TextDepth);
    engine::Button& button = K::PictureButton(r, name + "Button", "Common", "ButtonGreen",
                                              {0.3f, 0}, S::FaceDepth, {0.28f, 0.12f});
    // On the row, so that it still reads where the button is kept out of sight.
    reward = K::Label(r, name + "Reward", "", {.size = 0.045f, .maxWidth = 0.24f}, {0.3f, 0.01f},
                      S::TextDepth + 1);
    return button;
}

} // namespace

MenuFacebookPopup& SocialScreensLayout::BuildFacebookPopup() {
    return Social<MenuFacebookPopup>("MenuFacebookPopup", "Connect to beat your friends' scores!");
}

MenuFacebookPopupMainMenu& SocialScreensLayout::BuildFacebookPopupMainMenu() {
    return Social<MenuFacebookPopupMainMenu>("MenuFacebookPopupMainMenu",
                                             "Connect to see how your friends ride!");
}

MenuFreeCoinGem& SocialScreensLayout::BuildFreeCoinGem() {
    engine::SceneObject& object = K::ScreenObject("MenuFreeCoinGem");
    MenuFreeCoinGem& screen = object.AddComponent<MenuFreeCoinGem>();
    engine::SceneObject& panel = K::Panel(object);
    screen.Panel = panel;
    engine::Transform& p = panel.transform();
    S::Backdrop(p, "FreeBackdrop");
    // The header's parts are collected in a local struct, so each reference the screen needs has
    // to be copied over before this function ends.
    StoreKit::HeaderParts header;
    S::Header(p, "FREE STUFF", header, "Free");
    screen.Back = header.Back;
    screen.Coins = header.Coins;
    screen.Gems = header.Gems;
    screen.CurrentCoins = header.CoinsText;
    screen.CurrentGems = header.GemsText;
    // The rows' y values count down from the top of the design, as Middle places its children.
    engine::SceneObject& middle = K::Middle(p, "Middle");
    engine::Transform& m = middle.transform();
    // FreeRow returns the button and fills the other two fields through its reference parameters.
    screen.WatchVideo = FreeRow(m, "VideoAd", "Watch a video", "IconGemPile", -0.55f,
                                screen.VideoAdRewardFront, screen.VideoAdHolder);
    // Front and back refer to the same label here and in the two rows below, so text written
    // through either one shows, and the later write wins.
    screen.VideoAdRewardBack = screen.VideoAdRewardFront;
    screen.LikeFacebook = FreeRow(m, "Facebook", "Like us", "IconHeart", -0.8f,
                                  screen.FacebookRewardFront, screen.FacebookHolder);
    screen.FacebookRewardBack = screen.FacebookRewardFront;
    screen.LikeTwitter = FreeRow(m, "Twitter", "Follow us", "IconRiders", -1.05f,
                                 screen.TwitterRewardFront, screen.TwitterHolder);
    screen.TwitterRewardBack = screen.TwitterRewardFront;
    // Its top edge is at -1.32 + 0.065 = -1.255, below the last row's bottom edge at -1.05 - 0.11
    // = -1.16.
    screen.GemsCoins = S::WideButton(m, "GemsCoins", "ButtonGold", "MORE COINS & GEMS", {0, -1.32f},
                                     {0.7f, 0.13f});
    // Nothing answers the likes and the more-coins button: wired to nothing, kept out of sight.
    for (const engine::Ref<engine::Button>* idle :
         {&screen.LikeFacebook, &screen.LikeTwitter, &screen.GemsCoins}) {
        (*idle)->object().SetActive(false);
    }
    return screen;
}

MenuFreeGemsInfoPanel& SocialScreensLayout::BuildFreeGemsInfoPanel() {
    engine::SceneObject& object = K::ScreenObject("MenuFreeGemsInfoPanel");
    MenuFreeGemsInfoPanel& screen = object.AddComponent<MenuFreeGemsInfoPanel>();
    screen.RequiresShadowBackground = true;
    engine::SceneObject& panel = K::Panel(object);
    screen.Panel = panel;
    // PopupCard needs a reference to fill, but the screen keeps none for a close button. The
    // button is therefore hidden, which leaves ButtonGetFreeGems as the card's visible one.
    engine::Ref<engine::Button> close;
    engine::SceneObject& holder = S::PopupCard(panel.transform(), "A GIFT!", kPopupSize, close);
    close->object().SetActive(false);
    screen.ScaleParent = holder;
    engine::Transform& h = holder.transform();
    K::Picture(h, "GiftIcon", S::Atlas, "IconGemPile", {0, 0.14f}, S::FaceDepth, {0.26f, 0.26f});
    // The number comes from the screen's own GiftGems constant, so the text follows when that
    // constant changes.
    K::Label(h, "GiftText",
             fmt::format("{} free gems, just for you!", MenuFreeGemsInfoPanel::GiftGems),
             {.size = 0.045f, .maxWidth = 0.8f}, {0, -0.07f}, S::TextDepth);
    // The atlas is named explicitly because ButtonGreen is a frame of Common, where the free
    // screen's rows take it from too.
    screen.ButtonGetFreeGems = S::WideButton(h, "ButtonGetFreeGems", "ButtonGreen", "GET THEM",
                                             {0, -0.28f}, {0.5f, 0.14f}, "Common");
    return screen;
}

MenuGetJar& SocialScreensLayout::BuildGetJar() {
    engine::SceneObject& object = K::ScreenObject("MenuGetJar");
    MenuGetJar& screen = object.AddComponent<MenuGetJar>();
    engine::SceneObject& panel = K::Panel(object);
    screen.Panel = panel;
    engine::Transform& p = panel.transform();
    // No size is passed, so the picture starts with the frame's own.
    screen.BackgroundSprite =
        K::Picture(p, "BackgroundSprite", S::Atlas, "Backdrop", {0, 0}, S::BackdropDepth);
    screen.BackgroundSprite->object().AddComponent<CoverScreen>();
    screen.BackgroundSprite->object().AddComponent<engine::Blocker>().wholeScreen = true;
    engine::SceneObject& top = K::Anchored(p, "Top", engine::AnchorEdge::Top);
    // The screen gets this inner node and not the anchored group, so it can shift the bar without
    // disturbing the group's place at the edge.
    engine::SceneObject& topBar = K::Node(top.transform(), "TopAnchorOffsetObject");
    screen.TopAnchorOffsetObject = topBar;
    engine::Transform& t = topBar.transform();
    screen.BackButton = K::PictureButton(t, "BackButton", S::Atlas, "ButtonBack", {-0.47f, -0.085f},
                                         S::FaceDepth, {0.12f, 0.12f});
    // The coin pill ends at 0.07 and the gem icon, centred at 0.32 - 0.18 = 0.14, begins at 0.09,
    // so the two wallets sit side by side without touching.
    screen.CurrentCoinsLabel =
        WalletText(t, "CurrentCoinsLabel", "Common", "Coin", {-0.13f, -0.085f});
    screen.CurrentGemsLabel =
        WalletText(t, "CurrentGemsLabel", "Menu", "IconGem", {0.32f, -0.085f});
    K::Picture(t, "TitleRibbon", "Popups", "RibbonViolet", {0, -0.235f}, S::CardDepth,
               {0.78f, 0.17f});
    K::Label(t, "Title", "OFFERS", {.size = 0.062f}, {0, -0.222f}, S::TextDepth);
    engine::SceneObject& middle = K::Middle(p, "Middle");
    // The array holds pointers to the screen's own fields, so assigning through an entry fills the
    // field itself. The number of offers is decided by the screen, not here.
    const auto offers = screen.OfferOffsetObjects();
    for (size_t i = 0; i < offers.size(); ++i) {
        // Offers go down the list from -0.5 in steps of 0.25: the third, with i = 2, stands at
        // -1.0. Their names count from 0.
        engine::SceneObject& offer =
            K::Node(middle.transform(), fmt::format("Offer{}OffsetObject", i),
                    {0, -0.5f - 0.25f * static_cast<float>(i)});
        *offers[i] = offer;
        K::Picture(offer.transform(), fmt::format("Offer{}Card", i), S::Atlas, "RowCard", {0, 0},
                   S::CardDepth, kRowSize);
        // The kit's texts are outlined in ink; this one is itself in ink, so its outline is set to
        // zero.
        K::Label(offer.transform(), fmt::format("Offer{}Label", i), "No offers right now",
                 {.size = 0.045f, .color = ScreenKit::Ink, .maxWidth = 0.8f}, {0, 0.005f},
                 S::TextDepth)
            .SetOutline(engine::colors::kWhite, 0);
    }
    // The offer buttons answer nothing: built, kept out of sight.
    engine::SceneObject& hidden = K::Node(middle.transform(), "Offers");
    // Buttons are named by letter where the offers have numbers: i = 1 gives OfferBButton. The
    // cast back to char matters, since 'A' + i is an integer and would be printed as a number.
    const auto buttons = screen.OfferButtons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        *buttons[i] = K::PictureButton(hidden.transform(),
                                       fmt::format("Offer{}Button", static_cast<char>('A' + i)),
                                       "Common", "ButtonGreen", {0, 0}, S::FaceDepth, {0.2f, 0.1f});
    }
    // Hiding the parent hides the buttons in one step, while the screen's references to them stay
    // filled.
    hidden.SetActive(false);
    engine::SceneObject& bottom = K::Anchored(p, "Bottom", engine::AnchorEdge::Bottom);
    // An empty node, built so that the screen's bottom reference has an object to point to.
    screen.BottomAnchorOffsetObject = K::Node(bottom.transform(), "BottomAnchorOffsetObject");
    return screen;
}
