// The two offers' own parts: where the manager finds them, and the seasonal counts.
#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "progression/SantaToken.h"
#include "screens/MenuDaredevilPopup.h"
#include "screens/MenuSantaPopup.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"

#include <fmt/format.h>

// Each popup puts itself in its manager slot only while that slot is empty, so a second instance
// leaves the first in place. The seasonal popup builds on the shared OfferPopup::Show and then
// fills in its token count and the days left.
void MenuDaredevilPopup::Awake() {
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->DaredevilPopup) {
        manager->DaredevilPopup = this;
    }
}

// Its panel must be active, whatever its parents.
bool MenuDaredevilPopup::CanClose() const {
    return Panel && Panel->ActiveSelf();
}

void MenuSantaPopup::Awake() {
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->SantaPopup) {
        manager->SantaPopup = this;
    }
}

std::string MenuSantaPopup::DaysText(int32_t days) {
    return fmt::format("ONLY {} DAYS REMAINING!", days);
}

void MenuSantaPopup::Show() {
    OfferPopup::Show();
    const SantaToken& token = SantaToken::Instance();
    const std::string count = fmt::format("{}/{}", token.CurrentTokens(), token.MaxTokens());
    // Front and back labels take the same string, so with 3 of 10 tokens both read 3/10; changing
    // one alone would make the layers differ.
    StoreKit::SetText(BoxAmountFront, count);
    StoreKit::SetText(BoxAmountBack, count);
    const std::string days = DaysText(GameData::DaysRemainOfChristmas());
    StoreKit::SetText(TimeRemainFront, days);
    StoreKit::SetText(TimeRemainBack, days);
}
