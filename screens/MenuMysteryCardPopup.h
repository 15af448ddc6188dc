#pragma once
// A popup that offers a free mystery card for a rewarded video. Nothing in the game opens it yet.
//
//     NMenuManager::Manager->DisplayMenuMysteryCardPopup(false);
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "menus/IMenu.h"

class MenuMysteryCardPopup : public IMenu {
public:
    static constexpr const char* Placement = "FreeMysteryCard";

    engine::Ref<engine::Button> BuyNow, Close;
    engine::Ref<engine::SceneObject> Holder;
    engine::Vec3 startScale{1};
    bool isAnimating = false;

    void Show() override;
    void OnBackButtonPressed() override;
    void BuyButtonOnClick();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Grow();
    engine::Routine ShrinkAndPop();
    bool wired_ = false;
};
