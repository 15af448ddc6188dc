/*
 * Builds the revive prompt's objects in code and hands them to MenuResurrection through its
 * fields. Build makes the screen, its panel and a centred anchor, then the card, where the helpers
 * add the parts and store the refs that the screen later shows, hides, scales or writes to. The
 * offers overlap on the card, so the layout relies on the screen to show only the fitting ones.
 * The manager receives the finished screen last.
 */
#include "menus/MenuResurrectionLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuLayoutKit.h"
#include "menus/MenuResurrection.h"
#include "menus/NMenuManager.h"

namespace {

using engine::Vec2;
using Kit = MenuLayoutKit;

// Card pictures use 200 and 201, the parts on it 210 and 211, and text 220 and 221, so the bands
// stay apart.
constexpr int kCard = 200;
constexpr int kPart = 210;
constexpr int kText = 220;
constexpr Vec2 kOfferSize{300, 88};
constexpr float kGemY = 20;
constexpr float kVideoY = 120;

engine::Button& Offer(engine::Transform& parent, const char* name, const char* atlas,
                      const char* frame, float y, Vec2 size = kOfferSize) {
    return Kit::PictureButton(parent, name, atlas, frame, {0, y}, kPart, size);
}

void BuildGemOffer(MenuResurrection& screen, engine::Transform& card) {
    engine::Button& button = Offer(card, "ButtonSaveMe", "Popups", "ButtonViolet", kGemY);
    // The button is kept twice: as an object to show and hide, and as the Button whose clicks
    // Start binds.
    screen.GemButton = button.object();
    screen.ButtonSaveMe = button;
    engine::Transform& t = button.transform();
    Kit::Picture(t, "Gem", "Popups", "IconGem", {-96, -4}, kPart + 1);
    // The price is two labels, this one 4 units lower than the front one; both must be given the
    // same number, as Show does.
    LabelStyle back{.size = 38, .color = Kit::Ink, .digits = true, .maxWidth = 170};
    screen.GemsCostTextBack = Kit::Label(t, "GemsCostTextBack", "1", back, {24, 0}, kText);
    LabelStyle front{.size = 38, .outlined = false, .digits = true, .maxWidth = 170};
    screen.GemsCostTextFront = Kit::Label(t, "GemsCostTextFront", "1", front, {24, -4}, kText + 1);
    screen.GemsCostTextFront->SetOutline(Kit::Ink, Kit::OutlineEm);
}

// A note takes the video button's position and size and starts hidden, so it can stand in for the
// button without moving anything.
engine::SceneObject& Note(engine::Transform& card, const char* name, const char* icon,
                          const char* words) {
    engine::SceneObject& note = Kit::Node(card, name, {0, kVideoY});
    Kit::Picture(note.transform(), "Backing", "Popups", "PanelInset", {0, 0}, kPart, kOfferSize);
    Kit::Picture(note.transform(), "Icon", "Popups", icon, {-104, 0}, kPart + 1);
    LabelStyle style{.size = 22, .color = Kit::Muted, .outlined = false, .maxWidth = 190};
    Kit::Label(note.transform(), "Label", words, style, {20, -1}, kText);
    note.SetActive(false);
    return note;
}

void BuildVideoOffer(MenuResurrection& screen, engine::Transform& card) {
    engine::Button& button = Offer(card, "ButtonVideo", "Popups", "ButtonTeal", kVideoY);
    screen.VideoButton = button.object();
    screen.ButtonVideo = button;
    Kit::Picture(button.transform(), "Video", "Popups", "IconVideo", {-96, -4}, kPart + 1);
    Kit::Label(button.transform(), "Label", "FREE", {.size = 34, .maxWidth = 170}, {24, -4}, kText);
    screen.noInternet = Note(card, "noInternet", "IconNoInternet", "No internet");
    screen.noAdLoaded = Note(card, "noAdLoaded", "IconNoVideo", "No video right now");
}

// At y 70 this lies midway between the gem and video offers, at 20 and 120, and overlaps both, so
// it starts hidden and ShowOffers switches it opposite to them.
void BuildFreeOffer(MenuResurrection& screen, engine::Transform& card) {
    engine::Button& button = Offer(card, "ButtonTutorial", "Common", "ButtonGreen", 70, {320, 110});
    screen.TutorialButton = button.object();
    screen.ButtonTutorial = button;
    Kit::Label(button.transform(), "Label", "REVIVE FREE!", {.size = 34, .maxWidth = 270}, {0, -6},
               kText);
    button.object().SetActive(false);
}

void BuildCountdown(MenuResurrection& screen, engine::Transform& card) {
    engine::SceneObject& countdown = Kit::Node(card, "Countdown", {0, 204});
    screen.Countdown = countdown;
    engine::Transform& t = countdown.transform();
    Kit::Picture(t, "Trough", "Popups", "ReviveBarTrough", {0, 0}, kPart);
    // The holder sits half of the bar's 292 width to the left, and the pivot on the bar's left
    // edge makes it drain from the right: at scale 0.5 it spans -146 to 0.
    engine::SceneObject& holder = Kit::Node(t, "BarHolder", {-146, 0});
    engine::Sprite& bar = Kit::Picture(holder.transform(), "progressBar", "Popups", "ReviveBarFill",
                                       {0, 0}, kPart + 1, {292, 20});
    bar.SetPivot({0, 0.5f});
    screen.progressBar = bar;
    engine::TextMesh& skip =
        Kit::Label(t, "TapToSkip", "Tap to skip",
                   {.size = 20, .color = Kit::Muted, .outlined = false}, {0, 38}, kText);
    // The button is made on the label's own object, so ShowOffers hides the words and the touch
    // area together.
    screen.TapToSkip = Kit::MakeButton(skip.object(), "TapToSkip",
                                       ButtonSoundController::BUTTON_TYPE::BACK_BUTTON, {300, 80});
}

void BuildCard(MenuResurrection& screen, engine::Transform& card) {
    engine::Sprite& back =
        Kit::Picture(card, "Background", "Popups", "PanelPopup", {0, 0}, kCard, {420, 560});
    screen.Background = back.object();
    Kit::Picture(card, "Ribbon", "Popups", "RibbonPink", {0, -276}, kCard + 1, {330, 76});
    Kit::Label(card, "Title", "SAVE ME!", {.size = 36, .maxWidth = 240}, {0, -280}, kText);
    Kit::Picture(card, "Heart", "Popups", "IconHeart", {0, -130}, kPart);
    BuildGemOffer(screen, card);
    BuildVideoOffer(screen, card);
    BuildFreeOffer(screen, card);
    BuildCountdown(screen, card);
}

// The balance hangs from the middle anchor, not the card, so it neither scales with the pop-in nor
// vanishes when the countdown hides the card. At y 340 it clears the card's lower edge at -20 +
// 280 = 260.
void BuildWallet(MenuResurrection& screen, engine::Transform& middle) {
    engine::SceneObject& wallet = Kit::Node(middle, "CurrentGemsObject", {0, 340});
    screen.CurrentGemsObject = wallet;
    Kit::Picture(wallet.transform(), "Pill", "Common", "Pill", {0, 0}, kPart, {210, 46});
    Kit::Picture(wallet.transform(), "Gem", "Popups", "IconGem", {-76, 0}, kPart + 1);
    screen.CurrentGems = Kit::Label(wallet.transform(), "CurrentGems", "0",
                                    {.size = 26, .digits = true, .maxWidth = 140}, {12, -2}, kText);
}

} // namespace

void MenuResurrectionLayout::Build(NMenuManager& manager) {
    engine::SceneObject& object = Kit::ScreenObject("MenuResurrection");
    MenuResurrection& screen = object.AddComponent<MenuResurrection>();
    screen.RequiresShadowBackground = true;
    engine::SceneObject& panel = Kit::Panel(object);
    screen.Panel = panel;
    engine::SceneObject& middle =
        Kit::Anchored(panel.transform(), "Middle", engine::AnchorEdge::Center);
    engine::SceneObject& card = Kit::Node(middle.transform(), "ScaleParent", {0, -20});
    screen.ScaleParent = card;
    // Must run before the subscription below, which uses the ButtonSaveMe set while building the
    // card.
    BuildCard(screen, card.transform());
    BuildWallet(screen, middle.transform());
    // A revive the wallet cannot pay asks for gems; the popup closes itself when they suffice.
    screen.ButtonSaveMe->onClick.Subscribe([] {
        // The manager is looked up at the tap, not captured, so the tap does nothing here once it
        // is gone. Start adds the purchase handler to the same button separately.
        if (NMenuManager* live = NMenuManager::Manager.Get()) {
            live->DisplayNotEnoughGemsMenu();
        }
    });
    manager.MenuResurrection = screen;
}
