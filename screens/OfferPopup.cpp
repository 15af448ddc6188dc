/*
 * Runs an offer card from Show, which grows the holder from nothing, to Close, which shrinks it
 * and only then pops the menu. The back button, the close button and PopupHide all end in Close,
 * and isAnimating keeps it from starting while a tween runs.
 */
#include "screens/OfferPopup.h"

#include "menus/NMenuManager.h"
#include "screens/PopupScale.h"
#include "services/QLFirebaseManager.h"

void OfferPopup::Start() {
    // The handlers hold a tracked reference, so a click after the popup is gone finds null and
    // does nothing.
    const engine::Ref<OfferPopup> self(*this);
    if (engine::Button* close = CloseButton.Get()) {
        close->onClick.Subscribe([self] {
            if (OfferPopup* popup = self.Get()) {
                popup->Close();
            }
        });
    }
    if (engine::Button* buy = BuyButton.Get()) {
        buy->onClick.Subscribe([self] {
            if (OfferPopup* popup = self.Get()) {
                popup->Buy();
            }
        });
    }
}

void OfferPopup::Show() {
    IMenu::Show();
    if (engine::SceneObject* holder = Holder.Get()) {
        holder->transform().SetLocalScale(engine::Vec3(0));
    }
    StartRoutine(Grow());
    isShowing = true;
}

void OfferPopup::OnBackButtonPressed() {
    Close();
}

void OfferPopup::PopupHide() {
    if (isShowing) {
        Close();
    }
}

void OfferPopup::Buy() {
    QLFirebaseManager::Analytics().LogEvent(Category(), "Buy", int64_t{1});
}

void OfferPopup::Close() {
    if (isAnimating || !CanClose()) {
        return;
    }
    StartRoutine(Shrink([this] {
        // Cleared before the pop, so a PopupHide during it does not close again.
        isShowing = false;
        if (NMenuManager* manager = NMenuManager::Manager.Get()) {
            manager->PopMenu();
        }
    }));
}

engine::Routine OfferPopup::Grow() {
    return PopupScale::Tween(Holder, startScale, isAnimating);
}

engine::Routine OfferPopup::Shrink(std::function<void()> finish) {
    co_await PopupScale::Tween(Holder, engine::Vec3(0), isAnimating);
    finish();
}
