#pragma once
// The privacy-consent service over the platform's consent plug-in. Its callbacks arrive on the
// plug-in's thread and are handed to the main thread, but for the form-closed flag, which is
// cleared at once so that a held scene load sees it.
#include "services/ConsentPlugin.h"
#include "services/QLConsentManagerInterface.h"

#include <memory>
#include <string>

class QLConsentManagerAndroid : public QLConsentManagerInterface {
public:
    void Create() override;
    void SetVerboseLoggingEnabled(bool enabled) override;
    void LoadConsentForm() override;
    void ShowConsentForm() override;
    void ResetConsent() override;
    bool CanRequestAds() override;
    bool ShouldShowConsentForm() override;
    bool CanUpdateConsentStatus() override;
    bool GetConsentForNetwork(int32_t vendorId) override;
    bool GetConsentForNetworkWithoutIABReg(int32_t vendorId) override;
    void GetConsentStrings(std::string& consentString, std::string& additionalString) override;

    // The main thread's side of the plug-in's callbacks.
    void HandleFormClosed();
    void HandleFormLoaded(QLConsentStatus status);
    void HandleInfoUpdated(bool required);

private:
    // The plug-in, made again (with a log line) when it is missing.
    ConsentPlugin* Native(const char* operation);
    void Build();
    static void Verbose(const std::string& message);

    std::shared_ptr<ConsentPlugin> nativeManagerClass;
};
