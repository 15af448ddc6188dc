#pragma once
// The banner advert. Show waits for the end of the frame and for any interstitial to close, and
// shows only a loaded banner; a later Show tries again. Main thread.
#include "engine/scene/Routine.h"
#include "engine/ui/UiEvent.h"
#include "services/QLAdvertFormat.h"

#include <memory>
#include <string>

class QLBanner : public QLAdvertFormat {
public:
    explicit QLBanner(QLAdMobInterface& service);

    void Bind(AdvertPlugin& plugin) override;
    // Requests the first banner with the key.
    void Create(const std::string& adUnitKey);

    void Show();
    void Hide();
    // Pixels; fetched from the platform until it gives a positive height, then kept.
    float GetRawHeight();
    bool IsBannerShowing() const { return isBannerShowing_; }
    bool IsLoaded() const { return flags()->loaded.load(); }
    // Makes the banner again and requests a new one.
    void Reload();
    void SetPosition(QLBannerAdPosition position);
    void SetPosition(int32_t x, int32_t y);
    // The app is back: the platform shows a banner that was showing again.
    void ApplicationFocused();

    engine::UiEvent<> BannerShown;

    void HandleLoaded() override;
    void HandleFailedToLoad(int32_t code, const std::string& message) override;

private:
    engine::Routine ShowWhenReady();
    void Make();

    AdvertPlugin* plugin_ = nullptr;
    std::unique_ptr<BannerAdvertUnit> banner_;
    std::string adUnitKey_;
    engine::RoutineHandle bannerShow;
    bool isBannerShowing_ = false;
    int32_t bannerHeight = 0;
    int32_t iosSafeAreaHeightAdjustment = 0;
};
