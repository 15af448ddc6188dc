#pragma once
// What the two resource-pack offers share: a card that grows in and shrinks away, its reward
// icons and price, and a buy button that only reports the tap; the purchase itself is not part of
// the game.
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

#include <cstdint>
#include <functional>

class OfferPopup : public IMenu {
public:
    engine::Ref<engine::Button> CloseButton, BuyButton;
    engine::Ref<engine::SceneObject> Holder;
    engine::Vec3 startScale{1, 1, 1};
    bool isAnimating = false;
    bool isShowing = false;
    engine::Ref<engine::TextMesh> PriceFront, PriceBack;
    engine::Ref<engine::SceneObject> CoinReward, GemReward, HelmetReward, RocketReward,
        HelicopterReward;

    void Show() override;
    void OnBackButtonPressed() override;
    void PopupHide();

    engine::Routine Grow();
    engine::Routine Shrink(std::function<void()> finish);

protected:
    void Start() override;
    // The analytics category the buy button reports.
    virtual const char* Category() const = 0;
    // Whether the close sequence may start now.
    virtual bool CanClose() const { return IsPanelShowing(); }

private:
    void Close();
    void Buy();
};
