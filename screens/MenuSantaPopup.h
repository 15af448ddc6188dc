#pragma once
// The seasonal pack offer, with the seasonal token count and the days left. Nothing opens it.
//
//     NMenuManager::Manager->DisplaySantaPopup(false);
#include "screens/OfferPopup.h"

#include <string>

class MenuSantaPopup : public OfferPopup {
public:
    int32_t santaInAppPos = 0;
    engine::Ref<engine::TextMesh> BoxAmountFront, BoxAmountBack, TimeRemainFront, TimeRemainBack;

    void Show() override;
    static std::string DaysText(int32_t days);

protected:
    void Awake() override;
    const char* Category() const override { return "Santa"; }
};
