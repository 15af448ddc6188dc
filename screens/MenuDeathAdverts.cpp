// The death screen's adverts: the run-end decision between interstitials and the house advert,
// the three reward videos with their placeholders, and the 1000-coin video's lock-out.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Time.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"
#include "menus/RefSetters.h"
#include "screens/MenuDeath.h"
#include "services/InternetReachability.h"
#include "services/QLAdMobManager.h"
#include "services/QLFirebaseManager.h"
#include "services/QLHouseAdManager.h"

#include <fmt/format.h>

namespace {

using ref_setters::SetActive;
using ref_setters::SetText;

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

bool HouseAdReady() {
    return QLHouseAdManager::Manager().IsReady();
}

// Drops the message when another dialog is up; the payment itself does not depend on it.
void Reward(const std::string& message) {
    if (!QLMsgBox::IsShowingDialog()) {
        QLMsgBox::Show("Reward ", message, QLMsgBoxType::OK);
    }
}

} // namespace

// The run-end advert: every 8 runs, interstitials at the 2nd, 4th and 6th and the house advert
// at the 8th; a quiet spell of 115 s brings the next one of the cycle forward.
void MenuDeath::ProcessAds() {
    // Saturates, so a very long count stops at its limit instead of overflowing to a negative
    // number and a negative slot.
    GameData::NumberOfRuns = QLUtility::SaturatingAdd(GameData::NumberOfRuns, 1);
    const float now = engine::Time::RealtimeSinceStartup();
    if (now - timeSinceLastAd >= QuietSpellSeconds) {
        // Jumps to the slot after the last one used: lastAdShown 1 gives 4, the second
        // interstitial, and 3 gives 8, which is slot 0 and the house advert. The time is stamped
        // even if no advert turns out to be ready, so the next jump is a full quiet spell away.
        GameData::NumberOfRuns = lastAdShown * 2 + 2;
        timeSinceLastAd = now;
    }
    const int32_t slot = GameData::NumberOfRuns % AdCycle;
    if (slot == 2 || slot == 4 || slot == 6) {
        // Moves on whether or not the interstitial is ready, so a missing one is passed over; the
        // time is stamped here only when one is shown.
        lastAdShown = slot / 2;
        if (QLAdMobManager::Interstitial().IsReady()) {
            QLAdMobManager::Interstitial().Show();
            timeSinceLastAd = now;
        }
    } else if (slot == 0 && HouseAdReady()) {
        houseAd.Show();
        lastAdShown = 0;
        timeSinceLastAd = now;
    }
}

// Fills two places, each with the button, the no-internet note or the no-advert note. For the
// thousand coins exactly one of them is on; the second place is left empty once the doubling has
// been used.
void MenuDeath::AdButtonsPass() {
    const bool online = InternetReachability::IsReachable();
    QLFirebaseManager::Crashlytics().SetCustomKey("Internet", online ? "true" : "false");
    // Offline, the advert service is not asked at all and the video counts as not ready.
    const bool ready = online && QLAdMobManager::Rewarded().IsReady();
    SetActive(ThousandCoinsButton, ready);
    SetActive(noIternetCoins, !online);
    SetActive(noAdCoins, online && !ready);
    const int32_t coins = GameData::CoinsCollectedOnRun;
    const bool doubleOffer = coins >= DoubleCoinsFrom && coins <= DoubleCoinsTo;
    const bool spent = doubleOffer && hasCollectedAdReward;
    // Touches only the button that fits the run's coins; ChooseSecondVideo has already hidden the
    // other.
    SetActive(doubleOffer ? DoubleCoinButton : GemVideoButton, ready && !spent);
    SetActive(noIternetGems, !online && !spent);
    SetActive(noAdGems, online && !ready && !spent);
}

engine::Routine MenuDeath::UpdateAdButtons() {
    while (true) {
        // The pass comes before the wait, so the buttons are right from the start. The loop has no
        // end of its own and runs until its handle is stopped.
        AdButtonsPass();
        co_await engine::WaitForSeconds(AdButtonsRefresh);
    }
}

// Reward videos.

void MenuDeath::DoubleCoinOnClick() {
    QLAdMobManager::Rewarded().Show(
        "DoubleCoins", [this] { DoubleCoinsVideoWatched(); }, [] { QLMsgBox::ShowAdFailed(); });
    SetActive(DoubleCoinButton, false);
    // Keeps the next pass from bringing the button back during this showing. The gem video sets no
    // such flag and can be offered again.
    hasCollectedAdReward = true;
}

void MenuDeath::GemOnClick() {
    QLAdMobManager::Rewarded().Show(
        "FreeGems", [this] { FreeGemsVideoWatched(); }, [] { QLMsgBox::ShowAdFailed(); });
}

void MenuDeath::ThousandCoinsOnClick() {
    if (!canClickThousand || !QLAdMobManager::Rewarded().IsReady()) {
        return;
    }
    // The end time is static, so the lock-out also holds for a menu created later in the same
    // process.
    VideoResetTime = engine::Clock::Now() + ThousandCoinsLockOut;
    QLAdMobManager::Rewarded().Show(
        "ThousandCoins", [this] { ThousandCoinsVideoWatched(); }, [] { QLMsgBox::ShowAdFailed(); });
    // Closes the gap until the next frame's update works the flag out from the new end time.
    canClickThousand = false;
}

void MenuDeath::FreeStuffButtonOnClick() {
    QLAdMobManager::Rewarded().Show(
        "FreeCoins", [this] { DoubleCoinsVideoWatched(); }, [] { QLMsgBox::ShowAdFailed(); });
}

// The order matters: the sum goes into GameData, is copied to PlayerData, and only then do the
// labels read it back. The addition saturates, so a nearly full wallet stops at the limit, though
// the message still names the whole amount.
void MenuDeath::PayCoins(int32_t amount) {
    GameData::SetCoinsToSpend(QLUtility::SaturatingAdd(GameData::CoinsToSpend(), amount));
    PlayerData::SetCoins(GameData::CoinsToSpend());
    WriteTotals();
    Reward(fmt::format("You earned {0} Coin(s)!", amount));
}

void MenuDeath::DoubleCoinsVideoWatched() {
    PayCoins(GameData::CoinsCollectedOnRun);
}

void MenuDeath::ThousandCoinsVideoWatched() {
    PayCoins(GameData::VideoCoinReward);
}

void MenuDeath::FreeGemsVideoWatched() {
    Reward(fmt::format("You earned {0} Gem(s)!", GameData::VideoGemReward));
    PlayerData::GemVideoWatched();
    // The same path as for coins: add with a limit, store in PlayerData, then rewrite the labels
    // from there.
    GameData::GemsToSpend =
        QLUtility::SaturatingAdd(GameData::GemsToSpend, GameData::VideoGemReward);
    PlayerData::SetGems(GameData::GemsToSpend);
    WriteTotals();
}

// The lock-out of the 1000-coin video, checked every frame, shown or not.

std::string MenuDeath::LockOutText(std::chrono::seconds left) {
    // 3725 seconds give 5 seconds, 62 % 60 = 2 minutes and 62 / 60 = 1 hour, so "01:02:05". Hours
    // do not wrap at 24.
    const auto total = static_cast<int64_t>(left.count());
    const int64_t seconds = total % kSecondsPerMinute;
    const int64_t minutes = total / kSecondsPerMinute % kMinutesPerHour;
    const int64_t hours = total / kSecondsPerMinute / kMinutesPerHour;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void MenuDeath::UpdateTimeTillResetText() {
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(VideoResetTime - engine::Clock::Now());
    // Compares the time points rather than the whole seconds in left, which are cut down: with 0.4
    // s to go the label reads "00:00:00" and the button is still locked.
    const bool locked = VideoResetTime > engine::Clock::Now();
    const std::string text = locked ? LockOutText(left) : std::string();
    SetText(TimeRemainingLabel, text);
    SetText(TimeRemainingLabel2, text);
    canClickThousand = !locked;
}

// The house-advert panel.

void MenuDeath::HouseAdParts::Show() {
    SetActive(AdHolder, true);
    SetActive(CloseHolder, true);
    NMenuManager::SetAdvertBlockerActive(true);
}

// Also called at the start of each slide-out, whether or not the panel is open.
void MenuDeath::HouseAdParts::CloseAd() {
    NMenuManager::SetAdvertBlockerActive(false);
    SetActive(AdHolder, false);
    SetActive(CloseHolder, false);
}

void MenuDeath::HouseAdParts::ClickAd() {
    CloseAd();
}
