#pragma once
// Settings record "WebSettings": the maker's web host (privacy and terms pages) and the support
// mail address.
#include "services/SettingsFields.h"

#include <string>

class QLWebData {
public:
    static constexpr const char* kRecordName = "WebSettings";

    static const QLWebData& Instance();
    void Describe(SettingsFields& fields);

    // A host name; the pages open as https://host/privacy.php and https://host/tos.
    std::string webHost;
    std::string supportAddress;
};
