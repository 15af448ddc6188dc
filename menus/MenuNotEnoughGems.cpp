/*
 * Runs the popup that counts the gems still missing for a revive. Show resets the flag and the
 * pack descriptions and starts the pop-in; from then on Update compares the wallet with the revive
 * cost while the panel is visible. The close button, the back button and Update all leave through
 * BackButtonOnClick, which stops the routines and hides the popup.
 */
#include "menus/MenuNotEnoughGems.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/QLUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuResurrection.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"

namespace {

template <class Handler>
void Bind(const engine::Ref<engine::Button>& button, engine::Ref<MenuNotEnoughGems> screen,
          Handler handler) {
    if (engine::Button* b = button.Get()) {
        // The handler looks the screen up at click time, so a click after the screen is gone does
        // nothing.
        b->onClick.Subscribe([screen, handler] {
            if (MenuNotEnoughGems* live = screen.Get()) {
                (live->*handler)();
            }
        });
    }
}

} // namespace

void MenuNotEnoughGems::Start() {
    const engine::Ref<MenuNotEnoughGems> self(this);
    Bind(ButtonClose, self, &MenuNotEnoughGems::CloseOnClick);
    Bind(ButtonBuy1, self, &MenuNotEnoughGems::Buy1OnClick);
    Bind(ButtonBuy2, self, &MenuNotEnoughGems::Buy2OnClick);
    Bind(ButtonBuy3, self, &MenuNotEnoughGems::Buy3OnClick);
}

void MenuNotEnoughGems::Show() {
    IMenu::Show();
    GotEnoughGems = false;
    for (InAppItem& item : InAppItems) {
        if (engine::TextMesh* description = item.DescriptionText.Get()) {
            description->SetText("");
        }
    }
    StartRoutine(PopIn());
}

engine::Routine MenuNotEnoughGems::PopIn() {
    m_Animating = true;
    if (engine::SceneObject* body = ScaleParent.Get()) {
        body->transform().SetLocalScale(engine::Vec3(PopupStartScale));
        QLUtility::TweenScaleEaseInOut(*body, PopupScaleTime, engine::Vec3(1));
    }
    co_await engine::WaitForSeconds(PopupScaleTime);
    m_Animating = false;
}

void MenuNotEnoughGems::Update() {
    if (!IsPanelVisible()) {
        return;
    }
    const int32_t cost = MenuResurrection::resurrectionCost;
    if (engine::TextMesh* need = NeedMore.Get()) {
        // Widened before subtracting, so the difference can't overflow 32 bits; a cost of 5 with 2
        // gems gives "You Need 3 More Gems".
        const int64_t missing = static_cast<int64_t>(cost) - GameData::GemsToSpend;
        need->SetText("You Need " + NumberFormat::Plain(missing) + " More Gems");
    }
    if (GameData::GemsToSpend >= cost || GotEnoughGems) {
        GotEnoughGems = false;
        BackButtonOnClick();
    }
}

void MenuNotEnoughGems::BackButtonOnClick() {
    // This can cut PopIn off before it clears m_Animating, so the last line here clears it.
    StopAllRoutines();
    GameAudioController::PlayMenuBack();
    m_Animating = true;
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->HideNotEnoughGemsMenu();
    } else {
        Hide();
    }
    m_Animating = false;
}
