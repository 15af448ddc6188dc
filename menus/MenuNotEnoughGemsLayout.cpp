/*
 * Assembles the gem popup as a tree of scene objects and hands its working parts to the
 * MenuNotEnoughGems component. Build makes the panel, dim and card, BuildCard fills the card, and
 * BuildPack with BuildPrice adds one row for each entry of kPacks. The rows are built in index
 * order, so InAppItems, the buy buttons and kPacks line up by position.
 */
#include "menus/MenuNotEnoughGemsLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/GemPackOffer.h"
#include "menus/MenuLayoutKit.h"
#include "menus/MenuNotEnoughGems.h"
#include "menus/NMenuManager.h"

#include <array>
#include <fmt/format.h>

namespace {

using engine::Vec2;
using Kit = MenuLayoutKit;

// Draw order from back to front, with room between the steps to stack parts of one group; the
// front price label at kText + 1 covers the back one.
constexpr int kDim = 300;
constexpr int kCard = 310;
constexpr int kPart = 320;
constexpr int kText = 330;

// The amount and price texts are written apart from gems and coins, so a change to one needs the
// same change to the other: "5,000" goes with 5000.
struct Pack {
    const char* icon;
    const char* amount;
    const char* price;
    int32_t gems;
    int32_t coins;
};

constexpr std::array<Pack, 3> kPacks{{
    {"GemPackSmall", "1", "FREE", 1, 0},
    {"GemPackMedium", "5", "5,000", 5, 5000},
    {"GemPackLarge", "12", "10,000", 12, 10000},
}};

engine::Button& BuildPrice(MenuNotEnoughGems::InAppItem& item, engine::Transform& row,
                           const Pack& pack, int index) {
    const std::string name = fmt::format("ButtonBuy{}", index + 1);
    engine::Button& button =
        Kit::PictureButton(row, name, "Common", "ButtonGreen", {104, 0}, kPart + 1, {150, 72});
    engine::Transform& t = button.transform();
    // A coin price of 0 marks the pack as free and swaps the coin for the video icon.
    const bool free = pack.coins == 0;
    Kit::Picture(t, "Icon", free ? "Popups" : "Common", free ? "IconVideo" : "Coin", {-46, -3},
                 kPart + 2)
        .transform()
        .SetLocalScale(engine::Vec3(free ? 0.8f : 0.6f));
    LabelStyle back{.size = 24, .color = Kit::Ink, .digits = true, .maxWidth = 84};
    // The price is drawn twice, Ink at the back and outlined 3 units off in front, so both labels
    // need the same text.
    item.PriceTextBack = Kit::Label(t, "PriceTextBack", pack.price, back, {14, 0}, kText);
    LabelStyle front{.size = 24, .outlined = false, .digits = true, .maxWidth = 84};
    item.PriceTextFront = Kit::Label(t, "PriceTextFront", pack.price, front, {14, -3}, kText + 1);
    item.PriceTextFront->SetOutline(Kit::Ink, Kit::OutlineEm);
    GemPackOffer& offer = button.object().AddComponent<GemPackOffer>();
    offer.gems = pack.gems;
    offer.coinPrice = pack.coins;
    return button;
}

engine::Button& BuildPack(MenuNotEnoughGems& screen, engine::Transform& card, int index) {
    const Pack& pack = kPacks[static_cast<size_t>(index)];
    // Rows stand 124 apart at -70, 54 and 178; with cards 108 high that leaves 16 between them.
    engine::SceneObject& row =
        Kit::Node(card, fmt::format("InAppItems[{}]", index), {0, -70 + 124.0f * index});
    engine::Transform& t = row.transform();
    Kit::Picture(t, "Card", "Popups", "PanelCard", {0, 0}, kPart, {380, 108});
    Kit::Picture(t, "Pack", "Popups", pack.icon, {-132, 0}, kPart + 1);
    LabelStyle amount{
        .size = 34, .anchor = engine::TextAnchor::MiddleLeft, .digits = true, .maxWidth = 80};
    Kit::Label(t, "Amount", pack.amount, amount, {-86, -3}, kText);
    MenuNotEnoughGems::InAppItem item;
    item.inAppArrayPos = index;
    LabelStyle description{.size = 16, .color = Kit::Muted, .outlined = false, .maxWidth = 90};
    item.DescriptionText = Kit::Label(t, "DescriptionText", "", description, {-60, 34}, kText);
    engine::Button& button = BuildPrice(item, t, pack, index);
    // Stored last because the list takes a copy: the price and description labels have to be in
    // the item by then.
    screen.InAppItems.push_back(item);
    return button;
}

void BuildCard(MenuNotEnoughGems& screen, engine::Transform& card) {
    Kit::Picture(card, "Card", "Popups", "PanelPopup", {0, 0}, kCard, {440, 560});
    Kit::Picture(card, "Ribbon", "Popups", "RibbonGold", {0, -276}, kCard + 1, {330, 76});
    Kit::Label(card, "Title", "NEED GEMS", {.size = 34, .maxWidth = 240}, {0, -280}, kText);
    screen.ButtonClose =
        Kit::PictureButton(card, "ButtonClose", "Popups", "ButtonClose", {196, -250}, kCard + 2);
    screen.ButtonClose->object().GetComponent<ButtonSoundController>()->ButtonType =
        ButtonSoundController::BUTTON_TYPE::BACK_BUTTON;
    LabelStyle need{.size = 26, .color = Kit::Ink, .outlined = false, .maxWidth = 380};
    screen.NeedMore = Kit::Label(card, "NeedMore", "", need, {0, -180}, kText);
    screen.ButtonBuy1 = BuildPack(screen, card, 0);
    screen.ButtonBuy2 = BuildPack(screen, card, 1);
    screen.ButtonBuy3 = BuildPack(screen, card, 2);
}

} // namespace

void MenuNotEnoughGemsLayout::Build(NMenuManager& manager) {
    engine::SceneObject& object = Kit::ScreenObject("MenuNotEnoughGems");
    MenuNotEnoughGems& screen = object.AddComponent<MenuNotEnoughGems>();
    screen.RequiresShadowBackground = true;
    engine::SceneObject& panel = Kit::Panel(object);
    screen.Panel = panel;
    Kit::Dim(panel.transform(), "Dim", kDim);
    engine::SceneObject& middle =
        Kit::Anchored(panel.transform(), "Middle", engine::AnchorEdge::Center);
    engine::SceneObject& card = Kit::Node(middle.transform(), "ScaleParent", {0, -10});
    // PopIn scales this node, so the card and its rows grow while the dim, a child of the panel,
    // keeps its size.
    screen.ScaleParent = card;
    BuildCard(screen, card.transform());
    manager.MenuNotEnoughGems = screen;
}
