#pragma once
// Facade of the privacy-consent service. The first use of any member makes the persistent object
// "QLConsentManagement" with the platform's service (the plug-in's when one is installed, else a
// platform without a consent form). Listeners run on the main thread. Main thread.
//
//     QLConsentManagement::Create();   // once, before the first scene
//     QLConsentManagement::AddListenerOnConsentDismissed([] { ... });
//     if (QLConsentManagement::ShouldShowConsentForm()) { QLConsentManagement::ShowConsentForm(); }
//     while (QLConsentManagement::ConsentFormShowing()) { ... hold the next scene ... }
#include "services/QLConsentManagerInterface.h"

#include <atomic>
#include <functional>
#include <string>

class QLConsentManagement {
public:
    static constexpr const char* kObjectName = "QLConsentManagement";

    static QLConsentManagerInterface& Instance();
    static void Create();

    // True from ShowConsentForm until the form closes. Any thread.
    static bool ConsentFormShowing() { return consentFormShowing_.load(); }
    static void SetConsentFormShowing(bool showing) { consentFormShowing_ = showing; }

    // Asks once: does nothing while a form is showing.
    static void ShowConsentForm();
    static bool CanRequestAds() { return Instance().CanRequestAds(); }
    static bool ShouldShowConsentForm() { return Instance().ShouldShowConsentForm(); }
    static bool CanUpdateConsentStatus() { return Instance().CanUpdateConsentStatus(); }
    static void LoadConsentForm() { Instance().LoadConsentForm(); }
    static void ResetConsent() { Instance().ResetConsent(); }
    static bool GetConsentForNetwork(int32_t vendorId) {
        return Instance().GetConsentForNetwork(vendorId);
    }
    static void GetConsentStrings(std::string& consentString, std::string& additionalString) {
        Instance().GetConsentStrings(consentString, additionalString);
    }
    static bool ShouldShowATT() { return Instance().ShouldShowATT(); }
    static void TryShowATT() { Instance().TryShowATT(); }

    // Each returns an id for the matching Remove. Dismissed listeners run on every close.
    static int AddListenerOnConsentDismissed(std::function<void()> listener);
    static int AddListenerOnConsentLoaded(std::function<void(QLConsentStatus)> listener);
    static int AddListenerOnConsentInfoUpdated(std::function<void(QLConsentStatus)> listener);
    static void RemoveListenerOnConsentDismissed(int id);
    static void RemoveListenerOnConsentLoaded(int id);
    static void RemoveListenerOnConsentInfoUpdated(int id);

private:
    static inline engine::Ref<QLConsentManagerInterface> instance_;
    static inline std::atomic<bool> consentFormShowing_{false};
};
