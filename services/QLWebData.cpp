/*
 * Hands out the web record held by ServiceSettings and names its two text fields.
 */
#include "services/QLWebData.h"

#include "services/ServiceSettings.h"

const QLWebData& QLWebData::Instance() {
    return ServiceSettings::Web();
}

void QLWebData::Describe(SettingsFields& fields) {
    fields.Text("webHost", webHost);
    fields.Text("supportAddress", supportAddress);
}
