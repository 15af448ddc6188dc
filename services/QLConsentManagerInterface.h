#pragma once
// The privacy-consent service object, on the persistent object "QLConsentManagement". This base
// answers as a platform without a consent form: adverts may be requested and no form is needed.
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "services/QLConsentStatus.h"

#include <cstdint>
#include <string>

class QLConsentManagerInterface : public engine::Component {
public:
    static constexpr const char* kNoConsentString = "ERROR";

    engine::UiEvent<QLConsentStatus> consentFormLoaded;
    engine::UiEvent<QLConsentStatus> consentInfoUpdated;
    engine::UiEvent<> consentFormDismissed;

    virtual void Create() {}
    virtual void SetVerboseLoggingEnabled(bool /*enabled*/) {}
    virtual void LoadConsentForm() {}
    // Without a form nothing will close one, so the facade's flag is cleared at once.
    virtual void ShowConsentForm();
    virtual void ResetConsent() {}
    virtual bool CanRequestAds() { return true; }
    virtual bool ShouldShowConsentForm() { return false; }
    virtual bool CanUpdateConsentStatus() { return false; }
    virtual bool GetConsentForNetwork(int32_t /*vendorId*/) { return false; }
    virtual bool GetConsentForNetworkWithoutIABReg(int32_t /*vendorId*/) { return false; }
    virtual void GetConsentStrings(std::string& consentString, std::string& additionalString);
    virtual bool ShouldShowATT() { return false; }
    virtual void TryShowATT() {}
};
