#pragma once
// The privacy-consent plug-in of the desktop. A desktop is where no consent is needed, so by
// default no form shows and adverts may be requested. With the debug geography "EEA" (debug mode
// on in the settings file) consent is required: the game's own form shows until the user has
// chosen, and the choices are kept in services/consent.json of the data folder. "RegulatedUsaState"
// needs no form at start but offers one from the settings screen. The desktop counts as the test
// device whatever id the settings name. Callbacks come from the stand-ins' thread.
#include "engine/storage/DataFolder.h"
#include "services/ConsentPlugin.h"
#include "standins/ConsentChoices.h"
#include "standins/StandinThread.h"

#include <memory>
#include <optional>

class DesktopConsent final : public ConsentPlugin,
                             public std::enable_shared_from_this<DesktopConsent> {
public:
    static constexpr const char* kFileName = "services/consent.json";

    DesktopConsent(const engine::DataFolder& folder, std::shared_ptr<StandinThread> worker);

    void Bind(std::shared_ptr<ConsentCallbacks> callbacks, bool verboseLogging) override;
    void SetDebugSettings(int32_t geography, const std::string& testDeviceId) override;
    void Create(bool isUnderage, const std::string& appId) override;
    void LoadConsentForm() override;
    void ShowConsentForm() override;
    void ResetConsent() override;
    bool CanRequestAds() override;
    bool ShouldShowConsentForm() override;
    bool CanUpdateConsentStatus() override;
    bool GetConsentForNetwork(int32_t vendorId) override;
    bool GetConsentForNetworkWithoutIABReg(int32_t vendorId) override;
    void GetConsentStrings(std::string& consentString, std::string& additionalString) override;
    void SetVerboseLogging(bool verbose) override { verbose_ = verbose; }

    // What the user chose, once they have.
    const std::optional<ConsentChoices>& Stored() const { return stored_; }

private:
    bool Required() const;
    bool OffersForm() const;
    int32_t Status() const;
    void ReadStored();
    void Chosen(const ConsentChoices& choices);
    void PostClosed();
    void Verbose(const std::string& message) const;

    engine::DataFolder folder_;
    std::shared_ptr<StandinThread> worker_;
    std::shared_ptr<ConsentCallbacks> callbacks_;
    int32_t geography_ = 0;
    bool underage_ = false;
    bool verbose_ = false;
    std::optional<ConsentChoices> stored_;
};
