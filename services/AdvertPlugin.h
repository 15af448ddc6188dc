#pragma once
// What a phone's advertising plug-in offers the game: the ad service, one platform object for each
// advert format, and the mediation networks' options. Calls come from the main thread and return
// at once; the plug-in answers through the callbacks, on a thread of its own.
#include "services/QLAdMobData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A format's callbacks, in the plug-in's order: loaded or failed to load, then, for a full-screen
// advert, opened, impression, complete (rewarded only), closed or failed to show.
class AdvertCallbacks {
public:
    AdvertCallbacks() = default;
    AdvertCallbacks(const AdvertCallbacks&) = delete;
    AdvertCallbacks& operator=(const AdvertCallbacks&) = delete;
    virtual ~AdvertCallbacks() = default;

    virtual void OnLoaded() {}
    virtual void OnFailedToLoad(int32_t /*code*/, const std::string& /*message*/) {}
    virtual void OnOpened() {}
    virtual void OnClosed() {}
    virtual void OnImpression() {}
    virtual void OnFailedToShow(int32_t /*code*/, const std::string& /*reason*/) {}
    // The reward was earned.
    virtual void OnComplete() {}
    virtual void OnPaidEvent(int32_t /*precision*/, int64_t /*valueMicros*/,
                             const std::string& /*currency*/, const std::string& /*adapterName*/,
                             const std::string& /*adUnitKey*/) {}
};

// An interstitial or rewarded advert of the platform.
class FullscreenAdvertUnit {
public:
    FullscreenAdvertUnit() = default;
    FullscreenAdvertUnit(const FullscreenAdvertUnit&) = delete;
    FullscreenAdvertUnit& operator=(const FullscreenAdvertUnit&) = delete;
    virtual ~FullscreenAdvertUnit() = default;

    // Requests the first advert; the unit loads the next one itself after each show or failure.
    virtual void Create(const std::string& adUnitKey) = 0;
    virtual bool IsReady() = 0;
    virtual void Show() = 0;
};

struct BannerLayout {
    QLBannerAdOrientation orientation = QLBannerAdOrientation::Portrait;
    // Pixels; -1 for the screen's whole width.
    int32_t width = -1;
    QLBannerAdPosition position = QLBannerAdPosition::Bottom;
};

class BannerAdvertUnit {
public:
    BannerAdvertUnit() = default;
    BannerAdvertUnit(const BannerAdvertUnit&) = delete;
    BannerAdvertUnit& operator=(const BannerAdvertUnit&) = delete;
    virtual ~BannerAdvertUnit() = default;

    virtual void Create(const std::string& adUnitKey) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Shows the banner again after the app has been away.
    virtual void ReShowBanner() = 0;
    // 0 while the platform cannot tell.
    virtual int32_t GetHeightInPixels() = 0;
    virtual int32_t GetWidthInPixels() = 0;
    virtual void SetPosition(QLBannerAdPosition position) = 0;
    virtual void SetPosition(int32_t x, int32_t y) = 0;
    virtual void Destroy() = 0;
};

// One mediation network's options object.
class MediationOptions {
public:
    MediationOptions() = default;
    MediationOptions(const MediationOptions&) = delete;
    MediationOptions& operator=(const MediationOptions&) = delete;
    virtual ~MediationOptions() = default;

    // Hands the user's current consent to the network.
    virtual void SetConsent() = 0;
};

class AdvertPlugin {
public:
    AdvertPlugin() = default;
    AdvertPlugin(const AdvertPlugin&) = delete;
    AdvertPlugin& operator=(const AdvertPlugin&) = delete;
    virtual ~AdvertPlugin() = default;

    // `initialised` runs once, on the plug-in's thread, when the ad service is ready.
    virtual void Initialise(std::function<void()> initialised) = 0;
    virtual void SetRequestConfig(bool isInEEA, int32_t userAge,
                                  const std::vector<std::string>& testDeviceIds) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetMuted(bool muted) = 0;

    virtual std::unique_ptr<BannerAdvertUnit>
    MakeBanner(const BannerLayout& layout, std::shared_ptr<AdvertCallbacks> callbacks) = 0;
    virtual std::unique_ptr<FullscreenAdvertUnit>
    MakeInterstitial(std::shared_ptr<AdvertCallbacks> callbacks) = 0;
    virtual std::unique_ptr<FullscreenAdvertUnit>
    MakeRewarded(std::shared_ptr<AdvertCallbacks> callbacks) = 0;
    // Initialises the named network ("AppLovin", "FacebookAds", "Mintegral", "UnityAds").
    virtual std::unique_ptr<MediationOptions> MakeMediationOptions(const std::string& network) = 0;
};
