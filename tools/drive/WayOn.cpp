#include "tools/drive/WayOn.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiControls.h"
#include "tools/drive/Driver.h"

#include <array>
#include <string>
#include <string_view>

namespace curbstorm::WayOn {

namespace {

// In the order they can stand over one another: an advert covers everything. A mystery card's
// tap to continue shows only once a card is turned, and the turned card stays pressable, so the
// tap comes first. The results' play button leads home, where the menu's starts the next run.
constexpr std::array<std::string_view, 7> kWaysOn = {
    "AdClose",        "TapToSkip",  "TapToContinue", "CardButton0",
    "ContinueButton", "PlayButton", "TapToPlay"};

bool InReach(std::string_view name) {
    const engine::Button* button = engine::UiControls::Find(name);
    return button && engine::UiControls::IsPressable(*button);
}

} // namespace

bool Press(Driver& driver) {
    for (std::string_view name : kWaysOn) {
        if (!InReach(name)) {
            continue;
        }
        std::string error;
        std::string output;
        const auto command = ParseDriveCommand("press " + std::string(name), error);
        return command && driver.Run(*command, output, error);
    }
    return false;
}

} // namespace curbstorm::WayOn
