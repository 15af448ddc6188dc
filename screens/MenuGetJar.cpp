/*
 * Slides two bars and fades a background as the menu opens and closes. Show puts everything in the
 * hidden pose and tweens it in, while back runs AnimateOut, which tweens it out and only then pops
 * the menu. PlaceBars and TweenBars share one measure, where 1 is fully out and 0 is in place.
 */
#include "screens/MenuGetJar.h"

#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "engine/ui/Tween.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "screens/StoreKit.h"

namespace {

using engine::Vec3;

} // namespace

void MenuGetJar::Start() {
    if (engine::Button* back = BackButton.Get()) {
        back->onClick.Subscribe([ref = engine::Ref<MenuGetJar>(*this)] {
            if (MenuGetJar* s = ref.Get()) {
                s->OnBackButtonPressed();
            }
        });
    }
}

// Sets the pose at once. For out = 1 the shift is 100 * 2 / 1133, about 0.18 units: up for the top
// bar and down for the bottom one.
void MenuGetJar::PlaceBars(float out) {
    const float shift = out * AnchorOffset * unitsPerPixel;
    if (engine::SceneObject* top = TopAnchorOffsetObject.Get()) {
        top->transform().SetLocalPosition(Vec3(0, shift, 0));
    }
    if (engine::SceneObject* bottom = BottomAnchorOffsetObject.Get()) {
        bottom->transform().SetLocalPosition(Vec3(0, -shift, 0));
    }
}

void MenuGetJar::TweenBars(float out, float alpha) {
    const float shift = out * AnchorOffset * unitsPerPixel;
    if (engine::SceneObject* top = TopAnchorOffsetObject.Get()) {
        engine::Tween::Position(*top, Vec3(0, shift, 0), TWEEN_COLOR_TIME, engine::Ease::EaseInOut);
    }
    if (engine::SceneObject* bottom = BottomAnchorOffsetObject.Get()) {
        engine::Tween::Position(*bottom, Vec3(0, -shift, 0), TWEEN_COLOR_TIME,
                                engine::Ease::EaseInOut);
    }
    if (engine::Sprite* background = BackgroundSprite.Get()) {
        engine::Tween::Alpha(background->object(), alpha, TWEEN_COLOR_TIME,
                             engine::Ease::EaseInOut);
    }
}

void MenuGetJar::Show() {
    IMenu::Show();
    // The hidden pose has to be set before the tween starts, or the bars would have no way to
    // slide.
    PlaceBars(1);
    if (engine::Sprite* background = BackgroundSprite.Get()) {
        background->SetFade(0);
    }
    TweenBars(0, 1);
    StoreKit::SetText(CurrentCoinsLabel, NumberFormat::N0(PlayerData::Coins()));
    StoreKit::SetText(CurrentGemsLabel, NumberFormat::N0(PlayerData::Gems()));
}

void MenuGetJar::Hide() {
    IMenu::Hide();
    PlaceBars(1);
    if (engine::Sprite* background = BackgroundSprite.Get()) {
        background->SetFade(0);
    }
}

void MenuGetJar::OnBackButtonPressed() {
    // A second press during the slide would start another AnimateOut and pop one more menu.
    if (m_AnimatingMenu) {
        return;
    }
    GameAudioController::PlayMissionBack();
    StartRoutine(AnimateOut());
}

engine::Routine MenuGetJar::AnimateOut() {
    m_AnimatingMenu = true;
    TweenBars(1, 0);
    co_await engine::WaitForSeconds(TWEEN_COLOR_TIME);
    // Cleared before the pop, so back works again when the menu is next shown.
    m_AnimatingMenu = false;
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->PopMenu();
    }
}
