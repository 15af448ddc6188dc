/*
 * Grows the what's-new card in from nothing, fills in the version line, and pops the menu once the
 * card has shrunk again. Both buttons and the back key end in the same Close, which starts Shrink;
 * the pop runs in the callback that Shrink calls at its end.
 */
#include "screens/MenuMonthlyPopup.h"

#include "menus/NMenuManager.h"
#include "screens/PopupScale.h"
#include "screens/StoreKit.h"
#include "services/QLRatingsManager.h"

namespace {

// No ratings manager is installed: the version it reports is none.
std::string RatingsVersion() {
    QLRatingsManager* ratings = QLRatingsManager::Manager();
    if (!ratings) {
        return {};
    }
    try {
        return "V" + ratings->GetVersion();
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace

void MenuMonthlyPopup::Start() {
    // The handlers keep a tracked reference and look it up at each click, so a click that finds no
    // popup does nothing.
    const engine::Ref<MenuMonthlyPopup> self(*this);
    for (const engine::Ref<engine::Button>& button : {CloseButton, LetsGoButton}) {
        if (engine::Button* b = button.Get()) {
            b->onClick.Subscribe([self] {
                if (MenuMonthlyPopup* popup = self.Get()) {
                    popup->Close();
                }
            });
        }
    }
}

void MenuMonthlyPopup::Show() {
    IMenu::Show();
    if (engine::SceneObject* holder = Holder.Get()) {
        holder->transform().SetLocalScale(engine::Vec3(0));
    }
    isShowing = true;
    StartRoutine(Grow());
    StoreKit::SetText(Version, RatingsVersion());
}

void MenuMonthlyPopup::OnBackButtonPressed() {
    Close();
}

void MenuMonthlyPopup::BackButtonOnClick() {
    Close();
}

void MenuMonthlyPopup::LetsGoButtonOnClick() {
    Close();
}

void MenuMonthlyPopup::Close() {
    // The flag is handed to PopupScale for both tweens; while it is set a second press is dropped,
    // so one closing pops one menu.
    if (isAnimating || !IsPanelShowing()) {
        return;
    }
    StartRoutine(Shrink([this] {
        isShowing = false;
        if (NMenuManager* manager = NMenuManager::Manager.Get()) {
            manager->PopMenu();
        }
    }));
}

engine::Routine MenuMonthlyPopup::Grow() {
    return PopupScale::Grow(Holder, startScale, isAnimating);
}

engine::Routine MenuMonthlyPopup::Shrink(std::function<void()> finish) {
    co_await PopupScale::Tween(Holder, engine::Vec3(0), isAnimating);
    finish();
}
