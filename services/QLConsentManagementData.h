/*
 * Holds the consent settings as plain values, with defaults that leave debugging and verbose
 * logging off.
 */
#pragma once
// Settings record "ConsentManagementSettings": the consent plug-in's application ids and its
// debug switches.
#include "services/SettingsFields.h"

#include <cstdint>
#include <string>

// The number itself goes to the plug-in, so renumbering changes what it receives.
enum class QLConsentDebugGeography : int32_t {
    Disabled = 0,
    EEA = 1,
    RegulatedUsaState = 3,
    Other = 4
};

class QLConsentManagementData {
public:
    static constexpr const char* kRecordName = "ConsentManagementSettings";

    static const QLConsentManagementData& Instance();
    void Describe(SettingsFields& fields);

    std::string adMobAndroidAppId;
    std::string adMobIosAppId;
    // While this is false, testDeviceId and debugGeography are not passed to the plug-in.
    bool debugModeEnabled = false;
    bool verboseLogging = false;
    std::string testDeviceId;
    QLConsentDebugGeography debugGeography = QLConsentDebugGeography::Disabled;
};
