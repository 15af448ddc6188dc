/*
 * Asks the plug-in for the network's options once, at construction; SetConsent forwards to them
 * and does nothing when none were obtained.
 */
#include "services/QLMediationOptionsUnit.h"

#include "services/PlatformPlugins.h"

QLMediationOptionsUnit::QLMediationOptionsUnit(const std::string& network)
    : network_(network) {
    if (const auto plugin = PlatformPlugins::Adverts()) {
        options_ = plugin->MakeMediationOptions(network);
    }
}

void QLMediationOptionsUnit::SetConsent() {
    if (options_) {
        options_->SetConsent();
    }
}
