/*
 * Runs a connect popup from opening to what follows it. Show starts the grow routine; the close
 * button and the back button both lead to Close, which starts the shrink, and only after the
 * shrink is the menu popped and AfterClose called. The connect button logs an analytics event and
 * leaves the popup open.
 */
#include "screens/SocialPopup.h"

#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "screens/PopupScale.h"
#include "services/QLFirebaseManager.h"

void SocialPopup::Start() {
    // The handlers hold a tracked reference and look the popup up at each tap, so a tap after its
    // destruction does nothing.
    const engine::Ref<SocialPopup> self(*this);
    if (engine::Button* close = CloseButton.Get()) {
        close->onClick.Subscribe([self] {
            if (SocialPopup* popup = self.Get()) {
                popup->Close();
            }
        });
    }
    if (engine::Button* connect = ConnectButton.Get()) {
        connect->onClick.Subscribe([self] {
            if (SocialPopup* popup = self.Get()) {
                QLFirebaseManager::Analytics().LogEvent("Facebook", "Login", popup->Source());
            }
        });
    }
}

void SocialPopup::Show() {
    IMenu::Show();
    StartRoutine(Grow());
}

void SocialPopup::OnBackButtonPressed() {
    Close();
}

void SocialPopup::Close() {
    // Both routines hand isAnimating to PopupScale; while it is set, or once the panel is hidden,
    // a close request is dropped.
    if (isAnimating || !IsPanelShowing()) {
        return;
    }
    StartRoutine(Shrink());
}

engine::Routine SocialPopup::Grow() {
    return PopupScale::Grow(Holder, startScale, isAnimating);
}

engine::Routine SocialPopup::Shrink() {
    co_await PopupScale::Tween(Holder, engine::Vec3(0), isAnimating);
    // The pop comes before AfterClose, which may open another menu: in the reverse order the pop
    // would meet that new menu on top.
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->PopMenu();
    }
    AfterClose();
}

void MenuFacebookPopup::AfterClose() {
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (!manager) {
        return;
    }
    // A run that hit the high score goes to the high score menu, any other to the death menu.
    if (GameData::HitHighscore) {
        manager->DisplayMenuHighScore(false);
    } else {
        manager->OnDeathMenuShow(false);
    }
}
