/*
 * Offers a mystery card in exchange for a rewarded ad: the first callback given to the ad service
 * opens the card screen, the second reports a failure. Closing shrinks the holder first and then
 * pops the menu.
 */
#include "screens/MenuMysteryCardPopup.h"

#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "screens/PopupScale.h"
#include "screens/ScreenKit.h"
#include "services/QLAdMobManager.h"

namespace {

NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

} // namespace

void MenuMysteryCardPopup::Awake() {
    // An occupied slot is kept, so a second popup does not replace the first.
    if (NMenuManager* manager = ScreenKit::SceneManager();
        manager && !manager->MenuMysteryCardPopup) {
        manager->MenuMysteryCardPopup = this;
    }
}

void MenuMysteryCardPopup::Start() {
    // Show calls this too, as it may come before the engine's own call; the flag keeps each click
    // from being subscribed twice.
    if (wired_) {
        return;
    }
    wired_ = true;
    if (engine::Button* buy = BuyNow.Get()) {
        buy->onClick.Subscribe([this] { BuyButtonOnClick(); });
    }
    if (engine::Button* close = Close.Get()) {
        close->onClick.Subscribe([this] { OnBackButtonPressed(); });
    }
}

void MenuMysteryCardPopup::Show() {
    Start();
    IMenu::Show();
    StartRoutine(Grow());
}

engine::Routine MenuMysteryCardPopup::Grow() {
    if (!Holder) {
        return {};
    }
    return PopupScale::Grow(Holder, startScale, isAnimating);
}

void MenuMysteryCardPopup::BuyButtonOnClick() {
    QLAdMobManager::Rewarded().Show(
        Placement,
        [] {
            if (NMenuManager* manager = Manager()) {
                manager->DisplayMenuMysteryCard();
            }
        },
        QLMsgBox::ShowAdFailed);
}

void MenuMysteryCardPopup::OnBackButtonPressed() {
    // Presses during a tween are dropped, so the menu is not popped twice.
    if (isAnimating || !IsPanelShowing()) {
        return;
    }
    StartRoutine(ShrinkAndPop());
}

engine::Routine MenuMysteryCardPopup::ShrinkAndPop() {
    co_await PopupScale::Tween(Holder, engine::Vec3(0), isAnimating);
    if (NMenuManager* manager = Manager()) {
        manager->PopMenu();
    }
}
