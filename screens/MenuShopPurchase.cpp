// What the shop's purchases pay and give.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "screens/MenuShop.h"
#include "services/QLFirebaseManager.h"

#include <fmt/format.h>

namespace {

using ItemType = MenuShop::ItemType;

// Lets BuyConsumable handle three items with one body. stock and setStock work on GameData's
// count, while save writes the count to PlayerData, which is where the row's badge reads it.
struct Consumable {
    int32_t (*stock)();
    void (*setStock)(int32_t);
    void (*save)(int32_t);
    const char* name;
};

// Types without a case of their own are treated as Bonus Blast, a Mystery Card included, so pass
// only the three stocked consumables. PurchaseItem sees to that.
Consumable ConsumableOf(ItemType type) {
    switch (type) {
    case ItemType::SuperBoost:
        return {&GameData::SuperBoostQuantity, &GameData::SetSuperBoostQuantity,
                &PlayerData::SetSuperBoost, "Helicopter"};
    case ItemType::Helmet:
        return {&GameData::HelmetQuantity, &GameData::SetHelmetQuantity, &PlayerData::SetHelmet,
                "Helmet"};
    default:
        return {&GameData::DeathRocketQuantity, &GameData::SetDeathRocketQuantity,
                &PlayerData::SetDeathRocket, "Bonus Blast"};
    }
}

const char* PowerupName(ItemType type) {
    switch (type) {
    case ItemType::Magnet:
        return "Magnet";
    case ItemType::Double_Jump:
        return "Double Jump";
    case ItemType::Score_Doubler:
        return "Score Doubler";
    default:
        return "Glider";
    }
}

// The default branch stands for Glider. Other types do not get this far, because UpgradePowerup
// returns when UpgradeOf gives no level.
void SaveLevel(ItemType type, int32_t level) {
    switch (type) {
    case ItemType::Magnet:
        PlayerData::SetMagnet(level);
        break;
    case ItemType::Double_Jump:
        PlayerData::SetDoubleJump(level);
        break;
    case ItemType::Score_Doubler:
        PlayerData::SetScoreDoubler(level);
        break;
    default:
        PlayerData::SetGlider(level);
        break;
    }
}

} // namespace

// level points at GameData's own counter, so a change made through it takes effect there at once.
// Types that are not power-ups give a null level, which callers must test before they read it.
MenuShop::Upgrade MenuShop::UpgradeOf(ItemType type) {
    switch (type) {
    case ItemType::Magnet:
        return {&GameData::MagnetLevel, PlayerData::MagnetPrices};
    case ItemType::Double_Jump:
        return {&GameData::DoubleJumpLevel, PlayerData::DoubleJumpPrices};
    case ItemType::Score_Doubler:
        return {&GameData::ScoreDoublerLevel, PlayerData::ScoreDoublerPrices};
    case ItemType::Glider:
        return {&GameData::GliderLevel, PlayerData::GliderPrices};
    default:
        return {};
    }
}

// Changes the coins in GameData but does not save them; PurchaseItem does that after the call. A
// purchase that cannot be afforded returns before coins, stock, missions or achievements change.
void MenuShop::BuyConsumable(ItemType itemType) {
    const int32_t price = ShopConsumable::PriceOf(itemType);
    if (!CanAfford(true, static_cast<float>(price))) {
        return;
    }
    const Consumable item = ConsumableOf(itemType);
    GameData::SetCoinsToSpend(GameData::CoinsToSpend() - price);
    item.setStock(item.stock() + 1);
    // Reads the count back after setting it, so the saved value is the one GameData holds. It must
    // be saved before the row refreshes its badge.
    item.save(item.stock());
    Mission::AddProgressToMissions(MissionType::PurchaseAnItem, 1);
    QLFirebaseManager::Analytics().LogEvent("Boost", "Bought", item.name);
    Achievements::AddProgressToAchievements(AchievementType::BuyConsumable, 1);
}

// At the top level nothing happens and nothing is offered.
void MenuShop::UpgradePowerup(ItemType itemType) {
    const Upgrade upgrade = UpgradeOf(itemType);
    // The null test comes first because the others read through the pointer. prices[n] is the cost
    // of going from level n to n + 1, so a level equal to the number of prices has nothing left to
    // buy.
    if (!upgrade.level || *upgrade.level < 0 ||
        static_cast<size_t>(*upgrade.level) >= upgrade.prices.size()) {
        return;
    }
    const int32_t price = upgrade.prices[static_cast<size_t>(*upgrade.level)];
    if (!CanAfford(true, static_cast<float>(price))) {
        return;
    }
    GameData::SetCoinsToSpend(GameData::CoinsToSpend() - price);
    // Raised only after the price is looked up. From level 2 the player pays prices[2], and level
    // 3 is what gets saved and logged.
    const int32_t level = ++*upgrade.level;
    SaveLevel(itemType, level);
    Mission::AddProgressToMissions(MissionType::PurchaseAnItem, 1);
    QLFirebaseManager::Analytics().LogEvent("Powerup", PowerupName(itemType),
                                            fmt::format("Level {}", level));
    // An equality test on the new level, so the progress is added by the purchase that reaches the
    // top and not by the steps before it.
    if (level == PlayerData::MaxUpgradeLevel) {
        Achievements::AddProgressToAchievements(AchievementType::UpgradePowerup, 1);
    }
}

// Sends each type to its own kind of purchase, then does the shared work of saving the coins and
// refreshing the wallets. That tail also runs after a refused purchase, where it saves an
// unchanged balance.
void MenuShop::PurchaseItem(ItemType itemType) {
    switch (itemType) {
    case ItemType::SuperBoost:
    case ItemType::Helmet:
    case ItemType::BonusBlast:
        BuyConsumable(itemType);
        break;
    case ItemType::Magnet:
    case ItemType::Double_Jump:
    case ItemType::Score_Doubler:
    case ItemType::Glider:
        UpgradePowerup(itemType);
        break;
    case ItemType::MysteryCard:
        if (CanAfford(true, PlayerData::MysteryCardPrice)) {
            GameData::SetCoinsToSpend(GameData::CoinsToSpend() - PlayerData::MysteryCardPrice);
            // Saved before the card is turned.
            PlayerData::SetCoins(GameData::CoinsToSpend());
            if (NMenuManager* manager = NMenuManager::Manager.Get()) {
                manager->DisplayMenuMysteryCard();
            }
        }
        break;
    }
    PlayerData::SetCoins(GameData::CoinsToSpend());
    UpdateCoinGem();
}
