#pragma once
// Settings record "NativeSettings": the native store helpers' switches and this game's store ids.
#include "services/SettingsFields.h"

#include <string>

class QLNativeManagerData {
public:
    static constexpr const char* kRecordName = "NativeSettings";
    static constexpr const char* kDefaultPackageId = "com.quenlow.curbstorm";

    static const QLNativeManagerData& Instance();
    void Describe(SettingsFields& fields);

    bool verboseLogging = false;
    std::string iOSAppId;
    std::string androidPackageId = kDefaultPackageId;
};
