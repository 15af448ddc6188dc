#pragma once
// Settings record "FirebaseSettings": switches of the analytics, crash-report and
// remote-configuration service, and where its remote configuration comes from on this platform.
#include "services/SettingsFields.h"

#include <string>

class QLFirebaseData {
public:
    static constexpr const char* kRecordName = "FirebaseSettings";

    static const QLFirebaseData& Instance();
    void Describe(SettingsFields& fields);

    // Not consulted: set-up always makes all three parts.
    bool useAnalytics = true;
    bool useCrashlytics = true;
    bool useRemoteConfig = true;
    bool testCrashlytics = false;
    bool verboseLogging = false;
    bool instantFetchConfig = false;
    bool triggerHardwareEvent = true;
    // The address the remote configuration is fetched from; empty: the defaults, offline.
    std::string remoteConfigAddress;
};
