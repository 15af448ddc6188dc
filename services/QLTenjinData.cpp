/*
 * Hands out the attribution record held by ServiceSettings and names its fields, both keys as
 * secrets.
 */
#include "services/QLTenjinData.h"

#include "services/ServiceSettings.h"

const QLTenjinData& QLTenjinData::Instance() {
    return ServiceSettings::Tenjin();
}

void QLTenjinData::Describe(SettingsFields& fields) {
    fields.Secret("androidKey", androidKey);
    fields.Secret("iosKey", iosKey);
    fields.Flag("verboseLogging", verboseLogging);
}
