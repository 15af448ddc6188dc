#pragma once
// Settings record "LevelServerSettings": the track editor's level server and its access token.
#include "services/SettingsFields.h"

#include <string>

class QLLevelServerData {
public:
    static constexpr const char* kRecordName = "LevelServerSettings";
    static constexpr const char* kApiPath = "/qzp/api";

    static const QLLevelServerData& Instance();
    void Describe(SettingsFields& fields);

    // Scheme, host and port; the API lies at kApiPath below it.
    std::string serverAddress;
    // Sent as the "token" query value; a secret.
    std::string accessToken;
};
