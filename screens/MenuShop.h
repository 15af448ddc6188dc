#pragma once
// The coin shop: consumables (super boost, helmet, bonus blast, a mystery card) and the four
// power-up upgrades, level by level, all paid from the coin wallet at once and saved at once. A
// shortfall offers the 1000-coin video; a video button gives a free mystery card. The real-money
// rows and the restore button are built and wired but do nothing.
//
//     NMenuManager::Manager->DisplayShopMenu(NMenuManager::neither, "MainMenu");
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiEvent.h"
#include "menus/IMenu.h"
#include "progression/BMXCharacterBikeIds.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

class MenuShop : public IMenu {
public:
    enum class ItemType : int32_t {
        SuperBoost = 0,
        Helmet = 1,
        BonusBlast = 2,
        Magnet = 3,
        Double_Jump = 4,
        Score_Doubler = 5,
        Glider = 6,
        MysteryCard = 7
    };

    static constexpr float AdButtonSeconds = 5;
    static constexpr int32_t LargeStock = 100;
    static constexpr float LargeStockScale = 0.7f;

    class ShopConsumable {
    public:
        ItemType itemType = ItemType::SuperBoost;
        engine::Ref<engine::TextMesh> PriceTextFront, PriceTextBack, DescriptionText, itemAmount;
        engine::Ref<engine::Button> BuyButton;
        engine::UiEvent<ItemType> PurchaseItem;

        void SetPriceAndDescription();
        void SetAmount();
        void BuyButtonOnClick();
        static int32_t PriceOf(ItemType type);
        static int32_t StockOf(ItemType type);
    };

    class ShopPowerup {
    public:
        ItemType itemType = ItemType::Magnet;
        engine::Ref<engine::TextMesh> PriceTextFront, PriceTextBack, LevelText, DurationText;
        engine::Ref<engine::Button> BuyButton;
        std::vector<engine::Ref<engine::Sprite>> FullLevels;
        // The coin beside the price, hidden at the top level.
        engine::Ref<engine::Sprite> PriceIcon;
        engine::UiEvent<ItemType> PurchaseItem;

        void SetPriceAndDescription();
        void BuyButtonOnClick();
    };

    class InAppItem {
    public:
        int32_t inAppArrayPos = 0;
        engine::Ref<engine::TextMesh> PriceTextFront, PriceTextBack, DescriptionText;
        engine::Ref<engine::Button> BuyButton;
        engine::UiEvent<int32_t> PurchaseInApp;

        void SetPriceAndDescription();
        void BuyButtonOnClick();
    };

    class ResourceItem {
    public:
        int32_t inAppArrayPos = 0;
        engine::Ref<engine::TextMesh> PriceTextFront, PriceTextBack;
        engine::Ref<engine::Button> BuyButton;
        BMXCharacterBikeIds::Characters CharacterId = BMXCharacterBikeIds::Characters::LEON;

        void SetPriceAndDescription();
        void Purchase();
        void InAppBought();
    };

    // A power-up's level in the run state, and the prices of its next levels.
    struct Upgrade {
        int32_t* level = nullptr;
        std::span<const int32_t> prices;
    };
    static Upgrade UpgradeOf(ItemType type);

    std::vector<InAppItem> InAppItems;
    std::vector<ShopConsumable> ConsumableItems;
    std::vector<ResourceItem> ResourceItems;
    std::vector<ShopPowerup> PowerupItems;
    bool m_Animating = false;
    engine::Ref<engine::TextMesh> CoinAmount, GemAmount;
    engine::Ref<engine::Button> Back, InApps, Powerups, FreeCoinGems, Coins, Gems,
        RestorePurchaseButton, ResourcePack, Coins1, Coins2, Coins3, Gems1, Gems2, Gems3;
    engine::Ref<engine::SceneObject> PowerupScroll, InAppScroll, NoInternet;
    engine::Ref<engine::ScrollArea> InAppScrollArea, itemScrollArea;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void UpdateCoinGem();
    bool CanAfford(bool coinNotGem, float price);
    void CoinsOnClick();
    void CoinsOnClick(const std::string& origin);
    void GemsOnClick();
    void GemsOnClick(const std::string& origin);
    void FreeCoinGemsOnClick();
    void RestorePurchaseOnClick() {}
    void InAppsOnClick() {}
    void PowerupsOnClick();
    void PurchaseItem(ItemType itemType);
    void PurchaseInApp(int32_t /*inappType*/) {}

    engine::Routine UpdateAdButtons();

protected:
    void Start() override;

private:
    void BindButtons();
    void BindRows();
    void BuyConsumable(ItemType itemType);
    void UpgradePowerup(ItemType itemType);
    void AdButtonsPass();
    engine::RoutineHandle adButtons_;
};
