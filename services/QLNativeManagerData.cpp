/*
 * Gives read-only access to the shared settings record and names its fields to the settings code.
 * Describe is not const, so it cannot be called through Instance().
 */
#include "services/QLNativeManagerData.h"

#include "services/ServiceSettings.h"

const QLNativeManagerData& QLNativeManagerData::Instance() {
    return ServiceSettings::Native();
}

void QLNativeManagerData::Describe(SettingsFields& fields) {
    fields.Flag("verboseLogging", verboseLogging);
    fields.Text("iOSAppId", iOSAppId);
    fields.Text("androidPackageId", androidPackageId);
}
