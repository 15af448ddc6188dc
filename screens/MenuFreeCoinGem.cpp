/*
 * Shows both wallets and the rewards on offer, and pays a gem for a watched video. Start binds the
 * buttons, and Show rewrites the texts each time the menu opens. A video click passes through the
 * rewarded advert to VideoWatched, which raises the gem count in GameData, copies it to PlayerData
 * and redraws the wallets. The coin and gem buttons lead to the shop instead.
 */
#include "screens/MenuFreeCoinGem.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"
#include "screens/StoreKit.h"
#include "services/QLAdMobManager.h"

#include <fmt/format.h>

namespace {

using S = StoreKit;

constexpr const char* kOrigin = "Free Coin Gem";
constexpr const char* kPlacement = "FreeGems";

void Offer(int32_t coinOrGem) {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->DisplayShopMenu(coinOrGem, kOrigin);
    }
}

} // namespace

void MenuFreeCoinGem::Start() {
    // The handlers hold a tracked reference and look it up at each click, so a click after the
    // menu is gone does nothing.
    const engine::Ref<MenuFreeCoinGem> self(*this);
    if (engine::Button* back = Back.Get()) {
        back->onClick.Subscribe([self] {
            if (MenuFreeCoinGem* s = self.Get()) {
                s->OnBackButtonPressed();
            }
        });
    }
    if (engine::Button* video = WatchVideo.Get()) {
        video->onClick.Subscribe([self] {
            if (MenuFreeCoinGem* s = self.Get()) {
                s->WatchVideoOnClick();
            }
        });
    }
    if (engine::Button* coins = Coins.Get()) {
        coins->onClick.Subscribe([] { Offer(NMenuManager::coin); });
    }
    if (engine::Button* gems = Gems.Get()) {
        gems->onClick.Subscribe([] { Offer(NMenuManager::gem); });
    }
}

std::string MenuFreeCoinGem::RewardText(int32_t amount) {
    return fmt::format("Get {0}", amount);
}

// Reads the balances from GameData, so a change has to reach GameData before this is called.
void MenuFreeCoinGem::WriteWallets() {
    S::SetText(CurrentGems, NumberFormat::N0(GameData::GemsToSpend));
    S::SetText(CurrentCoins, NumberFormat::N0(GameData::CoinsToSpend()));
}

void MenuFreeCoinGem::Show() {
    IMenu::Show();
    WriteWallets();
    // Front and back are two layers of one caption and must carry the same text.
    for (const auto* pair :
         {&FacebookRewardFront, &FacebookRewardBack, &TwitterRewardFront, &TwitterRewardBack}) {
        S::SetText(*pair, RewardText(SocialReward));
    }
    S::SetText(VideoAdRewardFront, RewardText(VideoReward));
    S::SetText(VideoAdRewardBack, RewardText(VideoReward));
    // Only a stored value of exactly 1 hides the holder; any other keeps the offer on show.
    S::SetActive(FacebookHolder, PlayerData::FacebookLiked() != 1);
    S::SetActive(TwitterHolder, PlayerData::TwitterLiked() != 1);
}

// Nothing is paid here: the gem comes from the first callback alone, and the last argument reports
// a failed advert.
void MenuFreeCoinGem::WatchVideoOnClick() {
    QLAdMobManager::Rewarded().Show(
        kPlacement,
        [ref = engine::Ref<MenuFreeCoinGem>(*this)] {
            if (MenuFreeCoinGem* s = ref.Get()) {
                s->VideoWatched();
            }
        },
        QLMsgBox::ShowAdFailed);
}

void MenuFreeCoinGem::VideoWatched() {
    QLMsgBox::Show("Reward ", fmt::format("You earned {0} Gem(s)!", VideoReward), QLMsgBoxType::OK);
    PlayerData::GemVideoWatched();
    // The sum stops at the type's limit instead of wrapping. With 12 gems it gives 13, which is
    // then stored and shown.
    GameData::GemsToSpend = QLUtility::SaturatingAdd(GameData::GemsToSpend, VideoReward);
    PlayerData::SetGems(GameData::GemsToSpend);
    WriteWallets();
}

void MenuFreeCoinGem::OnBackButtonPressed() {
    if (animating) {
        return;
    }
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->PopMenu();
    }
    GameAudioController::PlayMissionForward();
}
