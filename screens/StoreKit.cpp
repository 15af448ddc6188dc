/*
 * Builds the furniture that several screens share out of ScreenKit nodes, pictures, buttons and
 * labels, and updates it afterwards. The builders hang their parts under the transform they are
 * given and hand back what the caller needs later, as a return value or through a reference
 * argument. The setters then work on those kept references, and an empty one makes them do
 * nothing. No state is held here, so Header has to fill a HeaderParts before WriteWallets can show
 * any amount.
 */
#include "screens/StoreKit.h"

#include "core/GameData.h"
#include "engine/ui/Blocker.h"
#include "menus/NumberFormat.h"
#include "screens/CoverScreen.h"
#include "screens/ScreenKit.h"

#include <algorithm>

namespace {

using engine::Vec2;
using K = ScreenKit;

constexpr float kHeaderY = -0.085f;
constexpr float kWalletHeight = 0.1f;
// With these widths the coins' plus ends at x 0.03 (-0.185 + 0.175 + 0.04) and the gem begins at
// 0.07 (0.275 - 0.155 - 0.05). Widening a wallet by some amount uses up half of it from that gap
// of 0.04.
constexpr float kCoinWallet = 0.37f;
constexpr float kGemWallet = 0.35f;
// Far enough right that the gem clears the coins' plus button.
constexpr float kGemWalletX = 0.275f;
constexpr float kRound = 0.12f;

// Anchored and aligned at the right, so a longer amount grows to the left, away from the plus
// button.
TextStyle Counter(float width) {
    return {.size = 0.05f,
            .alignment = engine::TextAlignment::Right,
            .anchor = engine::TextAnchor::MiddleRight,
            .maxWidth = width,
            .digits = true};
}

// Returns the amount's label and passes the button out through `plus`. The label reads "0" until
// WriteWallets fills it.
engine::TextMesh& Wallet(engine::Transform& top, const std::string& name, Vec2 at, float width,
                         std::string_view atlas, std::string_view icon,
                         engine::Ref<engine::Button>& plus) {
    engine::SceneObject& wallet = K::Node(top, name + "Wallet", at);
    engine::Transform& w = wallet.transform();
    // The shift of 0.02 puts the pill's left edge at the icon's centre, so the icon straddles that
    // end.
    K::Picture(w, name + "Pill", "Common", "Pill", {0.02f, 0}, StoreKit::CardDepth,
               {width, kWalletHeight});
    K::Picture(w, name + "Icon", atlas, icon, {-width / 2 + 0.02f, 0}, StoreKit::FaceDepth,
               {0.1f, 0.1f});
    // The button gets the bare name, without a suffix, so Header's two are called "Coins" and
    // "Gems" after the prefix.
    plus = K::PictureButton(w, name, "Menu", "ButtonPlus", {width / 2 - 0.01f, 0},
                            StoreKit::FaceDepth, {0.08f, 0.082f});
    // For a width of 0.37 the amount ends at 0.12, short of the plus at 0.135, and may reach back
    // 0.18 to -0.06, clear of the icon's edge at -0.115.
    return K::Label(w, name + "Text", "0", Counter(width - 0.19f), {width / 2 - 0.065f, 0.002f},
                    StoreKit::TextDepth);
}

} // namespace

engine::SceneObject& StoreKit::Backdrop(engine::Transform& panel, const std::string& name) {
    engine::Sprite& sprite = K::Picture(panel, name, Atlas, "Backdrop", {0, 0}, BackdropDepth);
    sprite.object().AddComponent<CoverScreen>();
    sprite.object().AddComponent<engine::Blocker>().wholeScreen = true;
    return sprite.object();
}

// The prefix goes in front of each name below, which keeps the controls of two headers apart.
engine::SceneObject& StoreKit::Header(engine::Transform& panel, const std::string& title,
                                      HeaderParts& parts, const std::string& prefix) {
    engine::SceneObject& top = K::Anchored(panel, prefix + "Top", engine::AnchorEdge::Top);
    engine::Transform& t = top.transform();
    parts.Back = K::PictureButton(t, prefix + "BackButton", Atlas, "ButtonBack", {-0.47f, kHeaderY},
                                  FaceDepth, {kRound, kRound});
    parts.CoinsText = Wallet(t, prefix + "Coins", {-0.185f, kHeaderY}, kCoinWallet, "Common",
                             "Coin", parts.Coins);
    parts.GemsText = Wallet(t, prefix + "Gems", {kGemWalletX, kHeaderY}, kGemWallet, "Menu",
                            "IconGem", parts.Gems);
    // The ribbon's top edge lies at -0.15 (-0.235 + 0.085), just under the pills, which end at
    // -0.135, and the back button, which ends at -0.145.
    K::Picture(t, prefix + "TitleRibbon", "Popups", "RibbonViolet", {0, -0.235f}, CardDepth,
               {0.78f, 0.17f});
    parts.Title = K::Label(t, prefix + "MenuTitle", title, {.size = 0.062f, .maxWidth = 0.54f},
                           {0, -0.222f}, TextDepth);
    return top;
}

// The holder, not the anchored node, is returned: everything on the card hangs under it, so
// scaling it leaves the anchor alone.
engine::SceneObject& StoreKit::PopupCard(engine::Transform& panel, const std::string& title,
                                         engine::Vec2 size, engine::Ref<engine::Button>& close) {
    engine::SceneObject& middle = K::Anchored(panel, "Middle", engine::AnchorEdge::Center);
    engine::SceneObject& holder = K::Node(middle.transform(), "Holder");
    engine::Transform& h = holder.transform();
    K::Picture(h, "Card", "Popups", "PanelPopup", {0, 0}, CardDepth, size);
    // Centred on the card's top edge, so half of it stands above. A card 0.9 wide gets a ribbon of
    // 0.72; from 1.0 upwards it stays at 0.8.
    K::Picture(h, "TitleRibbon", "Popups", "RibbonPink", {0, size.y / 2}, FaceDepth,
               {std::min(0.8f, size.x * 0.8f), 0.17f});
    K::Label(h, "Title", title, {.size = 0.06f, .maxWidth = std::min(0.6f, size.x * 0.6f)},
             {0, size.y / 2 + 0.012f}, TextDepth);
    // Two steps above the title's depth, since the button can overlap the ribbon's end. It sticks
    // out of the card by 0.015 at the right and 0.025 at the top.
    close =
        K::PictureButton(h, "CloseButton", "Popups", "ButtonClose",
                         {size.x / 2 - 0.04f, size.y / 2 - 0.03f}, TextDepth + 2, {0.11f, 0.11f});
    return holder;
}

engine::ScrollArea& StoreKit::List(engine::Transform& parent, const std::string& name,
                                   engine::Vec2 at, engine::Vec2 size, engine::ScrollAxis axis) {
    engine::SceneObject& list = K::Node(parent, name, at);
    // Rows belong under this child, which the area scrolls, and not under the list node itself.
    engine::SceneObject& content = K::Node(list.transform(), name + "Content");
    engine::ScrollArea& area = list.AddComponent<engine::ScrollArea>();
    area.axis = axis;
    // Above the backdrop, which blocks the screens behind: a drag that starts between the rows'
    // buttons scrolls the list too.
    area.depth = CardDepth;
    area.size = size;
    area.content = content.transform();
    return area;
}

// The label's measures follow from the button's: a size of 0.5 by 0.12 gives text of 0.048, at
// most 0.42 wide. The width must exceed 0.08 to leave the label any room.
engine::Button& StoreKit::WideButton(engine::Transform& parent, const std::string& controlName,
                                     std::string_view frame, const std::string& label,
                                     engine::Vec2 at, engine::Vec2 size, std::string_view atlas) {
    engine::Button& button =
        K::PictureButton(parent, controlName, atlas, frame, at, FaceDepth, size);
    K::Label(button.transform(), controlName + "Label", label,
             {.size = size.y * 0.4f, .maxWidth = size.x - 0.08f}, {0, size.y * 0.06f}, TextDepth);
    return button;
}

// Compares the object's own flag first, so repeating a state costs no SetActive call.
void StoreKit::SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.Get(); o && o->ActiveSelf() != active) {
        o->SetActive(active);
    }
}

void StoreKit::SetActive(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.Get(); b && b->object().ActiveSelf() != active) {
        b->object().SetActive(active);
    }
}

void StoreKit::SetActive(const engine::Ref<engine::Sprite>& sprite, bool active) {
    if (engine::Sprite* s = sprite.Get(); s && s->object().ActiveSelf() != active) {
        s->object().SetActive(active);
    }
}

// An unchanged text is not set again, so this can be called repeatedly with the same value.
void StoreKit::SetText(const engine::Ref<engine::TextMesh>& text, const std::string& value) {
    if (engine::TextMesh* t = text.Get(); t && t->Text() != value) {
        t->SetText(value);
    }
}

// Replaces the scale instead of multiplying it, so repeated calls do not add up and 1 restores the
// normal size.
void StoreKit::SetScale(const engine::Ref<engine::TextMesh>& text, float scale) {
    if (engine::TextMesh* t = text.Get()) {
        t->transform().SetLocalScale(engine::Vec3(scale));
    }
}

// Shows the balances as they are at this call; it must be called again after they change.
void StoreKit::WriteWallets(const HeaderParts& parts) {
    SetText(parts.CoinsText, NumberFormat::N0(GameData::CoinsToSpend()));
    SetText(parts.GemsText, NumberFormat::N0(GameData::GemsToSpend));
}
