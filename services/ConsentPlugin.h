#pragma once
// What a phone's privacy-consent plug-in offers the game. Calls come from the main thread; the
// answers to the three questions are the plug-in's current state and come back at once, the rest
// arrive through the callbacks on the plug-in's own thread.
#include <cstdint>
#include <memory>
#include <string>

class ConsentCallbacks {
public:
    ConsentCallbacks() = default;
    ConsentCallbacks(const ConsentCallbacks&) = delete;
    ConsentCallbacks& operator=(const ConsentCallbacks&) = delete;
    virtual ~ConsentCallbacks() = default;

    virtual void OnConsentFormClosed() = 0;
    // The form's status as a QLConsentStatus value.
    virtual void OnConsentFormLoaded(int32_t status) = 0;
    virtual void OnConsentInfoUpdated(bool required) = 0;
};

class ConsentPlugin {
public:
    ConsentPlugin() = default;
    ConsentPlugin(const ConsentPlugin&) = delete;
    ConsentPlugin& operator=(const ConsentPlugin&) = delete;
    virtual ~ConsentPlugin() = default;

    // Where the callbacks go from now on.
    virtual void Bind(std::shared_ptr<ConsentCallbacks> callbacks, bool verboseLogging) = 0;
    // `geography` is a QLConsentDebugGeography value.
    virtual void SetDebugSettings(int32_t geography, const std::string& testDeviceId) = 0;
    // Asks where the user is and what is stored; OnConsentInfoUpdated answers.
    virtual void Create(bool isUnderage, const std::string& appId) = 0;
    virtual void LoadConsentForm() = 0;
    // OnConsentFormClosed follows in every case, also when no form can be shown.
    virtual void ShowConsentForm() = 0;
    virtual void ResetConsent() = 0;
    virtual bool CanRequestAds() = 0;
    virtual bool ShouldShowConsentForm() = 0;
    virtual bool CanUpdateConsentStatus() = 0;
    virtual bool GetConsentForNetwork(int32_t vendorId) = 0;
    virtual bool GetConsentForNetworkWithoutIABReg(int32_t vendorId) = 0;
    virtual void GetConsentStrings(std::string& consentString, std::string& additionalString) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
};
