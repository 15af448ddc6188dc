/*
 * Builds the object tree of the rider and board selection screen in code and stores references to
 * its parts in the MenuCharacterSelect component. Build creates that component first, because the
 * helpers for tabs, stage, equip panel, bars and hidden parts all write into it. Positions come
 * largely from the constants at the top, so a change there moves a whole group together. Both bars
 * make their cards through one Card function and split ids into sold and event entries at the same
 * threshold. Several parts share one spot, and this code sets only their starting state.
 */
#include "screens/MenuCharacterSelectLayout.h"

#include "progression/CharacterData.h"
#include "progression/HoverboardData.h"
#include "screens/MenuCharacterSelect.h"
#include "screens/ModelStage.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using engine::Vec3;
using K = ScreenKit;
using S = StoreKit;
using M = MenuCharacterSelect;

constexpr int32_t kCharacters = 11;
constexpr int32_t kBoards = 16;
// Riders and boards share this threshold: lower ids are for sale and sit where their data puts
// them, while ids from here on are event prizes.
constexpr int32_t kFirstEvent = M::FirstEventEntry;
constexpr Vec2 kCardSize{0.205f, 0.25f};
constexpr Vec2 kBarSize{0.86f, 0.28f};
// Above the banner advert.
constexpr float kBarY = 0.38f;
constexpr Vec3 kModelPlace{0, -1300, 0};
constexpr float kModelHeight = 1.45f;
constexpr Vec2 kStageWindow{0.9f, 0.66f};
constexpr float kStageY = -0.74f;
constexpr Vec2 kEquipSize{0.52f, 0.135f};
constexpr float kEquipY = -1.28f;

engine::Sprite& Tick(engine::Transform& card, const std::string& name, std::string_view frame,
                     int depth) {
    return K::Picture(card, name, S::Atlas, frame, {0.075f, 0.095f}, depth, {0.06f, 0.06f});
}

struct CardParts {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Sprite> portrait, green, grey;
    engine::Ref<engine::SceneObject> card;
};

// Hangs the pieces on the button's own transform, so their offsets are measured from the card's
// centre and they move with it. An event card differs only in its frame and an extra mark in the
// corner opposite the ticks.
CardParts Card(engine::Transform& bar, const std::string& name, const std::string& portrait,
               const std::string& label, float x, bool event) {
    CardParts parts;
    engine::Button& button = K::PictureButton(
        bar, name, S::Atlas, event ? "CardEvent" : "CardFrame", {x, 0}, S::CardDepth, kCardSize);
    engine::Transform& c = button.transform();
    parts.portrait = K::Picture(c, name + "Portrait", "Portraits", portrait, {0, 0.02f},
                                S::FaceDepth, {0.19f, 0.19f});
    K::Label(c, name + "Name", label, {.size = 0.03f, .maxWidth = 0.19f}, {0, -0.09f},
             S::TextDepth);
    // The two ticks overlap exactly, so they get different depths to fix which one covers the
    // other.
    parts.grey = Tick(c, name + "GreyTick", "TickGrey", S::TextDepth + 1);
    parts.green = Tick(c, name + "GreenTick", "TickGreen", S::TextDepth + 2);
    if (event) {
        K::Picture(c, name + "EventMark", S::Atlas, "IconEvents", {-0.072f, 0.092f},
                   S::TextDepth + 1, {0.055f, 0.055f});
    }
    parts.button = button;
    parts.card = button.object();
    return parts;
}

// Gives the centre of a slot, counted from the bar's left edge at -0.43; the extra half step keeps
// the first card from straddling that edge. With a step of 0.2, slot 0 is at -0.33 and slot 2 at
// 0.07.
float SlotX(int32_t slot) {
    return -kBarSize.x / 2 + M::BarStep * (static_cast<float>(slot) + 0.5f);
}

void CharacterBar(engine::Transform& bottom, M& screen) {
    engine::ScrollArea& area =
        S::List(bottom, "CharacterScroll", {0, kBarY}, kBarSize, engine::ScrollAxis::Horizontal);
    area.contentLength = M::BarStandardLength;
    screen.CharacterScroll = area.object();
    screen.ScrollAreaCharacter = area;
    // Sized once before the loop so that entries can be filled by index; the index is the rider
    // id, whatever place the card has on the bar.
    screen.CharacterDataArray.resize(kCharacters);
    for (int32_t id = 0; id < kCharacters; ++id) {
        const CharacterData* data = CharacterData::GetDataForID(id);
        const bool event = id >= kFirstEvent;
        // An event rider takes its id as slot, a sold one its PosOnBar. A rider with id 3 and
        // PosOnBar 0 is drawn first but still fills entry 3. Two sold riders with the same
        // PosOnBar would cover each other.
        CardParts parts =
            Card(*area.content, fmt::format("CharacterDataArray[{}].CharacterButton", id),
                 fmt::format("Character{}", id), data ? data->Name : "",
                 SlotX(event ? id : data->PosOnBar), event);
        M::CharacterSelectCharacterData& entry = screen.CharacterDataArray[static_cast<size_t>(id)];
        entry.CharacterId = static_cast<BMXCharacterBikeIds::Characters>(id);
        entry.CharacterButton = parts.button;
        entry.CharacterSprite = parts.portrait;
        entry.GreenTick = parts.green;
        entry.GreyTick = parts.grey;
        // Event riders are won in events, not sold.
        entry.isPurchasable = !event;
        if (event) {
            screen.eventCharCards.push_back(parts.card);
        }
    }
}

// Lays the boards out in the same rectangle as the riders, so the two lists would overlap if both
// were active.
void BoardBar(engine::Transform& bottom, M& screen) {
    engine::ScrollArea& area =
        S::List(bottom, "BikeScroll", {0, kBarY}, kBarSize, engine::ScrollAxis::Horizontal);
    area.contentLength = M::BarStandardLength;
    screen.BikeScroll = area.object();
    screen.ScrollAreaBike = area;
    screen.BikeDataArray.resize(kBoards);
    for (int32_t id = 0; id < kBoards; ++id) {
        const HoverboardData* data = HoverboardData::GetDataForID(id);
        const bool event = id >= kFirstEvent;
        CardParts parts = Card(*area.content, fmt::format("BikeDataArray[{}].BikeButton", id),
                               fmt::format("Board{}", id), data ? data->Name : "",
                               SlotX(event ? id : data->PosOnBar), event);
        M::CharacterSelectBikeData& entry = screen.BikeDataArray[static_cast<size_t>(id)];
        entry.BikeId = static_cast<BMXCharacterBikeIds::Bikes>(id);
        entry.BikeButton = parts.button;
        entry.BikeSprite = parts.portrait;
        entry.GreenTick = parts.green;
        entry.GreyTick = parts.grey;
        entry.isPurchasable = !event;
        if (event) {
            screen.eventBoardCards.push_back(parts.card);
        }
    }
    // Switching off the scroll object hides its cards in one call and leaves the riders' list in
    // view after building.
    area.object().SetActive(false);
}

void Bars(engine::Transform& panel, M& screen) {
    engine::SceneObject& bottom = K::Anchored(panel, "Bottom", engine::AnchorEdge::Bottom);
    engine::Transform& b = bottom.transform();
    K::Picture(b, "BarBacking", S::Atlas, "PanelDark", {0, kBarY}, S::CardDepth - 2,
               {S::ContentWidth + 0.04f, kBarSize.y + 0.04f});
    CharacterBar(b, screen);
    BoardBar(b, screen);
    // One pair of arrows serves both lists. Their inner edges are 0.455 from the middle, just
    // outside the bar's half width of 0.43, so they cover no part of it.
    screen.ScrollLeft = K::PictureButton(b, "ScrollLeft", S::Atlas, "ArrowLeft", {-0.5f, kBarY},
                                         S::FaceDepth + 5, {0.09f, 0.09f});
    screen.ScrollRight = K::PictureButton(b, "ScrollRight", S::Atlas, "ArrowRight", {0.5f, kBarY},
                                          S::FaceDepth + 5, {0.09f, 0.09f});
}

void Tabs(engine::Transform& top, M& screen) {
    screen.Characters =
        S::WideButton(top, "Characters", "ButtonBlue", "RIDERS", {-0.2f, -0.385f}, {0.36f, 0.11f});
    screen.Bikes =
        S::WideButton(top, "Bikes", "ButtonOrange", "BOARDS", {0.2f, -0.385f}, {0.36f, 0.11f});
}

void Stage(engine::Transform& middle, M& screen) {
    K::Picture(middle, "StageGlow", "Results", "HighScoreBurst", {0, kStageY + 0.04f},
               S::CardDepth - 1, {0.85f, 0.85f});
    K::Picture(middle, "Pedestal", "Results", "Stage", {0, kStageY - 0.27f}, S::CardDepth,
               {0.52f, 0.17f});
    engine::SceneObject& window = K::Node(middle, "StageWindow", {0, kStageY});
    screen.CharacterBikeHolder = ModelStage::Build("SelectStage", window.transform(), kStageWindow,
                                                   kModelPlace, kModelHeight)
                                     .Holder;
    screen.SelectedName = K::Label(middle, "SelectedName", "", {.size = 0.07f, .maxWidth = 0.8f},
                                   {0, kStageY - 0.39f}, S::TextDepth);
    // The loop follows the size of Outfits and writes the padlocks with the same index, so both
    // containers must already have room for every outfit.
    for (size_t i = 0; i < screen.Outfits.size(); ++i) {
        // The row runs downwards: -0.58, -0.72, -0.86 and so on. Buttons 0.11 high on a step of
        // 0.14 leave 0.03 between neighbours.
        const float y = kStageY + 0.16f - 0.14f * static_cast<float>(i);
        engine::Button& button =
            K::PictureButton(middle, fmt::format("Outfits[{}]", i), S::Atlas, "OutfitOff",
                             {0.44f, y}, S::FaceDepth, {0.11f, 0.11f});
        engine::Sprite& on =
            K::Picture(button.transform(), fmt::format("Outfits[{}]On", i), S::Atlas, "OutfitOn",
                       {0, 0}, S::FaceDepth + 1, {0.11f, 0.11f});
        K::Label(button.transform(), fmt::format("Outfits[{}]Label", i), std::to_string(i + 1),
                 {.size = 0.05f}, {0, 0.008f}, S::TextDepth);
        // The toggle sits on the same object as the button, and all outfits join the same group.
        // Its onGraphic is the picture lying exactly over the button's "off" frame.
        engine::Toggle& toggle = button.object().AddComponent<engine::Toggle>();
        toggle.group = 1;
        toggle.onGraphic = on.object();
        screen.Outfits[i] = toggle;
        screen.OutfitsPadlocks[i] =
            K::Picture(button.transform(), fmt::format("Outfits[{}]Lock", i), S::Atlas, "IconLock",
                       {0.04f, -0.04f}, S::TextDepth + 1, {0.05f, 0.05f})
                .object();
        button.object().SetActive(false);
    }
    // The first outfit is every rider's own: never locked.
    screen.OutfitsPadlocks[0]->SetActive(false);
}

void EquipPanel(engine::Transform& middle, M& screen) {
    // The button carries three alternative faces: equip, equipped and buy. They overlap, and each
    // has its own node, so a whole face can be swapped with one SetActive call.
    engine::Button& equip = K::PictureButton(middle, "EquipButton", "Common", "ButtonGreen",
                                             {0, kEquipY}, S::FaceDepth, kEquipSize);
    screen.EquipButton = equip;
    engine::Transform& e = equip.transform();
    engine::SceneObject& label = K::Node(e, "EquipObject");
    screen.EquipObject = label;
    screen.EquipText =
        K::Label(label.transform(), "EquipText", "Equip",
                 {.size = 0.06f, .maxWidth = 0.46f, .maxLines = 2}, {0, 0.01f}, S::TextDepth);
    // Both names refer to the same label, so text set through either one shows up in the other.
    // PriceOrEquipped2 is paired the same way below.
    screen.EquipText2 = screen.EquipText;
    engine::SceneObject& equipped = K::Node(e, "EquippedObject");
    screen.EquippedObject = equipped;
    K::Picture(equipped.transform(), "EquippedTick", S::Atlas, "TickGreen", {-0.17f, 0.008f},
               S::TextDepth, {0.07f, 0.07f});
    K::Label(equipped.transform(), "EquippedLabel", "EQUIPPED", {.size = 0.055f, .maxWidth = 0.32f},
             {0.04f, 0.01f}, S::TextDepth);
    engine::SceneObject& buy = K::Node(e, "BuyObject");
    screen.BuyObject = buy;
    screen.PriceCoin = K::Picture(buy.transform(), "PriceCoin", "Common", "Coin", {-0.19f, 0.008f},
                                  S::TextDepth, {0.075f, 0.075f});
    screen.PriceGem = K::Picture(buy.transform(), "PriceGem", "Menu", "IconGem", {-0.19f, 0.008f},
                                 S::TextDepth, {0.075f, 0.075f});
    screen.PriceOrEquipped =
        K::Label(buy.transform(), "PriceOrEquipped", "0",
                 {.size = 0.06f, .maxWidth = 0.34f, .digits = true}, {0.035f, 0.01f}, S::TextDepth);
    screen.PriceOrEquipped2 = screen.PriceOrEquipped;
    // Takes the same place and size as the equip button; since it starts inactive, the equip
    // button is the one in view until the two are swapped.
    engine::Button& event = K::PictureButton(middle, "unlockFromEvent", S::Atlas, "ButtonEvent",
                                             {0, kEquipY}, S::FaceDepth, kEquipSize);
    screen.unlockFromEvent = event;
    screen.eventIcon = K::Picture(event.transform(), "eventIcon", S::Atlas, "EventIcon72",
                                  {-0.19f, 0.008f}, S::TextDepth, {0.08f, 0.08f});
    K::Label(event.transform(), "EventLabel", "WIN IN EVENT", {.size = 0.048f, .maxWidth = 0.34f},
             {0.04f, 0.01f}, S::TextDepth);
    event.object().SetActive(false);
}

// Nothing shows these: built, kept out of sight.
void Hidden(engine::Transform& panel, M& screen) {
    // Everything below hangs on one node that is switched off at the end, so a single call hides
    // it all while the screen's references still point to real objects.
    engine::SceneObject& hidden = K::Node(panel, "Hidden");
    screen.FacebookButton = K::PictureButton(hidden.transform(), "FacebookButton", "Common",
                                             "ButtonRoundBlue", {0, 0}, S::FaceDepth, {0.1f, 0.1f});
    for (const char* name : {"BubblesTokenSprite", "BubblesBikeTokenSprite", "EricaTokenSprite",
                             "EricaBikeTokenSprite", "CoreyTokenSprite", "CoreyBikeTokenSprite",
                             "MysteryCardIconSprite"}) {
        screen.TokenAndPrizeIcons.emplace_back(K::Node(hidden.transform(), name));
    }
    hidden.SetActive(false);
}

} // namespace

// The returned reference is to a component owned by its scene object, so it is valid only as long
// as that object lives.
MenuCharacterSelect& MenuCharacterSelectLayout::Build() {
    engine::SceneObject& object = K::ScreenObject("MenuCharacterSelect");
    M& screen = object.AddComponent<M>();
    engine::SceneObject& panel = K::Panel(object);
    screen.Panel = panel;
    engine::Transform& p = panel.transform();
    S::Backdrop(p, "SelectBackdrop");
    // Header fills this struct through its last argument, so the fields can be copied to the
    // screen only after that call.
    StoreKit::HeaderParts header;
    engine::SceneObject& top = S::Header(p, "Select your character", header);
    screen.BackButton = header.Back;
    screen.Coins = header.Coins;
    screen.Gems = header.Gems;
    screen.CoinsText = header.CoinsText;
    screen.GemsText = header.GemsText;
    screen.MenuTitle = header.Title;
    Tabs(top.transform(), screen);
    engine::SceneObject& middle = K::Middle(p, "Middle");
    Stage(middle.transform(), screen);
    EquipPanel(middle.transform(), screen);
    Bars(p, screen);
    Hidden(p, screen);
    return screen;
}
