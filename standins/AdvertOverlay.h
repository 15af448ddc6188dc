#pragma once
// The desktop's placeholder adverts on screen. A full-screen advert takes the app's focus while
// it shows and gives it back when it closes, as on a phone; the rewarded video also stops game
// time and counts "Reward in {0}..." down on real time, and may be closed early. Main thread.
#include "engine/scene/Component.h"
#include "standins/AdvertOverlayLayout.h"

#include <functional>
#include <optional>

class AdvertOverlay : public engine::Component {
public:
    enum class Showing { None, Interstitial, RewardedVideo };

    static constexpr float kRewardSeconds = 5.0f;
    static constexpr const char* kCountdownFormat = "Reward in {}...";
    static constexpr const char* kRewardEarned = "Reward earned!";

    // Made with its screens on first use, kept across scenes.
    static AdvertOverlay& Instance();

    void ShowBanner();
    void HideBanner();
    bool BannerShowing() const;
    int BannerHeightPixels() const;
    int BannerWidthPixels() const;

    void ShowInterstitial(std::function<void()> onClosed);
    // `onEarned` runs when the countdown ends, `onClosed` when the video closes.
    void ShowRewarded(std::function<void()> onEarned, std::function<void()> onClosed);
    Showing FullscreenShowing() const { return showing_; }
    // The close button's work.
    void Close();

protected:
    void Update() override;
    void LateUpdate() override;

private:
    void Open(Showing showing);
    void Bind();
    void TickCountdown(float seconds);
    void ShowCountdown();
    void FitToView();
    void FitBannerText(float viewWidth);

    AdvertOverlayParts parts_;
    Showing showing_ = Showing::None;
    float remaining_ = 0;
    float pulse_ = 0;
    float savedTimeScale_ = 1.0f;
    std::optional<bool> pendingFocus_;
    std::function<void()> onEarned_;
    std::function<void()> onClosed_;

    static inline engine::Ref<AdvertOverlay> instance_;
};
