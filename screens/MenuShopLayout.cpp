/*
 * Assembles the shop screen in code and hands its parts to a MenuShop component. Build creates
 * that component first, then passes it to BuildList, BuildInApps and BuildFoot, which store in it
 * references to the objects they make. Two item tables drive the list: an entry's index is also
 * its row's index in ConsumableItems or PowerupItems, and its type becomes the row's itemType.
 * Prices, stock and levels start as placeholder text, which the row methods in MenuShopRows.cpp
 * overwrite.
 */
#include "screens/MenuShopLayout.h"

#include "screens/ListFit.h"
#include "screens/MenuShop.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"

#include <array>
#include <fmt/format.h>

namespace {

using engine::Vec2;
using ItemType = MenuShop::ItemType;
using K = ScreenKit;
using S = StoreKit;

// Offset of the list's top edge from the header's node. BuildList sets the pivot to the top edge,
// so a change of height moves the bottom edge and leaves this one in place.
constexpr float kListTop = -0.35f;
constexpr float kListHeight = 1.26f;
// Room below the list for the free-card button over the banner advert.
constexpr float kListFoot = 0.39f;
// Cards 0.19 high on a step of 0.205 leave a gap of 0.015 between neighbours; a taller card needs
// a larger step.
constexpr float kRowHeight = 0.19f;
constexpr float kRowStep = 0.205f;
constexpr float kHeadingStep = 0.085f;
constexpr float kRowWidth = S::ContentWidth;
constexpr Vec2 kBuySize{0.28f, 0.115f};
// Centre of the buy button. At 0.28 wide it spans 0.215 to 0.495, so row text must end before
// 0.215: a name starting at kTextX with its limit of 0.47 ends at 0.16.
constexpr float kBuyX = 0.355f;
// Left edge of a row's text, 0.03 clear of the tile, which is centred at -0.415 and 0.15 wide and
// so ends at -0.34.
constexpr float kTextX = -0.31f;
constexpr float kPipStep = 0.043f;
// Above the banner advert.
constexpr float kFootY = 0.28f;
constexpr Vec2 kFreeSize{0.56f, 0.13f};
constexpr float kFreeVideoX = 0.215f;
// Middle of the gap between the card icon, which ends at -0.145, and the video icon, which starts
// at 0.185. A label 0.30 wide there spans -0.13 to 0.17 and keeps 0.015 free on both sides.
constexpr float kFreeLabelX = 0.02f;
constexpr float kFreeLabelWidth = 0.30f;

struct Item {
    // Copied to the row's itemType, which later selects the price, the stock or level, and the
    // branch taken in PurchaseItem.
    ItemType type;
    const char* name;
    const char* description;
    const char* icon;
    const char* tile;
};

// Table order is screen order. A new entry needs the array size raised, a price in PriceOf and a
// case in PurchaseItem; the number of rows follows from the table.
constexpr std::array<Item, 4> kConsumables{{
    {ItemType::SuperBoost, "Super Boost", "Lift off at the start and fly over the street",
     "IconSuperBoost", "TileSky"},
    {ItemType::Helmet, "Helmet", "Double tap in a run to take one crash", "IconHelmet",
     "TileOrange"},
    {ItemType::BonusBlast, "Bonus Blast", "Ride a rocket on after a crash", "IconBonusBlast",
     "TilePink"},
    {ItemType::MysteryCard, "Mystery Card", "Turn a card and win a prize", "IconMysteryCard",
     "TileViolet"},
}};
// A type added here also needs an entry in UpgradeOf and a case in PurchaseItem. Without the
// first, its row shows a price of 0 and UpgradePowerup returns before charging.
constexpr std::array<Item, 4> kPowerups{{
    {ItemType::Magnet, "Coin Magnet", "Pulls coins to you for longer", "IconMagnet", "TileRed"},
    {ItemType::Double_Jump, "Double Jump", "Jump again in mid air for longer", "IconDoubleJump",
     "TileTeal"},
    {ItemType::Score_Doubler, "Score Doubler", "Doubles the score for longer", "IconScoreDoubler",
     "TileGold"},
    {ItemType::Glider, "Glider", "Glide over the street for longer", "IconGlider", "TileBlue"},
}};

// Middle-left anchoring makes the position given to Label the text's left edge, so strings of
// different lengths line up at the same x.
TextStyle Left(float size, float width, engine::Color color = engine::colors::kWhite) {
    return {.size = size,
            .color = color,
            .alignment = engine::TextAlignment::Left,
            .anchor = engine::TextAnchor::MiddleLeft,
            .maxWidth = width};
}

// Makes the parts that both kinds of row share and returns the row's transform, so callers place
// the rest relative to the row's centre. The y passed in is that centre, not the top edge. Depth
// rises from card to tile to icon, which keeps the icon in front.
engine::Transform& RowCard(engine::Transform& list, const std::string& name, float y,
                           const Item& item) {
    engine::SceneObject& row = K::Node(list, name, {0, y});
    engine::Transform& r = row.transform();
    K::Picture(r, name + "Card", S::Atlas, "RowCard", {0, 0}, S::CardDepth,
               {kRowWidth, kRowHeight});
    K::Picture(r, name + "Tile", S::Atlas, item.tile, {-0.415f, 0}, S::FaceDepth, {0.15f, 0.15f});
    K::Picture(r, name + "Icon", S::Atlas, item.icon, {-0.415f, 0.004f}, S::FaceDepth + 1,
               {0.12f, 0.12f});
    K::Label(r, name + "Name", item.name, Left(0.048f, 0.47f), {kTextX, 0.042f}, S::TextDepth);
    return r;
}

// Fills the caller's references with the parts of the new button. Pass icon when the coin has to
// be reached later: power-up rows do, because their coin is hidden once the price reads Max.
engine::Button& BuyButton(engine::Transform& row, const std::string& name,
                          engine::Ref<engine::TextMesh>& back, engine::Ref<engine::TextMesh>& front,
                          engine::Ref<engine::Sprite>* icon = nullptr) {
    engine::Button& buy =
        K::PictureButton(row, name, "Common", "ButtonGreen", {kBuyX, 0}, S::FaceDepth, kBuySize);
    engine::Sprite& coin = K::Picture(buy.transform(), name + "Coin", "Common", "Coin",
                                      {-0.095f, 0.006f}, S::FaceDepth + 1, {0.065f, 0.065f});
    if (icon) {
        *icon = coin;
    }
    // The coin ends at -0.0625 and the price, held to 0.17 around 0.03, starts at -0.055, so a
    // long price does not run into the coin.
    front =
        K::Label(buy.transform(), name + "Price", "0",
                 {.size = 0.046f, .maxWidth = 0.17f, .digits = true}, {0.03f, 0.01f}, S::TextDepth);
    // One label stands for both price texts. Code that sets back and front writes to the same
    // mesh, so the two must be given the same string.
    back = front;
    return buy;
}

// Indexes ConsumableItems without growing it, so the list must be resized before this runs.
void Consumable(engine::Transform& list, MenuShop& shop, size_t index, float y) {
    const Item& item = kConsumables[index];
    const std::string name = fmt::format("ConsumableItems[{}]", index);
    engine::Transform& r = RowCard(list, name, y, item);
    MenuShop::ShopConsumable& row = shop.ConsumableItems[index];
    row.itemType = item.type;
    row.DescriptionText = K::Label(r, name + ".DescriptionText", item.description,
                                   Left(0.03f, 0.4f, K::Ink), {kTextX, -0.03f}, S::TextDepth);
    row.DescriptionText->SetOutline(engine::colors::kWhite, 0);
    row.DescriptionText->SetShadow(Vec2(0));
    row.DescriptionText->SetMaxWidth(0.4f, engine::TextOverflow::Shrink, 2);
    // A Mystery Card is turned when it is bought and has no stock to count, so its row gets no
    // badge and its itemAmount stays unset.
    if (item.type != ItemType::MysteryCard) {
        // Two depths above the tile, because the badge overlaps the tile's lower edge and must
        // also clear the icon.
        engine::Sprite& badge = K::Picture(r, name + "Stock", S::Atlas, "StockBadge",
                                           {-0.415f, -0.07f}, S::FaceDepth + 2, {0.1f, 0.06f});
        row.itemAmount = K::Label(badge.transform(), name + ".itemAmount", "0",
                                  {.size = 0.036f, .maxWidth = 0.085f, .digits = true}, {0, 0.003f},
                                  S::TextDepth + 1);
    }
    row.BuyButton = BuyButton(r, name + ".BuyButton", row.PriceTextBack, row.PriceTextFront);
}

// Indexes PowerupItems, which must already have its full size, and appends the row's pips to
// FullLevels; run it once for each row.
void Powerup(engine::Transform& list, MenuShop& shop, size_t index, float y) {
    const Item& item = kPowerups[index];
    const std::string name = fmt::format("PowerupItems[{}]", index);
    engine::Transform& r = RowCard(list, name, y, item);
    MenuShop::ShopPowerup& row = shop.PowerupItems[index];
    row.itemType = item.type;
    // Pips sit at x -0.29, -0.247 and so on to -0.032. Each place holds an empty pip and, one
    // depth above, a full one; showing or hiding the full one is enough to change the level drawn.
    for (int pip = 0; pip < 7; ++pip) {
        const Vec2 at{kTextX + 0.02f + kPipStep * static_cast<float>(pip), -0.035f};
        K::Picture(r, fmt::format("{}Pip{}", name, pip), S::Atlas, "PipEmpty", at, S::FaceDepth,
                   {0.038f, 0.05f});
        row.FullLevels.emplace_back(K::Picture(r, fmt::format("{}.FullLevels[{}]", name, pip),
                                               S::Atlas, "PipFull", at, S::FaceDepth + 1,
                                               {0.038f, 0.05f}));
    }
    // kTextX + 0.31 comes to 0, just past the last pip, whose right edge is at -0.013.
    row.LevelText = K::Label(r, name + ".LevelText", "Level 0", Left(0.03f, 0.12f, K::Gold),
                             {kTextX + 0.31f, -0.035f}, S::TextDepth);
    row.DurationText = K::Label(r, name + ".DurationText", "", Left(0.03f, 0.1f),
                                {kTextX + 0.31f, 0.04f}, S::TextDepth);
    row.BuyButton =
        BuyButton(r, name + ".BuyButton", row.PriceTextBack, row.PriceTextFront, &row.PriceIcon);
}

// Takes the y where the heading's band begins and returns the y where the next row may begin. The
// label is centred in the band: from 0 it lands at -0.0425 and the result is -0.085.
float Heading(engine::Transform& list, const std::string& name, const std::string& text, float y) {
    K::Label(list, name, text, Left(0.045f, 0.6f, K::Gold), {-0.5f, y - kHeadingStep / 2},
             S::TextDepth);
    return y - kHeadingStep;
}

// The list hangs from below the title and reaches down to the foot, however tall the view.
void BuildList(engine::Transform& top, MenuShop& shop) {
    engine::ScrollArea& area =
        S::List(top, "PowerupScroll", {0, kListTop}, {kRowWidth + 0.06f, kListHeight});
    // The pivot is the top edge, so the position at kListTop holds while the height is fitted.
    area.pivot = {0.5f, 1};
    // The free-card button is centred 0.28 above the bottom and 0.13 high, so its top is at 0.345;
    // a margin of 0.39 leaves 0.045 between it and the list.
    area.object().AddComponent<ListFit>().bottomMargin = kListFoot;
    // Despite the name, this object holds the consumables as well as the power-ups. itemScrollArea
    // is the scroll component on the same object.
    shop.PowerupScroll = area.object();
    shop.itemScrollArea = area;
    engine::Transform& list = *area.content;
    // Both lists get their final size before any row is filled, so no row moves in memory while
    // the builders hold references to it.
    shop.ConsumableItems.resize(kConsumables.size());
    shop.PowerupItems.resize(kPowerups.size());
    float y = Heading(list, "BoostsHeading", "BOOSTS", 0);
    // y is the top edge of the next row and falls by one step after each; the row itself is
    // centred half a step lower. The first row begins at -0.085 and is centred at -0.1875.
    for (size_t i = 0; i < kConsumables.size(); ++i, y -= kRowStep) {
        Consumable(list, shop, i, y - kRowStep / 2);
    }
    y = Heading(list, "UpgradesHeading", "UPGRADES", y);
    for (size_t i = 0; i < kPowerups.size(); ++i, y -= kRowStep) {
        Powerup(list, shop, i, y - kRowStep / 2);
    }
    // y has run down from 0 over two headings and eight rows: 2 * 0.085 + 8 * 0.205 = 1.81. The
    // length is positive, hence the sign change.
    area.contentLength = -y;
}

// Nothing answers these: built and wired, kept out of sight.
void BuildInApps(engine::Transform& middle, MenuShop& shop) {
    // Everything below hangs from this one node, so switching it off at the end hides the whole
    // group while the references in shop stay set.
    engine::SceneObject& hidden = K::Node(middle, "InAppScroll");
    shop.InAppScroll = hidden;
    engine::Transform& h = hidden.transform();
    shop.InAppScrollArea = hidden.AddComponent<engine::ScrollArea>();
    shop.InAppItems.resize(3);
    for (size_t i = 0; i < shop.InAppItems.size(); ++i) {
        MenuShop::InAppItem& row = shop.InAppItems[i];
        const std::string name = fmt::format("InAppItems[{}]", i);
        // The row's own index, which BuyButtonOnClick sends with PurchaseInApp to say which row
        // was pressed.
        row.inAppArrayPos = static_cast<int32_t>(i);
        row.BuyButton =
            K::PictureButton(h, name + ".BuyButton", "Common", "ButtonPink",
                             {0, -0.2f * static_cast<float>(i)}, S::FaceDepth, kBuySize);
        row.PriceTextFront = K::Label(row.BuyButton->transform(), name + ".Price", "",
                                      {.size = 0.04f}, {0, 0.01f}, S::TextDepth);
        row.PriceTextBack = row.PriceTextFront;
        row.DescriptionText = K::Label(h, name + ".DescriptionText", "", {.size = 0.03f},
                                       {0, -0.2f * static_cast<float>(i) - 0.07f}, S::TextDepth);
    }
    shop.InApps = K::PictureButton(h, "InApps", "Common", "ButtonPink", {-0.2f, 0.3f}, S::FaceDepth,
                                   {0.3f, 0.1f});
    shop.Powerups = K::PictureButton(h, "Powerups", "Common", "ButtonGreen", {0.2f, 0.3f},
                                     S::FaceDepth, {0.3f, 0.1f});
    shop.RestorePurchaseButton =
        K::PictureButton(h, "RestorePurchaseButton", "Common", "ButtonRoundBlue", {0, 0.45f},
                         S::FaceDepth, {0.1f, 0.1f});
    shop.ResourcePack = K::PictureButton(h, "ResourcePack", "Common", "ButtonRoundBlue",
                                         {0.2f, 0.45f}, S::FaceDepth, {0.1f, 0.1f});
    hidden.SetActive(false);
}

// Hangs from the panel's bottom edge, not its middle, so the button keeps its height above the
// banner on a view of any height.
void BuildFoot(engine::Transform& panel, MenuShop& shop) {
    engine::SceneObject& bottom = K::Anchored(panel, "Bottom", engine::AnchorEdge::Bottom);
    engine::Transform& b = bottom.transform();
    engine::Button& free = K::PictureButton(b, "FreeCoinGems", "Popups", "ButtonViolet",
                                            {0, kFootY}, S::FaceDepth, kFreeSize);
    K::Picture(free.transform(), "FreeCardIcon", S::Atlas, "IconMysteryCard", {-0.19f, 0.008f},
               S::FaceDepth + 1, {0.09f, 0.09f});
    K::Picture(free.transform(), "FreeCardVideo", "Popups", "IconVideo", {kFreeVideoX, 0.01f},
               S::FaceDepth + 1, {0.06f, 0.06f});
    // The label keeps to the room between the card and the camera, however wide it is drawn.
    K::Label(free.transform(), "FreeCoinGemsLabel", "FREE CARD",
             {.size = kFreeSize.y * 0.4f, .maxWidth = kFreeLabelWidth},
             {kFreeLabelX, kFreeSize.y * 0.06f}, S::TextDepth);
    shop.FreeCoinGems = free;
    // Shares kFootY with the free-card button and so covers the same spot. It starts hidden, which
    // leaves the button in view.
    engine::SceneObject& none = K::Node(b, "NoInternet", {0, kFootY});
    K::Picture(none.transform(), "NoInternetPill", "Common", "Pill", {0, 0}, S::CardDepth,
               {0.56f, 0.11f});
    K::Picture(none.transform(), "NoInternetIcon", "Popups", "IconNoInternet", {0, 0}, S::FaceDepth,
               {0.075f, 0.075f});
    shop.NoInternet = none;
    none.SetActive(false);
}

} // namespace

// Each call makes a new screen object. The reference returned is to the component on that object,
// with its references filled in by the builders.
MenuShop& MenuShopLayout::Build() {
    engine::SceneObject& screen = K::ScreenObject("MenuShop");
    MenuShop& shop = screen.AddComponent<MenuShop>();
    engine::SceneObject& panel = K::Panel(screen);
    shop.Panel = panel;
    engine::Transform& p = panel.transform();
    S::Backdrop(p, "ShopBackdrop");
    // Header fills this struct with the parts it makes; they are copied to shop here because the
    // struct ends with this function.
    StoreKit::HeaderParts header;
    engine::SceneObject& top = S::Header(p, "SHOP", header);
    shop.Back = header.Back;
    shop.Coins = header.Coins;
    shop.Gems = header.Gems;
    shop.CoinAmount = header.CoinsText;
    shop.GemAmount = header.GemsText;
    BuildList(top.transform(), shop);
    engine::SceneObject& middle = K::Middle(p, "Middle");
    BuildInApps(middle.transform(), shop);
    BuildFoot(p, shop);
    return shop;
}
