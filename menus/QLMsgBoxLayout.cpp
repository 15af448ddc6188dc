/*
 * Assembles the message box's object tree in one pass and stores the parts that change from
 * message to message in the QLMsgBox component's references. The component sits on the outer
 * object, while everything visible hangs below a panel that is switched off at the end. Title and
 * text start empty.
 */
#include "menus/QLMsgBoxLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuLayoutKit.h"
#include "menus/QLMsgBox.h"

namespace {

using engine::Vec2;
using Kit = MenuLayoutKit;

// Depths rise from the dim through the card and its pictures to the texts. An answer button lies
// at 1012 and its label at 1022.
constexpr int kDim = 1000;
constexpr int kCard = 1010;
constexpr int kText = 1020;
constexpr float kCardHeight = 330;

struct Face {
    const char* atlas;
    const char* frame;
};

// The words are a child of the button, so they move and hide with it. Their width limit leaves 40
// for margins: a button 170 wide gives its label 130.
engine::Button& AnswerButton(engine::Transform& parent, const char* name, Face face,
                             const char* words, Vec2 at, Vec2 size) {
    engine::Button& button =
        Kit::PictureButton(parent, name, face.atlas, face.frame, at, kCard + 2, size);
    Kit::Label(button.transform(), "Label", words, {.size = 30, .maxWidth = size.x - 40}, {0, -4},
               kText + 2);
    return button;
}

void BuildCard(QLMsgBox& box, engine::Transform& card) {
    Kit::Picture(card, "Card", "Popups", "PanelPopup", {0, 0}, kCard, {440, kCardHeight});
    Kit::Picture(card, "Ribbon", "Popups", "RibbonViolet", {0, -kCardHeight / 2 + 4}, kCard + 1,
                 {340, 76});
    box.TitleLabel = Kit::Label(card, "TitleLabel", "", {.size = 32, .maxWidth = 250},
                                {0, -kCardHeight / 2}, kText);
    LabelStyle text{
        .size = 23, .color = Kit::Ink, .outlined = false, .maxWidth = 380, .maxLines = 4};
    box.MainTextLabel = Kit::Label(card, "MainTextLabel", "", text, {0, -50}, kText);
    box.MainTextLabel->SetLineSpacing(1.1f);
}

void BuildAdvertCaption(QLMsgBox& box, engine::Transform& card) {
    engine::SceneObject& caption = Kit::Node(card, "advertLabel", {0, 40});
    Kit::Picture(caption.transform(), "Tag", "Popups", "AdvertTag", {0, 0}, kCard + 1, {150, 36});
    Kit::Label(caption.transform(), "Label", "Advert", {.size = 18}, {18, -1}, kText);
    box.advertLabel = caption;
    caption.SetActive(false);
}

// YES and NO have centres 200 apart and are 170 wide, which leaves a gap of 30. OK spans -95 to 95
// and so overlaps both: it must not be shown together with them.
void BuildButtons(QLMsgBox& box, engine::Transform& card) {
    box.ButtonYes =
        AnswerButton(card, "ButtonYes", {"Common", "ButtonGreen"}, "YES", {-100, 110}, {170, 84});
    box.ButtonNo =
        AnswerButton(card, "ButtonNo", {"Popups", "ButtonRed"}, "NO", {100, 110}, {170, 84});
    box.ButtonOk =
        AnswerButton(card, "ButtonOk", {"Popups", "ButtonBlue"}, "OK", {0, 110}, {190, 84});
}

} // namespace

QLMsgBox& QLMsgBoxLayout::Build() {
    engine::SceneObject& object = Kit::Node(Kit::Root().transform(), "QLMsgBox");
    QLMsgBox& box = object.AddComponent<QLMsgBox>();
    engine::SceneObject& panel = Kit::Node(object.transform(), "PanelParent");
    box.PanelParent = panel;
    Kit::Dim(panel.transform(), "Dim", kDim);
    engine::SceneObject& middle =
        Kit::Anchored(panel.transform(), "Middle", engine::AnchorEdge::Center);
    engine::SceneObject& card = Kit::Node(middle.transform(), "ScaleParent", {0, -20});
    box.ScaleParent = card;
    BuildCard(box, card.transform());
    BuildAdvertCaption(box, card.transform());
    BuildButtons(box, card.transform());
    // Only the panel is hidden. The component's own object is its parent and is left active.
    panel.SetActive(false);
    return box;
}
