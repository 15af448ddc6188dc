/*
 * Makes the desktop's advert units and records the request settings. Each unit gets the same
 * context_, so they answer on one worker and see the same fill setting. The mutex guards only the
 * recorded settings and their count.
 */
#include "standins/DesktopAdverts.h"

#include "standins/DesktopBannerUnit.h"
#include "standins/DesktopFullscreenUnit.h"
#include "standins/DesktopMediationOptions.h"

DesktopAdverts::DesktopAdverts(std::shared_ptr<StandinThread> worker) {
    context_->worker = std::move(worker);
}

void DesktopAdverts::Initialise(std::function<void()> initialised) {
    // The callback runs on the worker thread, not the caller's.
    context_->worker->Post(std::move(initialised));
}

void DesktopAdverts::SetRequestConfig(bool isInEEA, int32_t userAge,
                                      const std::vector<std::string>& testDeviceIds) {
    std::lock_guard lock(mutex_);
    config_ = {isInEEA, userAge, testDeviceIds};
    // Raised under the same lock as the settings, and also when the same settings are sent again.
    ++configCount_;
}

std::unique_ptr<BannerAdvertUnit>
DesktopAdverts::MakeBanner(const BannerLayout& /*layout*/,
                           std::shared_ptr<AdvertCallbacks> callbacks) {
    // The requested layout is ignored.
    return std::make_unique<DesktopBannerUnit>(context_, std::move(callbacks));
}

std::unique_ptr<FullscreenAdvertUnit>
DesktopAdverts::MakeInterstitial(std::shared_ptr<AdvertCallbacks> callbacks) {
    return std::make_unique<DesktopFullscreenUnit>(DesktopFullscreenUnit::Kind::Interstitial,
                                                   context_, std::move(callbacks));
}

std::unique_ptr<FullscreenAdvertUnit>
DesktopAdverts::MakeRewarded(std::shared_ptr<AdvertCallbacks> callbacks) {
    return std::make_unique<DesktopFullscreenUnit>(DesktopFullscreenUnit::Kind::Rewarded, context_,
                                                   std::move(callbacks));
}

std::unique_ptr<MediationOptions>
DesktopAdverts::MakeMediationOptions(const std::string& /*network*/) {
    // Options for every network share consents_; the network's name is not used.
    return std::make_unique<DesktopMediationOptions>(consents_);
}

DesktopAdverts::RequestConfig DesktopAdverts::LastRequestConfig() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so a later SetRequestConfig cannot change it in the
    // caller's hands.
    return config_;
}

int DesktopAdverts::RequestConfigCount() const {
    std::lock_guard lock(mutex_);
    return configCount_;
}
