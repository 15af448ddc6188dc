#pragma once
// The click of a button: every audible click of the menus comes from this behaviour on the
// button's object, the back click for back buttons and the standard one for the rest.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <cstdint>

namespace engine {
class Button;
}

class ButtonSoundController : public engine::Component {
public:
    enum class BUTTON_TYPE : int32_t { STANDARD_BUTTON = 0, BACK_BUTTON = 1, NONE = 2 };

    BUTTON_TYPE ButtonType = BUTTON_TYPE::STANDARD_BUTTON;
    // The clickable item on the same object, found on creation.
    engine::Ref<engine::Button> uiItem;

    void PlayClickSound() const;
    bool IsSubscribed() const { return subscription_ != 0; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int subscription_ = 0;
};
