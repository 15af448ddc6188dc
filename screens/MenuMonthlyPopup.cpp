#include "screens/MenuMonthlyPopup.h"

#include "core/QLUtility.h"
#include "menus/NMenuManager.h"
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
    isAnimating = true;
    if (engine::SceneObject* holder = Holder.Get()) {
        holder->transform().SetLocalScale(engine::Vec3(0));
        QLUtility::TweenScaleEaseInOut(*holder, PopupScaleTime, startScale);
    }
    co_await engine::WaitForSeconds(PopupScaleTime);
    isAnimating = false;
}

engine::Routine MenuMonthlyPopup::Shrink(std::function<void()> finish) {
    isAnimating = true;
    if (engine::SceneObject* holder = Holder.Get()) {
        QLUtility::TweenScaleEaseInOut(*holder, PopupScaleTime, engine::Vec3(0));
    }
    co_await engine::WaitForSeconds(PopupScaleTime);
    isAnimating = false;
    finish();
}
