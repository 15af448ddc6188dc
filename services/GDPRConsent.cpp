/*
 * Reads and writes the consent state straight from the preference store, with no copy in memory,
 * so each getter sees the latest write. The three flags share ReadFlag and WriteFlag, while the
 * location is a plain integer. Only the personalisation flag has listeners.
 */
#include "services/GDPRConsent.h"

#include "engine/storage/PreferenceStore.h"

namespace {

// Exactly 1 is true; any other stored number reads as false.
bool ReadFlag(const char* key) {
    return engine::PreferenceStore::Main().GetInt(key) == 1;
}

void WriteFlag(const char* key, bool value) {
    engine::PreferenceStore::Main().SetInt(key, value ? 1 : 0);
}

} // namespace

bool GDPRConsent::ShowPersonalisedAds() {
    return ReadFlag(kShowPersonalisedAdsKey);
}

void GDPRConsent::SetShowPersonalisedAds(bool value) {
    // Compared before the write, since afterwards the getter would return the new value and no
    // change would show.
    const bool changed = value != ShowPersonalisedAds();
    WriteFlag(kShowPersonalisedAdsKey, value);
    // Listeners run after the write, so the getter agrees with the value they receive.
    if (changed) {
        personalisationChanged_.Invoke(value);
    }
}

bool GDPRConsent::IsInEU() {
    return ReadFlag(kIsInEUKey);
}

void GDPRConsent::SetIsInEU(bool value) {
    WriteFlag(kIsInEUKey, value);
}

bool GDPRConsent::ShownGDPRConsentForm() {
    return ReadFlag(kShownFormKey);
}

void GDPRConsent::SetShownGDPRConsentForm(bool value) {
    WriteFlag(kShownFormKey, value);
}

int32_t GDPRConsent::LastDownloadedLocation() {
    return engine::PreferenceStore::Main().GetInt(kLastLocationKey);
}

void GDPRConsent::SetLastDownloadedLocation(int32_t value) {
    engine::PreferenceStore::Main().SetInt(kLastLocationKey, value);
    engine::PreferenceStore::Main().Save();
}

int GDPRConsent::AddListenerPersonalisationStatusChanged(std::function<void(bool)> listener) {
    return personalisationChanged_.Subscribe(std::move(listener));
}

void GDPRConsent::RemoveListenerPersonalisationStatusChanged(int id) {
    personalisationChanged_.Unsubscribe(id);
}
