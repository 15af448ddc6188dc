#pragma once
// The resource-pack offer, opened from the main menu and from the shop's resource item.
//
//     NMenuManager::Manager->DisplayDaredevilPopup(true);   // over the screen below
#include "screens/OfferPopup.h"

class MenuDaredevilPopup : public OfferPopup {
public:
    int32_t daredevilInAppPos = 0;

protected:
    void Awake() override;
    const char* Category() const override { return "Resource Pack"; }
    bool CanClose() const override;
};
