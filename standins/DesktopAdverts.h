#pragma once
// The advertising plug-in of the desktop: placeholder adverts drawn by the game, answered from
// the stand-ins' thread as a phone's plug-in answers from its own. Adverts are always to be had
// unless SetFill(false) says otherwise, for trying what the game does without them.
#include "services/AdvertPlugin.h"
#include "standins/DesktopAdvertLoad.h"
#include "standins/StandinThread.h"

#include <atomic>
#include <memory>
#include <mutex>

class DesktopAdverts final : public AdvertPlugin {
public:
    struct RequestConfig {
        bool isInEEA = false;
        int32_t userAge = 0;
        std::vector<std::string> testDeviceIds;
    };

    explicit DesktopAdverts(std::shared_ptr<StandinThread> worker);

    void SetFill(bool fill) { context_->fill = fill; }

    void Initialise(std::function<void()> initialised) override;
    void SetRequestConfig(bool isInEEA, int32_t userAge,
                          const std::vector<std::string>& testDeviceIds) override;
    void SetVolume(float /*volume*/) override {}
    void SetMuted(bool /*muted*/) override {}
    std::unique_ptr<BannerAdvertUnit>
    MakeBanner(const BannerLayout& layout, std::shared_ptr<AdvertCallbacks> callbacks) override;
    std::unique_ptr<FullscreenAdvertUnit>
    MakeInterstitial(std::shared_ptr<AdvertCallbacks> callbacks) override;
    std::unique_ptr<FullscreenAdvertUnit>
    MakeRewarded(std::shared_ptr<AdvertCallbacks> callbacks) override;
    std::unique_ptr<MediationOptions> MakeMediationOptions(const std::string& network) override;

    // What the game last told the ad service, and how often.
    RequestConfig LastRequestConfig() const;
    int RequestConfigCount() const;
    // How many times a network was handed the consent.
    int ConsentCount() const { return consents_->load(); }

private:
    std::shared_ptr<DesktopAdvertContext> context_ = std::make_shared<DesktopAdvertContext>();
    std::shared_ptr<std::atomic<int>> consents_ = std::make_shared<std::atomic<int>>(0);
    mutable std::mutex mutex_;
    RequestConfig config_;
    int configCount_ = 0;
};
