#include "services/QLBaseDefaults.h"

#include "services/ServiceSettings.h"

const QLBaseDefaults* QLBaseDefaults::Instance() {
    return &ServiceSettings::BaseDefaults();
}

void QLBaseDefaults::InitialiseOnLoad() {
    // The settings file is read before the first scene; nothing more to load here.
}

void QLBaseDefaults::Describe(SettingsFields& fields) {
    fields.Integer("defaultUserAge", defaultUserAge);
}
