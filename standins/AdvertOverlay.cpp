/*
 * Shows a banner, an interstitial and a rewarded video as objects in the game's own scene, through
 * one shared component. Instance builds the parts when no live overlay exists. The two full-screen
 * kinds store their callbacks and go through Open; Close hides them and calls onClosed. Update
 * passes on the focus change left by Open or Close and runs the video's countdown, while
 * LateUpdate fits the pieces to the view.
 */
#include "standins/AdvertOverlay.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "standins/OverlayKit.h"

#include <cmath>
#include <fmt/format.h>

namespace {

constexpr float kPulseSpeed = 4.0f;
constexpr float kPulseSize = 0.05f;
constexpr float kBleed = 1.02f;

void SetSizeIfChanged(engine::Sprite* sprite, engine::Vec2 size) {
    if (sprite && sprite->Size() != size) {
        sprite->SetSize(size);
    }
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* live = object.Get()) {
        live->SetActive(active);
    }
}

} // namespace

AdvertOverlay& AdvertOverlay::Instance() {
    if (AdvertOverlay* live = instance_.Get()) {
        return *live;
    }
    AdvertOverlayParts parts = AdvertOverlayLayout::Build();
    AdvertOverlay& overlay = parts.root->object().AddComponent<AdvertOverlay>();
    // Bind subscribes to buttons held in parts_, so the parts have to be in place first.
    overlay.parts_ = parts;
    overlay.Bind();
    instance_ = overlay;
    return overlay;
}

void AdvertOverlay::Bind() {
    // The buttons' handler holds a Ref and looks it up on each click, so it does nothing once the
    // overlay is gone.
    const engine::Ref<AdvertOverlay> self(*this);
    const auto close = [self] {
        if (AdvertOverlay* live = self.Get()) {
            live->Close();
        }
    };
    parts_.interstitialClose->onClick.Subscribe(close);
    parts_.videoClose->onClick.Subscribe(close);
}

void AdvertOverlay::ShowBanner() {
    FitToView();
    SetActive(parts_.banner, true);
}

void AdvertOverlay::HideBanner() {
    SetActive(parts_.banner, false);
}

bool AdvertOverlay::BannerShowing() const {
    return parts_.banner && parts_.banner->ActiveSelf();
}

int AdvertOverlay::BannerHeightPixels() const {
    const float units = OverlayKit::Units(AdvertOverlayLayout::kBannerHeight);
    return static_cast<int>(std::lround(units * parts_.root->PixelsPerUnit()));
}

int AdvertOverlay::BannerWidthPixels() const {
    return static_cast<int>(std::lround(parts_.root->ViewSize().x * parts_.root->PixelsPerUnit()));
}

void AdvertOverlay::ShowInterstitial(std::function<void()> onClosed) {
    onEarned_ = nullptr;
    onClosed_ = std::move(onClosed);
    Open(Showing::Interstitial);
}

void AdvertOverlay::ShowRewarded(std::function<void()> onEarned, std::function<void()> onClosed) {
    onEarned_ = std::move(onEarned);
    onClosed_ = std::move(onClosed);
    remaining_ = kRewardSeconds;
    // Saved before the game is stopped; the other way round Close would restore 0 and leave the
    // game standing still.
    savedTimeScale_ = engine::Time::TimeScale();
    engine::Time::SetTimeScale(0);
    Open(Showing::RewardedVideo);
    ShowCountdown();
}

void AdvertOverlay::Open(Showing showing) {
    showing_ = showing;
    FitToView();
    SetActive(parts_.fullscreen, true);
    SetActive(parts_.interstitial, showing == Showing::Interstitial);
    SetActive(parts_.video, showing == Showing::RewardedVideo);
    pendingFocus_ = false;
}

void AdvertOverlay::Close() {
    // A second press on a close button finds None here and must not restore the time scale again.
    if (showing_ == Showing::None) {
        return;
    }
    if (showing_ == Showing::RewardedVideo) {
        engine::Time::SetTimeScale(savedTimeScale_);
    }
    showing_ = Showing::None;
    SetActive(parts_.fullscreen, false);
    pendingFocus_ = true;
    // Closing before the countdown ends drops the reward callback uncalled.
    onEarned_ = nullptr;
    // The member is emptied before the call, so closed may show the next advert without its new
    // callback being wiped afterwards.
    if (const auto closed = std::exchange(onClosed_, nullptr)) {
        closed();
    }
}

// The app hears of its focus in the frame after the advert came or went, as from a phone.
void AdvertOverlay::Update() {
    if (const auto focus = std::exchange(pendingFocus_, std::nullopt)) {
        engine::World::Get().NotifyFocus(*focus);
    }
    // The countdown needs unscaled time, because the video has set the time scale to 0 and scaled
    // time would not move.
    if (showing_ == Showing::RewardedVideo) {
        TickCountdown(engine::Time::UnscaledDeltaTime());
    }
}

void AdvertOverlay::TickCountdown(float seconds) {
    pulse_ += seconds;
    // Swings between 0.95 and 1.05, and goes on after the countdown has ended.
    const float scale = 1.0f + kPulseSize * std::sin(pulse_ * kPulseSpeed);
    parts_.playGlyph->transform().SetLocalScale(engine::Vec3(scale, scale, 1));
    if (remaining_ <= 0) {
        return;
    }
    remaining_ -= seconds;
    ShowCountdown();
    if (remaining_ <= 0) {
        // Emptied as it is taken, so one video gives its reward once.
        if (const auto earned = std::exchange(onEarned_, nullptr)) {
            earned();
        }
    }
}

void AdvertOverlay::ShowCountdown() {
    const float left = std::max(remaining_, 0.0f);
    // Rounded up, so 4.2 seconds show as 5 and 0 appears only when the reward is due. A last step
    // below zero, such as -0.01, has been held at 0.
    const auto whole = static_cast<int>(std::ceil(left));
    parts_.countdownText->SetText(left > 0 ? fmt::format(kCountdownFormat, whole) : kRewardEarned);
    parts_.countdownDigit->SetText(fmt::format("{}", whole));
    parts_.countdownRing->SetFillAmount(left / kRewardSeconds);
    parts_.earnedHint->object().SetActive(left <= 0);
}

void AdvertOverlay::LateUpdate() {
    FitToView();
}

void AdvertOverlay::FitToView() {
    const engine::Vec2 view = parts_.root->ViewSize();
    SetSizeIfChanged(parts_.dim.Get(), view * kBleed);
    SetSizeIfChanged(parts_.videoFrame.Get(), view * kBleed);
    SetSizeIfChanged(parts_.bannerStrip.Get(),
                     {view.x, OverlayKit::Units(AdvertOverlayLayout::kBannerHeight)});
    FitBannerText(view.x);
}

// The words stay between the strip's picture and its button, however narrow the window.
void AdvertOverlay::FitBannerText(float viewWidth) {
    using L = AdvertOverlayLayout;
    const float room = viewWidth - OverlayKit::Units(L::kBannerLeftCap + L::kBannerRightCap +
                                                     2 * L::kBannerTextMargin);
    for (engine::TextMesh* text : {parts_.bannerHeadline.Get(), parts_.bannerCaption.Get()}) {
        // LateUpdate comes here each frame, so the width is set only when the room has changed.
        if (text && text->Settings().maxWidth != room) {
            text->SetMaxWidth(room, engine::TextOverflow::Shrink, 1);
        }
    }
}
