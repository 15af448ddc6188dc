#pragma once
// The stored consent flags, preference integers where 1 is true. Main thread.
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <functional>

class GDPRConsent {
public:
    static constexpr const char* kShowPersonalisedAdsKey = "ShowPersonalisedAds";
    static constexpr const char* kIsInEUKey = "IsInEU";
    static constexpr const char* kShownFormKey = "ShownGDPRConsentForm";
    static constexpr const char* kLastLocationKey = "LastDownloadedLocation";

    static bool ShowPersonalisedAds();
    // Raises the personalisation listeners when the flag changes.
    static void SetShowPersonalisedAds(bool value);
    // Consent is required where the user is, as the consent service last said.
    static bool IsInEU();
    static void SetIsInEU(bool value);
    static bool ShownGDPRConsentForm();
    static void SetShownGDPRConsentForm(bool value);
    static int32_t LastDownloadedLocation();
    // Saved to storage at once.
    static void SetLastDownloadedLocation(int32_t value);

    static int AddListenerPersonalisationStatusChanged(std::function<void(bool)> listener);
    static void RemoveListenerPersonalisationStatusChanged(int id);

private:
    static inline engine::UiEvent<bool> personalisationChanged_;
};
