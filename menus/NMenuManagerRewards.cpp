// The manager's rewarded videos and purchases.
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "menus/FrontEndScreens.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "services/GameAdverts.h"
#include "services/QLAdMobManager.h"

#include <fmt/format.h>

namespace {

constexpr const char* kOfferTitle = "Watch A Video";
constexpr const char* kOfferText = "Do You Want To Watch\n";
constexpr const char* kCoinOffer = "A Video For A Free 1000 Coins?";
constexpr const char* kGemOffer = "A Video For A Free Gem?";
constexpr const char* kRewardTitle = "Reward ";
constexpr const char* kCoinPlacement = "FreeCoins";
constexpr const char* kGemPlacement = "FreeGem";
constexpr const char* kCardPlacement = "MysteryCard";
// Callers pass these names as screenFrom, and RefreshWallets compares them letter for letter. A
// text that differs in any way refreshes no wallet.
constexpr const char* kFromDeath = "Menu Death";
constexpr const char* kFromShop = "Shop Screen";
constexpr const char* kFromMissions = "Missions";

// A video's reward reaches the manager of the moment, if there still is one.
void Reward(void (NMenuManager::*reward)()) {
    // With no manager left the reward is dropped, not kept for later.
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        (manager->*reward)();
    }
}

} // namespace

// Asks first, then plays the video, and pays only from the video's reward callback. Each step is a
// callback that runs later, so the lambdas carry copies of coins and screenFrom and no pointer to
// this manager.
void NMenuManager::OfferVideo(int32_t coinOrGem, const std::string& screenFrom) {
    // Anything but coin is treated as gem; DisplayShopMenu lets only those two values through.
    const bool coins = coinOrGem == coin;
    QLMsgBox::Show(kOfferTitle, std::string(kOfferText) + (coins ? kCoinOffer : kGemOffer),
                   QLMsgBoxType::YES_NO_ADVERT, [coins, screenFrom](QLMsgBoxResponse response) {
                       NMenuManager* manager = Manager.Get();
                       // The manager is fetched when the answer arrives, since the one that asked
                       // may be gone by then. A refusal also ends here and leaves fromScreen
                       // unchanged.
                       if (response != QLMsgBoxResponse::YES || !manager) {
                           return;
                       }
                       // Stored before the video starts, because RefreshWallets reads it when the
                       // reward comes in.
                       manager->fromScreen = screenFrom;
                       QLAdMobManager::Rewarded().Show(
                           coins ? kCoinPlacement : kGemPlacement,
                           [coins] {
                               Reward(coins ? &NMenuManager::FreeCoinsVideoWatched
                                            : &NMenuManager::FreeGemsVideoWatched);
                           },
                           QLMsgBox::ShowAdFailed);
                   });
}

// Plays the video without asking first. The reward is the mystery card screen, so no balance
// changes here.
void NMenuManager::DisplayFreeCoinsGemsMenu() {
    QLAdMobManager::Rewarded().Show(
        kCardPlacement,
        [] {
            if (NMenuManager* manager = Manager.Get()) {
                manager->DisplayMenuMysteryCard();
            }
        },
        QLMsgBox::ShowAdFailed);
}

void NMenuManager::FreeGemsVideoWatched() {
    // A dialog already on screen suppresses only this message; the gems below are paid either way.
    if (!QLMsgBox::IsShowingDialog()) {
        QLMsgBox::Show(kRewardTitle,
                       fmt::format("You earned {0} Gem(s)!", GameData::VideoGemReward),
                       QLMsgBoxType::OK);
    }
    PlayerData::GemVideoWatched();
    // The balance in memory is raised first and then stored, so both end equal: 5 gems and a
    // reward of 1 make 6 in each. Purchases go the other way, from the stored balance to memory.
    GameData::GemsToSpend =
        QLUtility::SaturatingAdd(GameData::GemsToSpend, GameData::VideoGemReward);
    PlayerData::SetGems(GameData::GemsToSpend);
    RefreshWallets({kFromDeath, kFromShop, kFromMissions});
}

void NMenuManager::FreeCoinsVideoWatched() {
    GameData::SetCoinsToSpend(
        QLUtility::SaturatingAdd(GameData::CoinsToSpend(), GameData::VideoCoinReward));
    PlayerData::SetCoins(GameData::CoinsToSpend());
    if (!QLMsgBox::IsShowingDialog()) {
        QLMsgBox::Show(kRewardTitle,
                       fmt::format("You earned {0} Coin(s)!", GameData::VideoCoinReward),
                       QLMsgBoxType::OK);
    }
    RefreshWallets({kFromMissions, kFromDeath, kFromShop});
}

// The requesting screen rewrites its wallet texts; other screens are left alone.
void NMenuManager::RefreshWallets(const std::vector<std::string>& order) {
    for (const std::string& name : order) {
        // The names differ from each other, so at most one matches and their order does not affect
        // the result.
        if (fromScreen != name) {
            continue;
        }
        if (name == kFromDeath && MenuDeath) {
            MenuDeath->UpdateGemCoinAmount();
        } else if (name == kFromShop && MenuShop) {
            MenuShop->UpdateCoinGem();
        } else if (name == kFromMissions && MenuMissions) {
            MenuMissions->UpdateCoinGem();
        }
        // Also reached when the name matched but its screen is not set; then nothing is refreshed.
        return;
    }
}

// A negative amount would pay the player: it is refused like a lack of funds.
NMenuManager::PurchaseResult NMenuManager::CanSpendAmountAndPurchase(int32_t coins) {
    // The stored balance decides, not the copy in GameData. With 500 coins a price of 500 passes
    // and leaves 0, while 501 is refused with nothing changed and no sound.
    if (coins < 0 || PlayerData::Coins() < coins) {
        return PurchaseResult::NO_CURRENCY;
    }
    PlayerData::SetCoins(PlayerData::Coins() - coins);
    // Copied back from the stored balance, so that the amount in memory agrees with it after the
    // purchase.
    GameData::SetCoinsToSpend(PlayerData::Coins());
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GOLD;
}

NMenuManager::PurchaseResult NMenuManager::CanSpendGemAmountAndPurchase(int32_t gems) {
    // The same rule as for coins, but success is reported as HAS_ENOUGH_GEMS, so callers must test
    // for the result that belongs to their currency.
    if (gems < 0 || PlayerData::Gems() < gems) {
        return PurchaseResult::NO_CURRENCY;
    }
    PlayerData::SetGems(PlayerData::Gems() - gems);
    GameData::GemsToSpend = PlayerData::Gems();
    GameAudioController::PlayShopUpgrade();
    return PurchaseResult::HAS_ENOUGH_GEMS;
}

void NMenuManager::CreateAdverts() {
    GameAdverts::CreateAdverts();
}
