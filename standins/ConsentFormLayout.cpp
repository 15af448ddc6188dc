/*
 * Builds the consent form's object tree: a dimmed, touch-blocking layer with one centred card, on
 * which the heading, the three switch rows and the three answer buttons are placed by fixed
 * design-pixel offsets. Build runs these steps in turn and returns references to the controls.
 * ConsentFormOverlay then subscribes to the buttons, sets and reads the switches, and shows the
 * form.
 */
#include "standins/ConsentFormLayout.h"

#include "engine/ui/Blocker.h"
#include "standins/OverlayKit.h"

namespace {

using engine::SpriteMode;
using engine::Vec2;
using K = OverlayKit;

constexpr int kDimDepth = 20;
constexpr int kCardDepth = 30;
// The offsets in this file are measured from the card's centre, so its edges are at 246 to either
// side and 430 above and below.
constexpr Vec2 kCardSize{492, 860};
constexpr float kRowWidth = 420;
// The rows stand at 60, -44 and -148. A fourth at -252 would run into the accept button, which
// spans -308 to -216.
constexpr float kFirstChoiceY = 60;
constexpr float kChoiceSpacing = 104;
constexpr Vec2 kToggleSize{76, 42};

const engine::Color kCaption = engine::Color::FromHex("6E6391");

engine::TextMesh& Label(engine::Transform& parent, const char* name, Vec2 at,
                        const std::string& text, float size, engine::Color fill, int depth,
                        bool outlined) {
    engine::SceneObject& object = K::Child(parent, name, at);
    return K::AddText(object, text, size, fill, depth, outlined);
}

// The on and off pictures have the same size and place, so the switch does not jump when one
// replaces the other.
engine::SceneObject& Switch(engine::Transform& parent, const char* name, const char* frame) {
    engine::SceneObject& object = K::Child(parent, name);
    K::AddSprite(object, K::kAdvertAtlas, frame, kToggleSize, kCardDepth + 2, SpriteMode::Simple);
    return object;
}

} // namespace

ConsentFormParts ConsentFormLayout::Build() {
    ConsentFormParts parts;
    parts.root = K::MakeRoot(kRootName, 1, kCameraDepth);
    engine::SceneObject& form = K::Child(parts.root->transform(), "Form");
    parts.form = form;
    // Only a starting size: ConsentFormOverlay fits the dim to the view before it shows the form.
    parts.dim = K::AddFill(form, K::Ink().WithAlpha(0.75f), Vec2(4, 4), kDimDepth);
    engine::Blocker& blocker = form.AddComponent<engine::Blocker>();
    blocker.wholeScreen = true;
    // Below the card's controls, which start at 32, so they still get touches while the game
    // behind does not.
    blocker.depth = kDimDepth;
    engine::SceneObject& card =
        K::Anchored(form.transform(), "Card", engine::AnchorEdge::Center, {}, true);
    BuildCard(parts, card.transform());
    BuildChoices(parts, card.transform());
    BuildAnswers(parts, card.transform());
    form.SetActive(false);
    return parts;
}

// Draws the fixed part of the card. None of it changes later, so nothing is stored in parts.
void ConsentFormLayout::BuildCard(ConsentFormParts& /*parts*/, engine::Transform& card) {
    K::AddSprite(card.object(), K::kAdvertAtlas, "ConsentPanel", kCardSize, kCardDepth);
    // Centred 8 below the card's top edge, so the 104-tall shield stands 44 above it.
    engine::SceneObject& shield = K::Child(card, "Shield", Vec2(0, kCardSize.y / 2 - 8));
    K::AddSprite(shield, K::kAdvertAtlas, "IconShield", Vec2(104, 104), kCardDepth + 3,
                 SpriteMode::Simple);
    engine::SceneObject& ribbon = K::Child(card, "Ribbon", Vec2(0, 322));
    K::AddSprite(ribbon, K::kPopupAtlas, "RibbonViolet", Vec2(360, 84), kCardDepth + 1);
    Label(ribbon.transform(), "Title", Vec2(0, 6), kTitle, 40, engine::colors::kWhite,
          kCardDepth + 2, true);
    engine::TextMesh& intro =
        Label(card, "Intro", Vec2(0, 210), kIntro, 20, K::Ink(), kCardDepth + 2, false);
    // Wrapped to the rows' width. The words have the space between the ribbon's foot at 280 and
    // the first divider at 112, so a longer intro needs the rows moved.
    intro.SetMaxWidth(K::Units(kRowWidth));
    intro.SetLineSpacing(1.1f);
}

void ConsentFormLayout::BuildChoices(ConsentFormParts& parts, engine::Transform& card) {
    parts.personalisedAds = AddChoice(card, kFirstChoiceY, "ConsentPersonalised",
                                      "Personalised adverts", "Adverts chosen from how you play");
    parts.adMeasurement = AddChoice(card, kFirstChoiceY - kChoiceSpacing, "ConsentMeasurement",
                                    "Advert measurement", "Count the adverts seen and tapped");
    parts.deviceStorage =
        AddChoice(card, kFirstChoiceY - 2 * kChoiceSpacing, "ConsentStorage",
                  "Store data on this device", "Keep an advert id on this computer");
}

// Builds one row: a divider halfway to the row above, the words on the left and the switch on the
// right. The name goes to the control itself; the row gets it with "Row" added.
engine::Toggle& ConsentFormLayout::AddChoice(engine::Transform& card, float y, const char* name,
                                             const char* title, const char* caption) {
    engine::SceneObject& row = K::Child(card, std::string(name) + "Row", Vec2(0, y));
    engine::SceneObject& line = K::Child(row.transform(), "Divider", Vec2(0, kChoiceSpacing / 2));
    K::AddSprite(line, K::kAdvertAtlas, "ConsentDivider", Vec2(kRowWidth, 6), kCardDepth + 1);
    // With a left anchor at -210, titles and captions of different lengths start on one line.
    const float left = -kRowWidth / 2;
    Label(row.transform(), "Title", Vec2(left, 12), title, 24, K::Ink(), kCardDepth + 2, false)
        .SetAnchor(engine::TextAnchor::MiddleLeft);
    Label(row.transform(), "Caption", Vec2(left, -18), caption, 17, kCaption, kCardDepth + 2, false)
        .SetAnchor(engine::TextAnchor::MiddleLeft);
    engine::SceneObject& knob = K::Child(row.transform(), name, Vec2(kRowWidth / 2 - 40, 0));
    // The button must sit on the same object as the toggle: ConsentFormOverlay::Open finds it
    // through the toggle's object to lock the personalised switch.
    engine::Button& button = knob.AddComponent<engine::Button>();
    button.controlName = name;
    // 100 by 66, which is 12 more than the picture on each side. Rows are 104 apart, so
    // neighbouring hit areas stay 38 apart.
    button.size = K::Units(kToggleSize.x + 24, kToggleSize.y + 24);
    // No picture of its own to take the depth from: above the card it sits on.
    button.depth = kCardDepth + 2;
    engine::Toggle& toggle = knob.AddComponent<engine::Toggle>();
    toggle.allowSwitchOff = true;
    toggle.onGraphic = Switch(knob.transform(), "On", "ToggleOn");
    toggle.offGraphic = Switch(knob.transform(), "Off", "ToggleOff");
    return toggle;
}

// The two lower buttons, 204 wide and centred at -108 and 108, together span -210 to 210, the same
// as the accept button, with a gap of 12 between them.
void ConsentFormLayout::BuildAnswers(ConsentFormParts& parts, engine::Transform& card) {
    parts.acceptAll = AddAnswer(card, Vec2(0, -262), Vec2(kRowWidth, 92), K::kCommonAtlas,
                                "ButtonGreen", "ConsentAcceptAll", "ACCEPT ALL");
    parts.rejectAll = AddAnswer(card, Vec2(-108, -358), Vec2(204, 84), K::kPopupAtlas,
                                "ButtonSilver", "ConsentRejectAll", "REJECT ALL");
    parts.save = AddAnswer(card, Vec2(108, -358), Vec2(204, 84), K::kPopupAtlas, "ButtonSilver",
                           "ConsentSave", "SAVE CHOICES");
}

engine::Button& ConsentFormLayout::AddAnswer(engine::Transform& card, Vec2 at, Vec2 size,
                                             const char* atlas, const char* frame, const char* name,
                                             const char* label) {
    // The smaller answers' words fit in their narrower buttons.
    const float labelSize = size.x > kRowWidth / 2 ? 28.0f : 22.0f;
    engine::SceneObject& object = K::Child(card, name, at);
    K::AddSprite(object, atlas, frame, size, kCardDepth + 2);
    Label(object.transform(), "Label", Vec2(0, 4), label, labelSize, engine::colors::kWhite,
          kCardDepth + 4, true);
    engine::Button& button = object.AddComponent<engine::Button>();
    button.controlName = name;
    return button;
}
