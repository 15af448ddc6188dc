#pragma once
// Settings record "BaseDefaults": defaults shared by the services.
#include "services/SettingsFields.h"

#include <cstdint>

class QLBaseDefaults {
public:
    static constexpr const char* kRecordName = "BaseDefaults";
    static constexpr int32_t kDefaultUserAge = 13;

    // The record as read from the settings file; always there (defaults when unset).
    static const QLBaseDefaults* Instance();
    static int32_t GetDefaultUserAge() { return Instance()->defaultUserAge; }
    // Start-up step: the record comes from the settings file, read before the first scene.
    static void InitialiseOnLoad();

    void Describe(SettingsFields& fields);

    int32_t defaultUserAge = kDefaultUserAge;
};
