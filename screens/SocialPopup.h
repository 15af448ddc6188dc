#pragma once
// What the two connect-to-a-social-network popups share: a card that grows in and shrinks away,
// and a connect button that only reports the tap.
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "menus/IMenu.h"

#include <functional>

class SocialPopup : public IMenu {
public:
    engine::Ref<engine::Button> CloseButton, ConnectButton;
    engine::Ref<engine::SceneObject> Holder;
    engine::Vec3 startScale{1, 1, 1};
    bool isAnimating = false;

    void Show() override;
    void OnBackButtonPressed() override;

protected:
    void Start() override;
    // Where the connect button reports it was tapped.
    virtual const char* Source() const = 0;
    // What follows the pop.
    virtual void AfterClose() {}

private:
    void Close();
    engine::Routine Grow();
    engine::Routine Shrink();
};

// Offered after a run: closing it goes on to the results.
class MenuFacebookPopup : public SocialPopup {
protected:
    const char* Source() const override { return "Facebook Popup"; }
    void AfterClose() override;
};

class MenuFacebookPopupMainMenu : public SocialPopup {
protected:
    const char* Source() const override { return "Facebook Popup From Main Menu"; }
};
