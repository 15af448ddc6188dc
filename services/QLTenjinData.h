#pragma once
// Settings record "TenjinSettings": the attribution service's application keys.
#include "services/SettingsFields.h"

#include <string>

class QLTenjinData {
public:
    static constexpr const char* kRecordName = "TenjinSettings";

    static const QLTenjinData& Instance();
    void Describe(SettingsFields& fields);

    std::string androidKey;
    std::string iosKey;
    bool verboseLogging = false;
};
