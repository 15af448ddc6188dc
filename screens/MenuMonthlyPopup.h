#pragma once
// The what's-new popup: a card that grows in, shows the version and closes with either of its
// two buttons, ignoring them while it grows or shrinks.
//
//     NMenuManager::Manager->DisplayMonthlyPopup();
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

#include <functional>

class MenuMonthlyPopup : public IMenu {
public:
    engine::Ref<engine::Button> CloseButton, LetsGoButton;
    engine::Ref<engine::SceneObject> Holder;
    engine::Vec3 startScale{1, 1, 1};
    bool isAnimating = false;
    bool isShowing = false;
    engine::Ref<engine::TextMesh> Version;

    void Show() override;
    void OnBackButtonPressed() override;
    void BackButtonOnClick();
    void LetsGoButtonOnClick();

    engine::Routine Grow();
    engine::Routine Shrink(std::function<void()> finish);

protected:
    void Start() override;

private:
    void Close();
};
