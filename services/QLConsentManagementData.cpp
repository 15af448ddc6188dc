/*
 * Binds the consent record's fields to their names in the settings, and returns the record that
 * ServiceSettings holds.
 */
#include "services/QLConsentManagementData.h"

#include "services/ServiceSettings.h"

#include <array>

namespace {

// These numbers must equal those of QLConsentDebugGeography, which skips 2: a position in this
// list is not the value, as RegulatedUsaState is third but has the value 3.
constexpr std::array<SettingsChoice, 4> kGeographies{
    {{"Disabled", 0}, {"EEA", 1}, {"RegulatedUsaState", 3}, {"Other", 4}}};

} // namespace

const QLConsentManagementData& QLConsentManagementData::Instance() {
    return ServiceSettings::ConsentManagement();
}

void QLConsentManagementData::Describe(SettingsFields& fields) {
    fields.Secret("adMobAndroidAppId", adMobAndroidAppId);
    fields.Secret("adMobIosAppId", adMobIosAppId);
    fields.Flag("debugModeEnabled", debugModeEnabled);
    fields.Flag("verboseLogging", verboseLogging);
    fields.Text("testDeviceId", testDeviceId);
    fields.Choice("debugGeography", debugGeography, kGeographies);
}
