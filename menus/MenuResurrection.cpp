/*
 * Runs the revive prompt from pop-in to outcome. Show sets the offers and the price and starts
 * PopIn, which then starts one of two clocks; PlayerData::Revived() chooses between the paid
 * prompt and the free one. Gem, video and free revives end in ReviveNow, while declining or
 * running out of time ends in BackButtonOnClick. bShowing marks a decision still open: the
 * outcomes clear it, and the revive routines test it again after their waits, so that a late one
 * does nothing.
 */
#include "menus/MenuResurrection.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuNotEnoughGems.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"
#include "menus/RefSetters.h"
#include "player/GamePlayer.h"
#include "run/csTottergo.h"
#include "services/InternetReachability.h"
#include "services/QLAdMobManager.h"
#include "services/QLFirebaseManager.h"

#include <algorithm>

namespace {

using ref_setters::SetActive;
using ref_setters::SetText;

// The steps follow each other across prompts: the free revive moves step 11 to 12, and the next
// Show finds 12 and moves it to 13.
constexpr int32_t kRevivePromptStep = 12;
constexpr int32_t kGemReviveStep = 11;

template <class Handler>
void Bind(const engine::Ref<engine::Button>& button, engine::Ref<MenuResurrection> screen,
          Handler handler) {
    // The handler holds a Ref and looks the screen up at each click, so a button that outlives the
    // screen calls nothing.
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe([screen, handler] {
            if (MenuResurrection* live = screen.Get()) {
                (live->*handler)();
            }
        });
    }
}

// PopMenu takes whatever screen is in front, so the prompt must be on top of the stack when this
// runs.
void PopPrompt() {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->PopMenu();
    }
}

} // namespace

int32_t MenuResurrection::CostFor(int32_t boughtResurrections) {
    // Three revives bought give 1 << 3 = 8. The clamp turns a negative count into a price of 1 and
    // holds large counts at 1 << 30 = 1073741824, the largest power of two an int32_t can hold.
    const int32_t doublings = std::clamp(boughtResurrections, 0, MaxCostDoublings);
    return int32_t{1} << doublings;
}

void MenuResurrection::Start() {
    const engine::Ref<MenuResurrection> self(this);
    Bind(ButtonSaveMe, self, &MenuResurrection::ButtonSaveMeOnClick);
    Bind(TapToSkip, self, &MenuResurrection::TapToSkipOnClick);
    Bind(ButtonVideo, self, &MenuResurrection::ButtonVideoOnClick);
    Bind(ButtonTutorial, self, &MenuResurrection::ButtonTutorialOnClick);
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        GamePlayer = controller->GamePlayer;
    }
}

void MenuResurrection::Show() {
    if (engine::Sprite* bar = progressBar.Get()) {
        bar->transform().SetLocalScale(engine::Vec3(1));
    }
    IMenu::Show();
    canPlayAudio = true;
    const bool revivedBefore = PlayerData::Revived();
    ShowOffers(revivedBefore);
    SetActive(Countdown, true);
    if (PlayerData::OnboardingCompleted() == kRevivePromptStep) {
        QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "RevivePrompt");
        PlayerData::SetOnboardingCompleted(kRevivePromptStep + 1);
    }
    GameAudioController::PlayGameOverTimer();
    // Fixed here for the whole prompt; the labels, the tap test and the payment all read this
    // value.
    resurrectionCost = CostFor(GameData::BoughtResurrectionsThisRun);
    SetText(GemsCostTextFront, NumberFormat::N0(resurrectionCost));
    SetText(GemsCostTextBack, NumberFormat::N0(resurrectionCost));
    bShowing = true;
    SetText(CurrentGems, NumberFormat::N0(GameData::GemsToSpend));
    popIn_ = StartRoutine(PopIn());
    // The refresh can switch the video button on, so it must not run beside the free offer.
    if (revivedBefore) {
        refresh_ = StartRoutine(UpdateAdButtons());
    }
}

// A player who has revived before is offered gems and the video; the first time, a free revive.
void MenuResurrection::ShowOffers(bool revivedBefore) {
    SetActive(Background, true);
    SetActive(CurrentGemsObject, true);
    SetActive(GemButton, revivedBefore);
    SetActive(VideoButton, revivedBefore);
    SetActive(TutorialButton, !revivedBefore);
    // Only the paid prompt can be skipped.
    if (engine::Button* skip = TapToSkip.Get()) {
        skip->object().SetActive(revivedBefore);
    }
    if (!revivedBefore) {
        SetActive(noInternet, false);
        SetActive(noAdLoaded, false);
    }
}

void MenuResurrection::Hide() {
    IMenu::Hide();
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
    StopRoutine(refresh_);
}

void MenuResurrection::OnBackButtonPressed() {
    if (PlayerData::Revived()) {
        BackButtonOnClick();
    }
}

engine::Routine MenuResurrection::PopIn() {
    // bAnimating keeps BackButtonOnClick from declining during the pop. The clock starts only
    // afterwards, so the pop takes nothing from the player's time.
    bAnimating = true;
    if (engine::SceneObject* body = ScaleParent.Get()) {
        body->transform().SetLocalScale(engine::Vec3(PopupStartScale));
        QLUtility::TweenScaleEaseInOut(*body, PopupScaleTime, engine::Vec3(1));
    }
    co_await engine::WaitForSeconds(PopupScaleTime);
    countdown_ = StartRoutine(PlayerData::Revived() ? CountdownMenu() : JustCountdownClock());
    bAnimating = false;
}

// With TIME_ALLOWED at 3, an elapsed 1.5 gives 1.01 - 0.5 = 0.51, and 3 leaves 0.01, so the x
// scale is still just above zero at the limit.
void MenuResurrection::SetBar(float elapsed) {
    if (engine::Sprite* bar = progressBar.Get()) {
        bar->transform().SetLocalScale(engine::Vec3(BarFullScale - elapsed / TIME_ALLOWED, 1, 1));
    }
}

void MenuResurrection::SetBodyShown(bool shown) {
    engine::SceneObject* body = ScaleParent.Get();
    if (body && body->ActiveSelf() != shown) {
        body->SetActive(shown);
    }
}

bool MenuResurrection::NotEnoughGemsShowing() {
    const NMenuManager* manager = NMenuManager::Manager.Get();
    const MenuNotEnoughGems* popup = manager ? manager->MenuNotEnoughGems.Get() : nullptr;
    return popup && popup->IsPanelShowing();
}

// The paid prompt's countdown: it holds, silent and hidden, under a box or the gems popup.
engine::Routine MenuResurrection::CountdownMenu() {
    timeInCountdown = 0;
    // Remembers that the sound was stopped, so it restarts once when the box closes and not on
    // every frame.
    bool silenced = false;
    while (true) {
        if (NotEnoughGemsShowing() || QLMsgBox::IsShowingDialog()) {
            GameAudioController::StopGameOverTimer();
            silenced = true;
            SetBodyShown(false);
        } else {
            if (silenced && bShowing && canPlayAudio) {
                GameAudioController::PlayGameOverTimer();
            }
            silenced = false;
            timeInCountdown += engine::Time::DeltaTime();
            SetBar(timeInCountdown);
            SetBodyShown(true);
        }
        co_await endOfFrame_;
        // Tested right after the wait, so a skip tapped at 1.2 seconds, making 4.2, ends the
        // prompt before SetBar can draw the overshoot.
        if (timeInCountdown >= TIME_ALLOWED) {
            // ReviveNow does not stop this routine itself, so a clock that runs out after a revive
            // must not end the run.
            if (bShowing) {
                BackButtonOnClick();
            }
            co_return;
        }
    }
}

// The first revive's clock: the bar empties, and the prompt stays until the free revive.
engine::Routine MenuResurrection::JustCountdownClock() {
    timeInCountdown = 0;
    while (timeInCountdown < TIME_ALLOWED) {
        if (!NotEnoughGemsShowing()) {
            timeInCountdown += engine::Time::DeltaTime();
            SetBar(timeInCountdown);
        }
        co_await endOfFrame_;
    }
}

void MenuResurrection::TapToSkipOnClick() {
    if (PlayerData::Revived()) {
        timeInCountdown += TIME_ALLOWED;
    }
}

// Gems.

void MenuResurrection::ButtonSaveMeOnClick() {
    if (GameData::GemsToSpend >= resurrectionCost) {
        gemWait_ = StartRoutine(WaitOnGemsPurchased());
    }
}

// The saved wallet pays; while it lies below the price the purchase waits for it.
engine::Routine MenuResurrection::WaitOnGemsPurchased() {
    GameData::GemsToSpend = PlayerData::Gems();
    while (true) {
        while (GameData::GemsToSpend < resurrectionCost && bShowing) {
            co_await endOfFrame_;
        }
        if (!bShowing) {
            co_return;
        }
        co_await engine::WaitForSeconds(GemWaitSeconds);
        while (QLMsgBox::IsShowingDialog()) {
            co_await engine::NextFrame();
        }
        // A video revive or a second tap's purchase may have settled the prompt during the waits;
        // returning here keeps the player from paying for it again.
        if (!bShowing) {
            co_return;
        }
        // The saved balance is read again after the waits, and no wait lies between this test and
        // the deduction, so the balance cannot fall below zero: 10 gems at price 8 leave 2.
        if (PlayerData::Gems() >= resurrectionCost) {
            break;
        }
        GameData::GemsToSpend = PlayerData::Gems();
    }
    PlayerData::SetGems(PlayerData::Gems() - resurrectionCost);
    GameData::GemsToSpend = PlayerData::Gems();
    bShowing = false;
    GameData::BoughtResurrectionsThisRun =
        QLUtility::SaturatingAdd(GameData::BoughtResurrectionsThisRun, 1);
    if (NMenuManager* manager = NMenuManager::Manager.Get();
        manager && manager->MenuNotEnoughGems) {
        manager->MenuNotEnoughGems->GotEnoughGems = true;
    }
    ReviveNow();
}

// The decision is made: the rider runs again and the display comes back.
void MenuResurrection::ReviveNow() {
    if (::GamePlayer* rider = GamePlayer.Get()) {
        rider->OnMenuResurrect();
    }
    PopPrompt();
    StopCountdownSound();
}

void MenuResurrection::StopCountdownSound() {
    // Cleared so that CountdownMenu, which may still be running, cannot start the sound again.
    canPlayAudio = false;
    GameAudioController::StopGameOverTimer();
}

// The free revive and the video.

void MenuResurrection::ButtonTutorialOnClick() {
    freeRevive_ = StartRoutine(FreeRevive());
}

void MenuResurrection::ButtonVideoOnClick() {
    // The offer is refreshed only every 5 seconds, so the advert may have gone since the button
    // was shown; readiness is asked again at the tap.
    if (!bShowing || !QLAdMobManager::Rewarded().IsReady()) {
        return;
    }
    GameData::BoughtResurrectionsThisRun =
        QLUtility::SaturatingAdd(GameData::BoughtResurrectionsThisRun, 1);
    freeRevive_ = StartRoutine(FreeRevive());
    const engine::Ref<MenuResurrection> self(this);
    QLAdMobManager::Rewarded().Show(
        VideoPlacement,
        [self] {
            if (MenuResurrection* live = self.Get()) {
                live->VideoWatched();
            }
        },
        QLMsgBox::ShowAdFailed);
}

engine::Routine MenuResurrection::FreeRevive() {
    while (QLMsgBox::IsShowingDialog()) {
        co_await engine::NextFrame();
    }
    // Must come before SetRevived below, since the step counts only for a player who has not
    // revived yet.
    if (PlayerData::OnboardingCompleted() == kGemReviveStep && !PlayerData::Revived()) {
        QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "GemRevive");
        PlayerData::SetOnboardingCompleted(kGemReviveStep + 1);
    }
    if (!bShowing) {
        co_return;
    }
    PlayerData::SetRevived(true);
    bShowing = false;
    ReviveNow();
}

void MenuResurrection::VideoWatched() {
    GameData::WatchingVid = true;
    StartRoutine(ResumeAfterVideo());
}

engine::Routine MenuResurrection::ResumeAfterVideo() {
    // Resuming waits for the end of the frame instead of running inside the advert's callback.
    co_await endOfFrame_;
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->ResumeGame();
    }
}

// Declining ends the run.

void MenuResurrection::BackButtonOnClick() {
    if (bAnimating) {
        return;
    }
    // A purchase or free revive still waiting must end here, or it could carry on after the
    // decline.
    StopAllRoutines();
    bShowing = false;
    GameAudioController::PlayMenuBack();
    StopCountdownSound();
    bAnimating = true;
    // The prompt leaves the stack before the rider is sent on, because PopMenu would take any
    // screen pushed over it instead.
    PopPrompt();
    if (::GamePlayer* rider = GamePlayer.Get()) {
        rider->SendToDeathMenu();
    }
    bAnimating = false;
}

// The video offer follows the connection and the advert's readiness.

engine::Routine MenuResurrection::UpdateAdButtons() {
    while (true) {
        RefreshAdButtons();
        co_await waitForFive;
    }
}

// Exactly one of the three is shown: the connection note when offline, the other note when online
// without an advert, and otherwise the button.
void MenuResurrection::RefreshAdButtons() {
    const bool online = InternetReachability::IsReachable();
    QLFirebaseManager::Crashlytics().SetCustomKey("Internet", online ? "true" : "false");
    const bool ready = online && QLAdMobManager::Rewarded().IsReady();
    SetActive(noInternet, !online);
    SetActive(VideoButton, ready);
    SetActive(noAdLoaded, online && !ready);
}
