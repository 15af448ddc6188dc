/*
 * Turns a click on the object's button into a purchase, which ends in the shop, in a message box
 * or in gems added and saved.
 */
#include "menus/GemPackOffer.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"

void GemPackOffer::Start() {
    if (engine::Button* button = object().GetComponent<engine::Button>()) {
        // The handler holds a tracked reference instead of this, so a click after the offer is
        // gone does nothing.
        button->onClick.Subscribe([self = engine::Ref<GemPackOffer>(this)] {
            if (const GemPackOffer* live = self.Get()) {
                live->Buy();
            }
        });
    }
}

void GemPackOffer::Buy() const {
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (!manager) {
        return;
    }
    if (coinPrice <= 0) {
        manager->DisplayShopMenu(NMenuManager::gem, ScreenName);
        return;
    }
    // Any other result leaves before gems are added.
    if (manager->CanSpendAmountAndPurchase(coinPrice) !=
        NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) {
        QLMsgBox::Show("Not Enough Coins",
                       "This pack costs " + NumberFormat::N0(coinPrice) + " coins.");
        return;
    }
    PlayerData::SetGems(QLUtility::SaturatingAdd(PlayerData::Gems(), gems));
    // Read after SetGems, so that it includes the new gems.
    GameData::GemsToSpend = PlayerData::Gems();
    PlayerData::SaveAll();
}
