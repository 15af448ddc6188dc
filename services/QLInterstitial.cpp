/*
 * Drives one full-screen advert unit made by the plugin. Bind has to come first: without a unit,
 * Create does nothing and IsReady is false. Show starts a routine that raises the blocker, waits a
 * frame and shows the unit; HandleClosed or HandleFailedToShow then lowers the blocker and clears
 * the open flag.
 */
#include "services/QLInterstitial.h"

#include "services/QLAdMobInterface.h"

#include <exception>

namespace {

QLAdvertFormat& Find(QLAdMobInterface& service) {
    return service.Interstitial();
}

} // namespace

QLInterstitial::QLInterstitial(QLAdMobInterface& service)
    : QLAdvertFormat(service, "Interstitial") {}

void QLInterstitial::Bind(AdvertPlugin& plugin) {
    interstitial_ = plugin.MakeInterstitial(MakeCallbacks(Find));
}

void QLInterstitial::Create(const std::string& adUnitKey) {
    if (interstitial_) {
        interstitial_->Create(adUnitKey);
    }
}

bool QLInterstitial::IsReady() {
    Verbose("IsReady");
    bool ready = false;
    // A plugin that throws a standard exception counts as not ready, so Show simply does nothing
    // then.
    try {
        ready = interstitial_ && interstitial_->IsReady();
    } catch (const std::exception&) {
        Verbose("IsReady failed. Returning false.");
        return false;
    }
    if (!ready) {
        Verbose("NOT rady");
    }
    return ready;
}

void QLInterstitial::Show() {
    Verbose("Show called");
    if (IsReady()) {
        // The routine runs on the service but uses this object after the wait, so the object has
        // to outlive that frame.
        service().StartRoutine(ShowAfterFrame());
    }
}

engine::Routine QLInterstitial::ShowAfterFrame() {
    service().advertBlockerAction.Invoke(true);
    co_await engine::NextFrame();
    interstitial_->Show();
    isOpen_ = true;
    Verbose("Showing");
}

void QLInterstitial::HandleLoaded() {
    Verbose("HandleOnLoaded");
}

void QLInterstitial::HandleFailedToLoad(int32_t code, const std::string& message) {
    Error("handleOnFailedToLoad. Error Code " + QLAdMobInterface::ErrorCodeText(code) +
          "\nMessage: " + message);
}

void QLInterstitial::HandleOpened() {
    Verbose("HandleOnOpened");
    service().fullscreenAdvertOpening.Invoke();
}

void QLInterstitial::HandleClosed() {
    Verbose("HandleOnClosed");
    service().fullscreenAdvertClosing.Invoke();
    service().advertBlockerAction.Invoke(false);
    isOpen_ = false;
}

void QLInterstitial::HandleFailedToShow(int32_t code, const std::string& reason) {
    Error("handleOnFailedToShow. Error Code " + QLAdMobInterface::ErrorCodeText(code) +
          "\nMessage: " + reason);
    // The closing event is raised whether or not HandleOpened ran, so listeners must cope with a
    // closing that had no opening.
    service().fullscreenAdvertClosing.Invoke();
    service().advertBlockerAction.Invoke(false);
    isOpen_ = false;
}
