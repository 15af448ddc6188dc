/*
 * Hands out the shared settings record read-only and lists its two fields by name for the settings
 * code.
 */
#include "services/QLLevelServerData.h"

#include "services/ServiceSettings.h"

const QLLevelServerData& QLLevelServerData::Instance() {
    return ServiceSettings::LevelServer();
}

void QLLevelServerData::Describe(SettingsFields& fields) {
    fields.Address("serverAddress", serverAddress);
    fields.Secret("accessToken", accessToken);
}
