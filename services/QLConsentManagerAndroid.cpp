/*
 * Connects the consent service to the platform's plug-in in both directions. Calls go out through
 * Native, which tries to build a missing plug-in first; if there is still none, each query falls
 * back to an answer for a platform without a form. Callbacks come in through a proxy that queues
 * them for the main thread, where the Handle methods update the stored GDPR state and then tell
 * the listeners.
 */
#include "services/QLConsentManagerAndroid.h"

#include "engine/scene/Log.h"
#include "services/AgeVerification.h"
#include "services/GDPRConsent.h"
#include "services/PlatformPlugins.h"
#include "services/QLConsentManagement.h"
#include "services/QLConsentManagementData.h"
#include "services/RuntimeUtility.h"

namespace {

constexpr const char* kPrefix = "QLConsentManagement:: ";

const char* StatusName(QLConsentStatus status) {
    switch (status) {
    case QLConsentStatus::NotRequired:
        return "NotRequired";
    case QLConsentStatus::Required:
        return "Required";
    case QLConsentStatus::Obtained:
        return "Obtained";
    case QLConsentStatus::Unknown:
        break;
    }
    return "Unknown";
}

// Turns the plug-in's number into a status, checking the range before the cast: 2 gives Required,
// while -1 or 4 gives Unknown. A status added after Obtained needs this bound moved.
QLConsentStatus StatusOf(int32_t value) {
    if (value < 0 || value > static_cast<int32_t>(QLConsentStatus::Obtained)) {
        return QLConsentStatus::Unknown;
    }
    return static_cast<QLConsentStatus>(value);
}

// The plug-in's callback proxy: it reaches the service only through a checked reference,
// resolved on the main thread.
class Callbacks final : public ConsentCallbacks {
public:
    explicit Callbacks(engine::Ref<QLConsentManagerAndroid> owner)
        : owner_(owner) {}

    void OnConsentFormClosed() override {
        // Done here and not in the queued work, so the flag drops even if the service is gone by
        // the time that work runs.
        QLConsentManagement::SetConsentFormShowing(false);
        Post([](QLConsentManagerAndroid& s) { s.HandleFormClosed(); });
    }
    void OnConsentFormLoaded(int32_t status) override {
        Post([status](QLConsentManagerAndroid& s) { s.HandleFormLoaded(StatusOf(status)); });
    }
    void OnConsentInfoUpdated(bool required) override {
        Post([required](QLConsentManagerAndroid& s) { s.HandleInfoUpdated(required); });
    }

private:
    template <class F> void Post(F&& work) {
        // The reference and the work are copied into the action, which may outlive this proxy. If
        // the service has been destroyed by then, the callback is dropped.
        RuntimeUtility::AddThreadSafeAction([owner = owner_, work = std::forward<F>(work)] {
            if (QLConsentManagerAndroid* live = owner.Get()) {
                work(*live);
            }
        });
    }

    engine::Ref<QLConsentManagerAndroid> owner_;
};

} // namespace

void QLConsentManagerAndroid::Create() {
    Build();
}

// Fetches the plug-in and sets it up in a fixed order: callbacks first, then debug settings, then
// Create. The callbacks are thus in place before Create can report anything, and the debug
// settings are known when it starts.
void QLConsentManagerAndroid::Build() {
    nativeManagerClass = PlatformPlugins::Consent();
    if (!nativeManagerClass) {
        engine::Log::Error("{}Create: no consent plug-in on this platform", kPrefix);
        return;
    }
    const QLConsentManagementData& data = QLConsentManagementData::Instance();
    nativeManagerClass->Bind(std::make_shared<Callbacks>(engine::Ref(*this)), data.verboseLogging);
    // Outside debug mode the plug-in gets neither the geography nor the device id, even when the
    // settings file holds them.
    if (data.debugModeEnabled) {
        nativeManagerClass->SetDebugSettings(static_cast<int32_t>(data.debugGeography),
                                             data.testDeviceId);
    }
    nativeManagerClass->Create(AgeVerification::IsUnderage(), data.adMobAndroidAppId);
}

// Every call to the plug-in passes through here. The result can still be null after the retry, so
// callers must check it; the operation's name serves only the log.
ConsentPlugin* QLConsentManagerAndroid::Native(const char* operation) {
    if (!nativeManagerClass) {
        engine::Log::Info("QLNativeUtility:: {}: JavaClass is null! Creating now...", operation);
        Build();
    }
    // The pointer is borrowed: nativeManagerClass keeps the ownership.
    return nativeManagerClass.get();
}

void QLConsentManagerAndroid::SetVerboseLoggingEnabled(bool enabled) {
    if (ConsentPlugin* native = Native("SetVerboseLoggingEnabled")) {
        native->SetVerboseLogging(enabled);
    }
}

void QLConsentManagerAndroid::LoadConsentForm() {
    if (ConsentPlugin* native = Native("LoadConsentForm")) {
        native->LoadConsentForm();
    }
}

void QLConsentManagerAndroid::ShowConsentForm() {
    ConsentPlugin* native = Native("ShowConsentForm");
    if (!native) {
        // Nothing could ever close the form: the game must not wait for one.
        QLConsentManagerInterface::ShowConsentForm();
        return;
    }
    Verbose("ShowConsentForm");
    native->ShowConsentForm();
}

void QLConsentManagerAndroid::ResetConsent() {
    if (ConsentPlugin* native = Native("ResetConsent")) {
        native->ResetConsent();
    }
}

bool QLConsentManagerAndroid::CanRequestAds() {
    ConsentPlugin* native = Native("CanRequestAds");
    // Without a plug-in the base answers true, so adverts are not held back by a consent that
    // nobody can give.
    return native ? native->CanRequestAds() : QLConsentManagerInterface::CanRequestAds();
}

bool QLConsentManagerAndroid::ShouldShowConsentForm() {
    ConsentPlugin* native = Native("ShouldShowConsentForm");
    // Here a missing plug-in means false: there is no form to show. The status and network queries
    // below follow the same rule.
    return native && native->ShouldShowConsentForm();
}

bool QLConsentManagerAndroid::CanUpdateConsentStatus() {
    ConsentPlugin* native = Native("CanUpdateConsentStatus");
    return native && native->CanUpdateConsentStatus();
}

bool QLConsentManagerAndroid::GetConsentForNetwork(int32_t vendorId) {
    ConsentPlugin* native = Native("GetConsentForNetwork");
    return native && native->GetConsentForNetwork(vendorId);
}

bool QLConsentManagerAndroid::GetConsentForNetworkWithoutIABReg(int32_t vendorId) {
    ConsentPlugin* native = Native("GetConsentForNetworkWithoutIABReg");
    return native && native->GetConsentForNetworkWithoutIABReg(vendorId);
}

void QLConsentManagerAndroid::GetConsentStrings(std::string& consentString,
                                                std::string& additionalString) {
    if (ConsentPlugin* native = Native("GetConsentStrings")) {
        native->GetConsentStrings(consentString, additionalString);
        return;
    }
    // The base fills both strings with its error text, so the caller's variables do not keep old
    // values.
    QLConsentManagerInterface::GetConsentStrings(consentString, additionalString);
}

void QLConsentManagerAndroid::HandleFormClosed() {
    Verbose("AndroidCallback: ConsentFormClosed");
    // Recorded before the listeners run, so that a listener that reads the GDPR state already
    // finds the form marked as shown.
    GDPRConsent::SetShownGDPRConsentForm(true);
    consentFormDismissed.Invoke();
}

void QLConsentManagerAndroid::HandleFormLoaded(QLConsentStatus status) {
    Verbose(std::string("AndroidCallback: ConsentFormLoaded. Consent Status = ") +
            StatusName(status));
    consentFormLoaded.Invoke(status);
}

void QLConsentManagerAndroid::HandleInfoUpdated(bool required) {
    GDPRConsent::SetIsInEU(required);
    // The plug-in reports only a yes or no here, so listeners of this event get Required or
    // NotRequired, never Obtained or Unknown.
    consentInfoUpdated.Invoke(required ? QLConsentStatus::Required : QLConsentStatus::NotRequired);
}

void QLConsentManagerAndroid::Verbose(const std::string& message) {
    if (QLConsentManagementData::Instance().verboseLogging) {
        engine::Log::Info("{}{}", kPrefix, message);
    }
}
