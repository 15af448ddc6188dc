/*
 * Builds the card screen and the free-card offer, and hands each component the references its code
 * works with. A card is nested: a holder gives its place, the card object inside takes the
 * scaling, and back, face and button belong to that object. Depth constants order the layers, with
 * higher values in front, and the offer adds kPopup to its own. Parts that must not be seen at
 * first are switched off here or by the card screen's Show.
 */
#include "screens/MenuMysteryCardLayout.h"

#include "screens/MenuMysteryCard.h"
#include "screens/MenuMysteryCardPopup.h"
#include "screens/ScreenKit.h"

#include <fmt/format.h>

namespace {

using engine::Vec2;
using K = ScreenKit;
using Card = MenuMysteryCard::MysteryCard;

// Within the card screen the order is starburst 5, card 10, face 20, text 30. The offer's lowest
// part is at 100 + 10 = 110, over the card screen's highest at 30.
constexpr int kBack = 5;
// The offer lies over the visible screen: above all of its parts.
constexpr int kPopup = 100;
constexpr int kCard = 10;
constexpr int kFace = 20;
constexpr int kText = 30;
constexpr Vec2 kCardSize{0.33f, 0.47f};
constexpr float kCardsY = -0.95f;
// Cards 0.33 wide at this step leave 0.035 between neighbours and span 1.06 in all.
constexpr float kCardStep = 0.365f;
constexpr Vec2 kPrizeAt{0, 0.045f};
constexpr Vec2 kPrizeSize{0.22f, 0.22f};

// A pointer to member names the field to fill, so the one table serves all three cards.
struct PrizePicture {
    engine::Ref<engine::SceneObject> Card::* field;
    const char* atlas;
    const char* frame;
};

// The size must match the rows: a missing row would be a null member pointer, which BuildFace
// would go on to use.
constexpr std::array<PrizePicture, 14> kPictures{{
    {&Card::CoinsSprite1, "Rewards", "PrizeCoins1"},
    {&Card::CoinsSprite2, "Rewards", "PrizeCoins2"},
    {&Card::CoinsSprite3, "Rewards", "PrizeCoins3"},
    {&Card::CoinsSprite4, "Rewards", "PrizeCoins4"},
    {&Card::HelmetSprite, "Rewards", "RewardHelmet"},
    {&Card::BonusBlastSprite, "Rewards", "RewardDeathRocket"},
    {&Card::HelicopterSprite, "Rewards", "RewardSuperBoost"},
    {&Card::GemsSprite, "Rewards", "RewardGem"},
    {&Card::BubblesSprite, "Rewards", "TokenBubbles"},
    {&Card::EricaSprite, "Rewards", "TokenErica"},
    {&Card::CoreySprite, "Rewards", "TokenCorey"},
    {&Card::BubblesBikeSprite, "Rewards", "TokenBubblesBike"},
    {&Card::EricaBikeSprite, "Rewards", "TokenEricaBike"},
    {&Card::CoreyBikeSprite, "Rewards", "TokenCoreyBike"},
}};

void BuildFace(engine::Transform& card, Card& parts, int k) {
    engine::SceneObject& face = K::Node(card, fmt::format("Card{}Face", k));
    parts.Face = face;
    engine::Transform& f = face.transform();
    K::Picture(f, fmt::format("Card{}FaceCard", k), "Rewards", "CardFace", {0, 0}, kCard,
               kCardSize);
    for (const PrizePicture& picture : kPictures) {
        engine::Sprite& sprite =
            K::Picture(f, fmt::format("Card{}{}", k, picture.frame), picture.atlas, picture.frame,
                       kPrizeAt, kFace, kPrizeSize);
        // The fourteen pictures share one spot and start inactive, ready for the prize's picture
        // to be switched on.
        sprite.object().SetActive(false);
        parts.*picture.field = sprite.object();
    }
    parts.amount = K::Label(f, fmt::format("Card{}Amount", k), "",
                            {.size = 0.07f, .color = K::Gold, .maxWidth = 0.3f, .digits = true},
                            {0, -0.15f}, kText);
    face.SetActive(false);
}

void BuildCard(engine::Transform& holder, MenuMysteryCard& menu, int k) {
    // Slots 0, 1 and 2 land at x -0.365, 0 and 0.365.
    const float x = kCardStep * static_cast<float>(k - 1);
    engine::SceneObject& place = K::Node(holder, fmt::format("Card{}Holder", k), {x, kCardsY});
    menu.CardHolders[static_cast<size_t>(k)] = place;
    Card& parts = menu.Cards[static_cast<size_t>(k)];
    // Place and card are separate objects so that the slide to the centre and the scaling of the
    // turn can run together.
    engine::SceneObject& card = K::Node(place.transform(), fmt::format("Card{}", k));
    parts.Card = card;
    // The back has the same depth as the face's card picture, so one of the two must be inactive;
    // BuildFace ends by hiding the face.
    engine::Sprite& back = K::Picture(card.transform(), fmt::format("Card{}Back", k), "Rewards",
                                      "CardBack", {0, 0}, kCard, kCardSize);
    parts.Back = back.object();
    BuildFace(card.transform(), parts, k);
    // Made on the card object, so it is out of reach until the card is dealt and active.
    engine::Button& button = K::MakeButton(card, fmt::format("CardButton{}", k), kCardSize);
    (k == 0 ? menu.CardButton0 : k == 1 ? menu.CardButton1 : menu.CardButton2) = button;
}

} // namespace

MenuMysteryCard& MenuMysteryCardLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuMysteryCard");
    MenuMysteryCard& menu = screen.AddComponent<MenuMysteryCard>();
    engine::SceneObject& panel = K::Panel(screen);
    menu.Panel = panel;
    menu.RequiresShadowBackground = true;
    engine::SceneObject& holder = K::Middle(panel.transform(), "Holder");
    menu.Holder = holder;
    engine::Transform& h = holder.transform();
    menu.Starburst =
        K::Picture(h, "Starburst", "Rewards", "Starburst", {0, kCardsY}, kBack, {1.5f, 1.5f})
            .object();
    K::Picture(h, "CaptionRibbon", "Popups", "RibbonViolet", {0, -0.42f}, kFace, {0.9f, 0.17f});
    // Both captions take the same place on the ribbon; Show and TurnCard keep one of them on.
    menu.ChooseACard = K::Label(h, "ChooseACard", "CHOOSE A CARD!",
                                {.size = 0.066f, .maxWidth = 0.7f}, {0, -0.41f}, kText)
                           .object();
    menu.YouWon = K::Label(h, "YouWon", "YOU WON!",
                           {.size = 0.07f, .color = K::Gold, .maxWidth = 0.7f}, {0, -0.41f}, kText)
                      .object();
    for (int k = 0; k < 3; ++k) {
        BuildCard(h, menu, k);
    }
    // Equal to the middle holder's place, which lets TurnCard skip the slide for card 1.
    menu.CenterCardPosition = engine::Vec3(0, kCardsY, 0);
    // The same line in another colour, 0.004 to the right, 0.008 lower and one layer behind, acts
    // as a shadow.
    menu.PrizeTextBack =
        K::Label(h, "PrizeTextBack", "", {.size = 0.068f, .color = K::Ink, .maxWidth = 0.9f},
                 {0.004f, -1.33f}, kText - 1);
    menu.PrizeText =
        K::Label(h, "PrizeText", "", {.size = 0.068f, .color = K::Gold, .maxWidth = 0.9f},
                 {0, -1.322f}, kText);
    engine::SceneObject& bottom =
        K::Anchored(panel.transform(), "Bottom", engine::AnchorEdge::Bottom);
    engine::Button& tap = K::PictureButton(bottom.transform(), "TapToContinue", "Common",
                                           "ButtonGreen", {0, 0.2f}, kFace, {0.6f, 0.16f});
    K::Label(tap.transform(), "TapToContinueLabel", "CONTINUE", {.size = 0.07f, .maxWidth = 0.5f},
             {0, 0.01f}, kText);
    menu.TapToContinue = tap;
    tap.object().SetActive(false);
    return menu;
}

MenuMysteryCardPopup& MenuMysteryCardLayout::BuildPopup() {
    engine::SceneObject& screen = K::ScreenObject("MenuMysteryCardPopup");
    MenuMysteryCardPopup& popup = screen.AddComponent<MenuMysteryCardPopup>();
    engine::SceneObject& panel = K::Panel(screen);
    popup.Panel = panel;
    popup.RequiresShadowBackground = true;
    engine::SceneObject& holder =
        K::Anchored(panel.transform(), "Holder", engine::AnchorEdge::Center);
    popup.Holder = holder;
    // Recorded at the built scale, before closing can shrink the holder to zero; Grow needs it on
    // the next opening.
    popup.startScale = holder.transform().LocalScale();
    engine::Transform& h = holder.transform();
    K::Picture(h, "Card", "Popups", "PanelPopup", {0, 0}, kPopup + kCard, {0.92f, 0.96f});
    K::Picture(h, "Ribbon", "Popups", "RibbonPink", {0, 0.44f}, kPopup + kFace, {0.8f, 0.16f});
    K::Label(h, "Title", "FREE CARD!", {.size = 0.066f, .maxWidth = 0.6f}, {0, 0.45f},
             kPopup + kText);
    // One layer above the panel and below the card picture: 111 between 110 and 120.
    K::Picture(h, "Burst", "Rewards", "Starburst", {0, 0.1f}, kPopup + kCard + 1, {0.6f, 0.6f});
    K::Picture(h, "CardPicture", "Rewards", "CardBack", {0, 0.1f}, kPopup + kFace, {0.24f, 0.34f});
    K::Label(h, "Offer", "Watch a video for a free mystery card!",
             {.size = 0.042f, .maxWidth = 0.74f, .maxLines = 2}, {0, -0.18f}, kPopup + kText);
    engine::Button& buy = K::PictureButton(h, "BuyNow", "Common", "ButtonGreen", {0, -0.36f},
                                           kPopup + kFace, {0.5f, 0.15f});
    K::Picture(buy.transform(), "BuyIcon", "Popups", "IconVideo", {-0.15f, 0.005f},
               kPopup + kFace + 2, {0.08f, 0.08f});
    K::Label(buy.transform(), "BuyLabel", "WATCH", {.size = 0.06f, .maxWidth = 0.28f},
             {0.04f, 0.01f}, kPopup + kText);
    popup.BuyNow = buy;
    // The button overlaps the ribbon's right end, so it sits three layers higher.
    popup.Close = K::PictureButton(h, "Close", "Popups", "ButtonClose", {0.42f, 0.44f},
                                   kPopup + kFace + 3, {0.11f, 0.11f});
    return popup;
}
