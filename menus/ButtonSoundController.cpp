/*
 * Plays a click sound whenever the button is clicked while this component is enabled. The
 * subscription is made in OnEnable and dropped in OnDisable, with subscription_ at 0 meaning none.
 */
#include "menus/ButtonSoundController.h"

#include "core/GameAudioController.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

void ButtonSoundController::Awake() {
    // A button assigned beforehand is kept.
    if (!uiItem) {
        uiItem = object().GetComponent<engine::Button>();
    }
}

void ButtonSoundController::OnEnable() {
    engine::Button* button = uiItem.Get();
    // The subscription check stops a repeated enable from doubling the sound.
    if (!button || ButtonType == BUTTON_TYPE::NONE || subscription_ != 0) {
        return;
    }
    subscription_ = button->onClick.Subscribe([sound = engine::Ref<ButtonSoundController>(this)] {
        if (const ButtonSoundController* live = sound.Get()) {
            live->PlayClickSound();
        }
    });
}

void ButtonSoundController::OnDisable() {
    if (engine::Button* button = uiItem.Get(); button && subscription_ != 0) {
        button->onClick.Unsubscribe(subscription_);
    }
    // Reset even when the button has gone, or the next OnEnable would refuse to subscribe.
    subscription_ = 0;
}

void ButtonSoundController::PlayClickSound() const {
    switch (ButtonType) {
    case BUTTON_TYPE::BACK_BUTTON:
        GameAudioController::PlayBackUIClick();
        break;
    case BUTTON_TYPE::STANDARD_BUTTON:
        GameAudioController::PlayStandardUIClick();
        break;
    case BUTTON_TYPE::NONE:
        break;
    }
}
