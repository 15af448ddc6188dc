// The shop's rows: what each shows of its item, and what its buy button raises.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "progression/CharacterData.h"
#include "screens/MenuShop.h"
#include "screens/StoreKit.h"

#include <fmt/format.h>

namespace {

using ItemType = MenuShop::ItemType;

// Doubles as the mark of a finished upgrade: SetPriceAndDescription compares the price text with
// it to decide whether the coin shows.
constexpr const char* kMax = "Max";
constexpr const char* kBought = "BOUGHT";
constexpr const char* kInfo = "INFO";

// Keeps the two price texts of a row equal. In rows from MenuShopLayout both references lead to
// one label.
void WritePrice(const engine::Ref<engine::TextMesh>& back,
                const engine::Ref<engine::TextMesh>& front, const std::string& text) {
    StoreKit::SetText(back, text);
    StoreKit::SetText(front, text);
}

} // namespace

// Used both for the price shown and for the amount BuyConsumable charges, so the two agree for
// stocked items.
int32_t MenuShop::ShopConsumable::PriceOf(ItemType type) {
    switch (type) {
    case ItemType::SuperBoost:
        return PlayerData::SuperBoostPrice;
    case ItemType::Helmet:
        return PlayerData::HelmetPrice;
    case ItemType::BonusBlast:
        return PlayerData::DeathRockePrice;
    case ItemType::MysteryCard:
        return PlayerData::MysteryCardPrice;
    default:
        return 0;
    }
}

// Reads PlayerData's saved count, not the one in GameData. A Mystery Card falls to the default and
// counts as 0.
int32_t MenuShop::ShopConsumable::StockOf(ItemType type) {
    switch (type) {
    case ItemType::SuperBoost:
        return PlayerData::SuperBoost();
    case ItemType::Helmet:
        return PlayerData::Helmet();
    case ItemType::BonusBlast:
        return PlayerData::DeathRocket();
    default:
        return 0;
    }
}

void MenuShop::ShopConsumable::SetPriceAndDescription() {
    WritePrice(PriceTextBack, PriceTextFront, NumberFormat::N0(PriceOf(itemType)));
    SetAmount();
}

void MenuShop::ShopConsumable::SetAmount() {
    const int32_t stock = StockOf(itemType);
    StoreKit::SetText(itemAmount, NumberFormat::N0(stock));
    // A stock of exactly LargeStock already takes LargeStockScale. Below it the scale is set back
    // to 1, so the text recovers when stock is used up.
    StoreKit::SetScale(itemAmount, stock >= LargeStock ? LargeStockScale : 1.0f);
}

// The purchase is raised before the badge is read, so the badge shows the stock after it. The
// price is left alone, as it depends on the type and not on the stock.
void MenuShop::ShopConsumable::BuyButtonOnClick() {
    PurchaseItem.Invoke(itemType);
    SetAmount();
}

void MenuShop::ShopPowerup::SetPriceAndDescription() {
    const MenuShop::Upgrade upgrade = UpgradeOf(itemType);
    const int32_t level = upgrade.level ? *upgrade.level : 0;
    std::string price = "0";
    if (upgrade.level) {
        // The same bounds as in UpgradePowerup, so Max appears exactly where an upgrade is no
        // longer sold. With seven prices, level 6 shows prices[6] and level 7 shows Max.
        const bool more = level >= 0 && static_cast<size_t>(level) < upgrade.prices.size();
        price = more ? NumberFormat::N0(upgrade.prices[static_cast<size_t>(level)]) : kMax;
    }
    WritePrice(PriceTextBack, PriceTextFront, price);
    StoreKit::SetActive(PriceIcon, price != kMax);
    // Lights the pips whose index is below the level: level 3 shows pips 0, 1 and 2, and level 0
    // shows none.
    for (size_t i = 0; i < FullLevels.size(); ++i) {
        StoreKit::SetActive(FullLevels[i], static_cast<int32_t>(i) < level);
    }
    StoreKit::SetText(LevelText, fmt::format("Level {}", level));
    StoreKit::SetText(DurationText, "");
}

// Unlike a consumable, a power-up changes price with each level, so the whole row is written again
// after the purchase.
void MenuShop::ShopPowerup::BuyButtonOnClick() {
    PurchaseItem.Invoke(itemType);
    SetPriceAndDescription();
}

void MenuShop::InAppItem::SetPriceAndDescription() {
    StoreKit::SetText(DescriptionText, "");
}

void MenuShop::InAppItem::BuyButtonOnClick() {
    PurchaseInApp.Invoke(inAppArrayPos);
}

// Reads BOUGHT only when the character is found and unlocked; an unknown CharacterId reads INFO.
void MenuShop::ResourceItem::SetPriceAndDescription() {
    const CharacterData* entry = CharacterData::GetDataForID(static_cast<int32_t>(CharacterId));
    engine::Log::Info("ID {}", static_cast<int32_t>(CharacterId));
    WritePrice(PriceTextBack, PriceTextFront, entry && entry->IsUnlocked(0) ? kBought : kInfo);
}

// Takes no payment itself. It opens the popup for a known character that is still locked, and
// otherwise does nothing.
void MenuShop::ResourceItem::Purchase() {
    const CharacterData* entry = CharacterData::GetDataForID(static_cast<int32_t>(CharacterId));
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (entry && !entry->IsUnlocked(0) && manager) {
        manager->DisplayDaredevilPopup(true);
    }
}

// Writes the label without consulting the character's data; the next SetPriceAndDescription works
// it out again from the unlock state.
void MenuShop::ResourceItem::InAppBought() {
    WritePrice(PriceTextBack, PriceTextFront, kBought);
}
