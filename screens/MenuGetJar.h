#pragma once
// An offer wall with the wallet: its top and bottom bars slide in by 100 units while the
// background fades in, and out again on back. Its offer buttons answer nothing. Nothing opens it.
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

#include <array>

class MenuGetJar : public IMenu {
public:
    static constexpr float TWEEN_COLOR_TIME = 0.4f;
    static constexpr float OfferSpacing = 150.0f;
    // How far the bars stand out while hidden, in the screen's virtual pixels.
    static constexpr float AnchorOffset = 100;

    engine::Ref<engine::Button> BackButton;
    engine::Ref<engine::Button> OfferAButton, OfferBButton, OfferCButton, OfferDButton,
        OfferEButton, OfferFButton, OfferGButton, OfferHButton;
    engine::Ref<engine::TextMesh> CurrentCoinsLabel, CurrentGemsLabel;
    engine::Ref<engine::Sprite> BackgroundSprite;
    engine::Ref<engine::SceneObject> TopAnchorOffsetObject, BottomAnchorOffsetObject;
    engine::Ref<engine::SceneObject> OfferAOffsetObject, OfferBOffsetObject, OfferCOffsetObject,
        OfferDOffsetObject;
    bool m_AnimatingMenu = false;
    // Virtual pixels to the bars' local units.
    float unitsPerPixel = 2.0f / 1133.0f;

    // The offer fields in letter order, for building them in a loop.
    std::array<engine::Ref<engine::Button>*, 8> OfferButtons() {
        return {&OfferAButton, &OfferBButton, &OfferCButton, &OfferDButton,
                &OfferEButton, &OfferFButton, &OfferGButton, &OfferHButton};
    }
    std::array<engine::Ref<engine::SceneObject>*, 4> OfferOffsetObjects() {
        return {&OfferAOffsetObject, &OfferBOffsetObject, &OfferCOffsetObject, &OfferDOffsetObject};
    }

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    engine::Routine AnimateOut();

protected:
    void Start() override;

private:
    void PlaceBars(float out);
    void TweenBars(float out, float alpha);
};
