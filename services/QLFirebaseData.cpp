/*
 * Fetches the shared settings record from ServiceSettings and lists its fields by name to a
 * SettingsFields object. Describe passes the members themselves, each next to the text that names
 * it.
 */
#include "services/QLFirebaseData.h"

#include "services/ServiceSettings.h"

const QLFirebaseData& QLFirebaseData::Instance() {
    return ServiceSettings::Firebase();
}

void QLFirebaseData::Describe(SettingsFields& fields) {
    fields.Flag("useAnalytics", useAnalytics);
    fields.Flag("useCrashlytics", useCrashlytics);
    fields.Flag("useRemoteConfig", useRemoteConfig);
    fields.Flag("testCrashlytics", testCrashlytics);
    fields.Flag("verboseLogging", verboseLogging);
    fields.Flag("instantFetchConfig", instantFetchConfig);
    fields.Flag("triggerHardwareEvent", triggerHardwareEvent);
    fields.Address("remoteConfigAddress", remoteConfigAddress);
}
