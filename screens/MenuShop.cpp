/*
 * Runs the shop screen: Start registers it with the manager and connects buttons and item rows,
 * and Show refreshes amounts, prices and wallets. A row's buy button calls the row, which raises
 * an event that leads back to the shop's purchase methods. While the panel is active, a repeating
 * routine decides whether the free-video button can be offered. Show and Hide also switch the
 * advertising banner, so they need to stay paired.
 */
#include "screens/MenuShop.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "progression/EventHandler.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"
#include "services/InternetReachability.h"
#include "services/QLAdMobManager.h"

namespace {

// Passed as the origin when the coin or gem menu is opened without one being named.
constexpr const char* kOrigin = "Shop Screen";

// Handlers keep a Ref, not the shop's address, so a late click finds null and does nothing.
template <class Method>
void Bind(const engine::Ref<engine::Button>& button, MenuShop& shop, Method method) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe([ref = engine::Ref<MenuShop>(shop), method] {
            if (MenuShop* s = ref.Get()) {
                (s->*method)();
            }
        });
    }
}

} // namespace

void MenuShop::Start() {
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuShop) {
        manager->MenuShop = this;
    }
    BindButtons();
    BindRows();
}

void MenuShop::BindButtons() {
    Bind(Back, *this, &MenuShop::OnBackButtonPressed);
    Bind(RestorePurchaseButton, *this, &MenuShop::RestorePurchaseOnClick);
    Bind(InApps, *this, &MenuShop::InAppsOnClick);
    Bind(Powerups, *this, &MenuShop::PowerupsOnClick);
    Bind(FreeCoinGems, *this, &MenuShop::FreeCoinGemsOnClick);
    // CoinsOnClick and GemsOnClick are overloaded, so the compiler can't deduce Method from the
    // name alone. Spelling out the type picks the version without arguments.
    Bind<void (MenuShop::*)()>(Coins, *this, &MenuShop::CoinsOnClick);
    Bind<void (MenuShop::*)()>(Gems, *this, &MenuShop::GemsOnClick);
}

// Each row raises its event; the shop pays and the row refreshes itself after.
void MenuShop::BindRows() {
    const engine::Ref<MenuShop> self(*this);
    const auto purchase = [self](ItemType type) {
        if (MenuShop* shop = self.Get()) {
            shop->PurchaseItem(type);
        }
    };
    for (size_t i = 0; i < ConsumableItems.size(); ++i) {
        ShopConsumable& row = ConsumableItems[i];
        if (engine::Button* b = row.BuyButton.Get()) {
            // Captures the index, not the row's address, because a vector may move its elements
            // when it grows. The bounds check covers a list that has become shorter since.
            b->onClick.Subscribe([self, i] {
                if (MenuShop* shop = self.Get(); shop && i < shop->ConsumableItems.size()) {
                    shop->ConsumableItems[i].BuyButtonOnClick();
                }
            });
        }
        // The subscription belongs to the row object itself, so rows must be in their lists before
        // Start; one added later would have neither a click handler nor an event handler.
        row.PurchaseItem.Subscribe(purchase);
        row.SetPriceAndDescription();
    }
    for (size_t i = 0; i < InAppItems.size(); ++i) {
        InAppItem& row = InAppItems[i];
        if (engine::Button* b = row.BuyButton.Get()) {
            b->onClick.Subscribe([self, i] {
                if (MenuShop* shop = self.Get(); shop && i < shop->InAppItems.size()) {
                    shop->InAppItems[i].BuyButtonOnClick();
                }
            });
        }
        row.PurchaseInApp.Subscribe([self](int32_t position) {
            if (MenuShop* shop = self.Get()) {
                shop->PurchaseInApp(position);
            }
        });
        row.SetPriceAndDescription();
    }
    for (size_t i = 0; i < PowerupItems.size(); ++i) {
        ShopPowerup& row = PowerupItems[i];
        if (engine::Button* b = row.BuyButton.Get()) {
            b->onClick.Subscribe([self, i] {
                if (MenuShop* shop = self.Get(); shop && i < shop->PowerupItems.size()) {
                    shop->PowerupItems[i].BuyButtonOnClick();
                }
            });
        }
        row.PurchaseItem.Subscribe(purchase);
        row.SetPriceAndDescription();
    }
}

void MenuShop::Show() {
    // Remote settings are processed first, so changes they make are in place before the rows below
    // are refreshed.
    if (EventHandler* events = EventHandler::instance.Get()) {
        events->ProcessRemoteConfig();
    }
    IMenu::Show();
    if (IsActiveAndEnabled()) {
        UpdateCoinGem();
    }
    // Consumables refresh only their stock here, while power-ups rewrite the price too, since it
    // depends on the level reached.
    for (ShopConsumable& row : ConsumableItems) {
        row.SetAmount();
    }
    for (ShopPowerup& row : PowerupItems) {
        row.SetPriceAndDescription();
    }
    if (engine::ScrollArea* list = itemScrollArea.Get()) {
        list->SetValue(0);
    }
    QLAdMobManager::Banner().Show();
    // Stops the loop from an earlier Show first, so repeated calls don't leave several running
    // side by side.
    StopRoutine(adButtons_);
    adButtons_ = StartRoutine(UpdateAdButtons());
}

void MenuShop::Hide() {
    QLAdMobManager::Banner().Hide();
    IMenu::Hide();
    StopRoutine(adButtons_);
}

void MenuShop::OnBackButtonPressed() {
    if (m_Animating) {
        return;
    }
    GameAudioController::PlayMissionBack();
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->PopMenu();
    }
}

void MenuShop::UpdateCoinGem() {
    StoreKit::HeaderParts wallets;
    wallets.CoinsText = CoinAmount;
    wallets.GemsText = GemAmount;
    StoreKit::WriteWallets(wallets);
}

// Answers whether the price is covered and takes nothing from the wallet. A shortfall also opens
// the matching coin or gem menu, so don't call it as a plain query. An exact match passes: with
// 500 coins a price of 500 returns true, while 501 opens the coin menu and returns false.
bool MenuShop::CanAfford(bool coinNotGem, float price) {
    if (coinNotGem) {
        if (price <= static_cast<float>(GameData::CoinsToSpend())) {
            return true;
        }
        CoinsOnClick();
        return false;
    }
    if (price <= static_cast<float>(GameData::GemsToSpend)) {
        return true;
    }
    GemsOnClick();
    return false;
}

void MenuShop::CoinsOnClick() {
    CoinsOnClick(kOrigin);
}

void MenuShop::CoinsOnClick(const std::string& origin) {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->DisplayShopMenu(NMenuManager::coin, origin);
    }
}

void MenuShop::GemsOnClick() {
    GemsOnClick(kOrigin);
}

void MenuShop::GemsOnClick(const std::string& origin) {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->DisplayShopMenu(NMenuManager::gem, origin);
    }
}

void MenuShop::FreeCoinGemsOnClick() {
    if (m_Animating) {
        return;
    }
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->DisplayFreeCoinsGemsMenu();
    }
}

// The two lists share the screen, so showing one has to hide the other.
void MenuShop::PowerupsOnClick() {
    StoreKit::SetActive(PowerupScroll, true);
    StoreKit::SetActive(InAppScroll, false);
}

// Checks once on starting and then every five seconds. The panel is tested before each pass, so
// the loop also ends by itself once the panel is inactive.
engine::Routine MenuShop::UpdateAdButtons() {
    while (true) {
        if (!Panel || !Panel->ActiveSelf()) {
            co_return;
        }
        AdButtonsPass();
        co_await engine::WaitForSeconds(AdButtonSeconds);
    }
}

void MenuShop::AdButtonsPass() {
    // Needs both a connection and a loaded video. The button and the notice are always opposites,
    // so the notice also shows when the device is online but no video is ready yet.
    const bool ready = InternetReachability::IsReachable() && QLAdMobManager::Rewarded().IsReady();
    StoreKit::SetActive(FreeCoinGems, ready);
    StoreKit::SetActive(NoInternet, !ready);
}
