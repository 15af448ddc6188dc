/*
 * Decides from the debug geography alone whether consent is needed, and answers the game's
 * questions from the choices held in memory, with a copy on disk. Bind and SetDebugSettings have
 * to come before Create, which reads that copy and reports through the callbacks. Tasks for the
 * worker carry copies of what they need and never touch this object's state.
 */
#include "standins/DesktopConsent.h"

#include "engine/scene/Log.h"
#include "services/QLConsentManagementData.h"
#include "services/QLConsentStatus.h"
#include "standins/ConsentFormOverlay.h"

namespace {

constexpr const char* kPrefix = "DesktopConsent:: ";

int32_t Geography(QLConsentDebugGeography geography) {
    return static_cast<int32_t>(geography);
}

} // namespace

DesktopConsent::DesktopConsent(const engine::DataFolder& folder,
                               std::shared_ptr<StandinThread> worker)
    : folder_(folder)
    , worker_(std::move(worker)) {}

void DesktopConsent::Bind(std::shared_ptr<ConsentCallbacks> callbacks, bool verboseLogging) {
    callbacks_ = std::move(callbacks);
    verbose_ = verboseLogging;
}

void DesktopConsent::SetDebugSettings(int32_t geography, const std::string& /*testDeviceId*/) {
    geography_ = geography;
}

bool DesktopConsent::Required() const {
    return geography_ == Geography(QLConsentDebugGeography::EEA);
}

bool DesktopConsent::OffersForm() const {
    return Required() || geography_ == Geography(QLConsentDebugGeography::RegulatedUsaState);
}

// Stored choices count only where consent is required: under any geography but EEA the answer is
// NotRequired even when stored_ holds a value.
int32_t DesktopConsent::Status() const {
    if (!Required()) {
        return static_cast<int32_t>(QLConsentStatus::NotRequired);
    }
    return static_cast<int32_t>(stored_ ? QLConsentStatus::Obtained : QLConsentStatus::Required);
}

void DesktopConsent::Create(bool isUnderage, const std::string& /*appId*/) {
    underage_ = isUnderage;
    ReadStored();
    Verbose(Required() ? "Consent is required here" : "No consent is required here");
    // The stored choices have been read by now, so the questions below can be answered even with
    // no callbacks bound.
    if (!callbacks_) {
        return;
    }
    // Required() is worked out here and captured as a value, so the worker does not read
    // geography_. It is posted ahead of the form's own callback.
    worker_->Post([callbacks = callbacks_, required = Required()] {
        callbacks->OnConsentInfoUpdated(required);
    });
    if (OffersForm()) {
        LoadConsentForm();
    }
}

void DesktopConsent::ReadStored() {
    // Cleared first, so that a missing or unreadable file leaves no choices instead of those from
    // an earlier Create.
    stored_.reset();
    const std::optional<std::string> text = folder_.ReadText(kFileName);
    if (!text) {
        return;
    }
    std::string error;
    stored_ = ConsentChoices::FromJson(*text, error);
    if (!stored_) {
        engine::Log::Warning("{}{}: {}; consent will be asked for again", kPrefix, kFileName,
                             error);
    }
}

void DesktopConsent::LoadConsentForm() {
    if (callbacks_) {
        worker_->Post([callbacks = callbacks_, status = Status()] {
            callbacks->OnConsentFormLoaded(status);
        });
    }
}

void DesktopConsent::ShowConsentForm() {
    if (!OffersForm()) {
        Verbose("No consent form is needed here");
        // The close is reported although no form opened, so a caller that waits for it can go on.
        PostClosed();
        return;
    }
    // The form may be answered after this object is gone, and the weak pointer lets such an answer
    // be dropped. This needs the object to be owned by a shared_ptr; otherwise the pointer is
    // empty and each answer would be lost.
    const std::weak_ptr<DesktopConsent> self = weak_from_this();
    ConsentFormOverlay::Instance().Open(stored_.value_or(ConsentChoices::All(true)), !underage_,
                                        [self](const ConsentChoices& choices) {
                                            if (const auto live = self.lock()) {
                                                live->Chosen(choices);
                                            }
                                        });
}

void DesktopConsent::Chosen(const ConsentChoices& choices) {
    // Set before the close is posted, so that CanRequestAds and GetConsentForNetwork already give
    // the new answers when the game hears of it.
    stored_ = choices;
    Verbose("Choices stored: " + choices.ConsentString());
    // The form closes first: the disk may be slow, the game should not wait for it.
    PostClosed();
    worker_->Post([folder = folder_, text = choices.ToJson()] {
        if (!folder.WriteText(kFileName, text)) {
            engine::Log::Error("{}{} could not be written; the choices hold for this launch",
                               kPrefix, kFileName);
        }
    });
}

void DesktopConsent::PostClosed() {
    if (callbacks_) {
        worker_->Post([callbacks = callbacks_] { callbacks->OnConsentFormClosed(); });
    }
}

void DesktopConsent::ResetConsent() {
    // Memory is cleared at once and the file later on the worker, so ShouldShowConsentForm is up
    // to date without waiting for the disk.
    stored_.reset();
    worker_->Post([folder = folder_] { folder.Delete(kFileName); });
}

// Having chosen is enough, whatever the choice: a user who refused personalised adverts still gets
// true here. The choices themselves count in GetConsentForNetwork.
bool DesktopConsent::CanRequestAds() {
    return !Required() || stored_.has_value();
}

bool DesktopConsent::ShouldShowConsentForm() {
    return Required() && !stored_;
}

bool DesktopConsent::CanUpdateConsentStatus() {
    return OffersForm();
}

// Where consent is required, both choices must be on: personalisedAds true with deviceStorage
// false gives false. The answer is the same for each vendor.
bool DesktopConsent::GetConsentForNetwork(int32_t /*vendorId*/) {
    return !Required() || (stored_ && stored_->personalisedAds && stored_->deviceStorage);
}

bool DesktopConsent::GetConsentForNetworkWithoutIABReg(int32_t vendorId) {
    return GetConsentForNetwork(vendorId);
}

// Both outputs are overwritten, so nothing the caller left in them survives; with no stored
// choices both come back empty.
void DesktopConsent::GetConsentStrings(std::string& consentString, std::string& additionalString) {
    consentString = stored_ ? stored_->ConsentString() : std::string();
    additionalString.clear();
}

void DesktopConsent::Verbose(const std::string& message) const {
    if (verbose_) {
        engine::Log::Info("{}{}", kPrefix, message);
    }
}
