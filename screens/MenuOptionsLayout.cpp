/*
 * Builds the settings screen in code and stores each created object in the MenuOptions field that
 * its logic reads. Build makes the panel, the sliding holder and the card, and Rows fills the card
 * from top to bottom using RowY for the heights. No click handlers are attached here:
 * MenuOptions::Start does that, so the references must be filled in before it runs.
 */
#include "screens/MenuOptionsLayout.h"

#include "screens/MenuOptions.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"

namespace {

using engine::Vec2;
using K = ScreenKit;
using S = StoreKit;

// Children are placed from the card's centre, so its edges lie at x ±0.5 and y ±0.65.
constexpr Vec2 kCardSize{1.0f, 1.3f};
constexpr float kCardY = -1.0f;
constexpr float kRowsTop = 0.4f;
constexpr float kRowStep = 0.17f;
constexpr Vec2 kSwitchSize{0.2f, 0.1f};
constexpr Vec2 kLinkSize{0.78f, 0.13f};

// Anchored at the middle left, so the x given to a label is where its text begins, whatever its
// length.
TextStyle Left(float size) {
    return {.size = size,
            .alignment = engine::TextAlignment::Left,
            .anchor = engine::TextAnchor::MiddleLeft,
            .maxWidth = 0.5f};
}

// Rows count downward from 0: row 0 is at 0.4, row 3 at 0.4 - 0.51 = -0.11 and row 6 at -0.62,
// close to the card's lower edge at -0.65.
float RowY(int row) {
    return kRowsTop - kRowStep * static_cast<float>(row);
}

engine::Toggle& Switch(engine::Transform& card, const std::string& name, const std::string& label,
                       std::string_view icon, int row) {
    const float y = RowY(row);
    K::Picture(card, name + "Icon", "Popups", icon, {-0.38f, y}, S::FaceDepth, {0.1f, 0.1f});
    K::Label(card, name + "Label", label, Left(0.055f), {-0.3f, y + 0.005f}, S::TextDepth);
    engine::SceneObject& object = K::Node(card, name, {0.3f, y});
    K::MakeButton(object, name, kSwitchSize);
    engine::Sprite& off = K::Picture(object.transform(), name + "Off", S::Atlas, "SwitchOff",
                                     {0, 0}, S::FaceDepth, kSwitchSize);
    // Both pictures share one spot and size, with the on state a depth step above the off state.
    // The toggle is given the two objects as its on and off graphics.
    engine::Sprite& on = K::Picture(object.transform(), name + "On", S::Atlas, "SwitchOn", {0, 0},
                                    S::FaceDepth + 1, kSwitchSize);
    engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
    toggle.allowSwitchOff = true;
    toggle.onGraphic = on.object();
    toggle.offGraphic = off.object();
    return toggle;
}

// Takes a height instead of a row number, so a link can also sit at 0 inside a parent that is
// already placed on its row. The two spaces before the label help leave room for the icon at the
// left.
engine::Button& Link(engine::Transform& card, const std::string& name, const std::string& label,
                     std::string_view icon, float y, std::string_view frame = "ButtonBlue") {
    engine::Button& button = S::WideButton(card, name, frame, "  " + label, {0, y}, kLinkSize);
    K::Picture(button.transform(), name + "Icon", S::Atlas, icon, {-0.31f, 0.008f},
               S::FaceDepth + 1, {0.075f, 0.075f});
    return button;
}

void Rows(engine::Transform& card, MenuOptions& screen) {
    screen.SoundToggle = Switch(card, "SoundToggle", "Sound", "ButtonSoundOn", 0);
    screen.MusicToggle = Switch(card, "MusicToggle", "Music", "ButtonMusicOn", 1);
    screen.PrivacyPolicyUI =
        Link(card, "PrivacyPolicyUI", "PRIVACY POLICY", "IconShield", RowY(2) - 0.02f);
    screen.termsAndConditionsButton =
        Link(card, "termsAndConditionsButton", "TERMS", "IconPage", RowY(3) - 0.02f);
    screen.ContactUI =
        Link(card, "ContactUI", "CONTACT US", "IconMail", RowY(4) - 0.02f, "ButtonTeal");
    // These read the controls assigned above, so they have to come after them.
    screen.Sound = screen.SoundToggle->object();
    screen.Music = screen.MusicToggle->object();
    screen.PrivacyPolicy = screen.PrivacyPolicyUI->object();
    screen.Contact = screen.ContactUI->object();
    // The button gets a parent of its own because MenuOptions::Show hides or shows the whole
    // consent row through this object.
    engine::SceneObject& consent = K::Node(card, "UpdateConsent", {0, RowY(5) - 0.02f});
    screen.UpdateConsent = consent;
    screen.ConsentUI =
        Link(consent.transform(), "ConsentUI", "PRIVACY CHOICES", "IconShield", 0, "ButtonViolet");
    // Nothing here signs in to a game service: the rows are kept out of sight.
    engine::SceneObject& services = K::Node(card, "GameServices", {0, RowY(6)});
    engine::SceneObject& signIn = K::Node(services.transform(), "GooglePlay");
    screen.GooglePlay = signIn;
    screen.GooglePlayLoginButton = Link(signIn.transform(), "GooglePlayLoginButton", "SIGN IN",
                                        "IconGamepad", 0, "ButtonGold");
    engine::SceneObject& signOut = K::Node(services.transform(), "GooglePlayLogoutObject");
    screen.GooglePlayLogoutObject = signOut;
    screen.GooglePlayLogoutButton = Link(signOut.transform(), "GooglePlayLogoutButton", "SIGN OUT",
                                         "IconGamepad", 0, "ButtonSilver");
    // Switching off the shared parent keeps both rows hidden even though ShowSignedIn goes on
    // activating one of its children.
    services.SetActive(false);
}

} // namespace

MenuOptions& MenuOptionsLayout::Build() {
    engine::SceneObject& object = K::ScreenObject("MenuOptions");
    MenuOptions& screen = object.AddComponent<MenuOptions>();
    screen.RequiresShadowBackground = true;
    engine::SceneObject& panel = K::Panel(object);
    screen.Panel = panel;
    engine::SceneObject& middle = K::Middle(panel.transform(), "Middle");
    // Only the holder moves in the slides, so whatever should travel with the card must be its
    // child, not a child of Middle.
    engine::SceneObject& holder = K::Node(middle.transform(), "Holder", {0, kCardY});
    screen.Holder = holder;
    engine::Transform& h = holder.transform();
    K::Picture(h, "Card", "Popups", "PanelPopup", {0, 0}, S::CardDepth, kCardSize);
    // Centred on the card's top edge at y 0.65, so half of its 0.17 height stands above the card.
    K::Picture(h, "TitleRibbon", "Popups", "RibbonViolet", {0, kCardSize.y / 2}, S::FaceDepth,
               {0.7f, 0.17f});
    screen.Title = K::Label(h, "Title", "SETTINGS", {.size = 0.065f, .maxWidth = 0.5f},
                            {0, kCardSize.y / 2 + 0.012f}, S::TextDepth)
                       .object();
    // Lands at (0.46, 0.62), just inside the top right corner, and two depth steps above the text
    // so that the title can't cover it.
    screen.CloseButton = K::PictureButton(h, "CloseButton", "Popups", "ButtonClose",
                                          {kCardSize.x / 2 - 0.04f, kCardSize.y / 2 - 0.03f},
                                          S::TextDepth + 2, {0.11f, 0.11f});
    Rows(h, screen);
    // Left empty because MenuOptions writes the version at run time.
    screen.VersionNumberText =
        K::Label(h, "VersionNumberText", "", {.size = 0.035f, .color = ScreenKit::Ink},
                 {0, -kCardSize.y / 2 + 0.06f}, S::TextDepth);
    screen.VersionNumberText->SetOutline(engine::colors::kWhite, 0);
    screen.VersionNumberText->SetShadow(Vec2(0));
    screen.VersionNumber = screen.VersionNumberText->object();
    return screen;
}
