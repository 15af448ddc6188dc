/*
 * Keeps the chosen age in two preferences, the number and a flag that a choice was made, and tells
 * listeners when the effective age changes.
 */
#include "services/AgeVerification.h"

#include "engine/storage/PreferenceStore.h"
#include "services/QLBaseDefaults.h"

bool AgeVerification::HasSelectedAge() {
    return engine::PreferenceStore::Main().GetInt(kHasSelectedAgeKey) == 1;
}

int32_t AgeVerification::SelectedAge() {
    if (!HasSelectedAge()) {
        return QLBaseDefaults::GetDefaultUserAge();
    }
    return engine::PreferenceStore::Main().GetInt(kSelectedAgeKey);
}

void AgeVerification::SetSelectedAge(int32_t age) {
    // Must come before the writes, which change what SelectedAge returns. A first choice equal to
    // the default counts as no change.
    const bool changed = age != SelectedAge();
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    prefs.SetInt(kSelectedAgeKey, age);
    prefs.SetInt(kHasSelectedAgeKey, 1);
    // Raised after both writes, so listeners already read the new age.
    if (changed) {
        ageUpdated_.Invoke();
    }
}

int AgeVerification::AddListenerAgeUpdated(std::function<void()> listener) {
    return ageUpdated_.Subscribe(std::move(listener));
}

void AgeVerification::RemoveListenerAgeUpdated(int id) {
    ageUpdated_.Unsubscribe(id);
}
