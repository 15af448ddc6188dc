/*
 * Drives one banner of the platform: Bind stores the plug-in and makes the unit, Create requests
 * an advert for a key, and Show starts a routine that waits before the banner becomes visible.
 * Show and Hide both stop a wait that is still running. isBannerShowing_ is set only when that
 * routine gets to its end, and it gates a repeated Show and the re-show on focus. Reload starts
 * over with the last key.
 */
#include "services/QLBanner.h"

#include "services/PluginInterfaceConstants.h"
#include "services/QLAdMobData.h"
#include "services/QLAdMobInterface.h"
#include "services/RuntimeUtility.h"

#include <fmt/format.h>

namespace {

QLAdvertFormat& Find(QLAdMobInterface& service) {
    return service.Banner();
}

BannerLayout LayoutFromSettings() {
    const QLAdMobData& data = QLAdMobData::Instance();
    BannerLayout layout;
    layout.orientation = data.bannerAdOrientation;
    // Full width is passed as -1, which overrides the custom width: with the switch on, a custom
    // 320 is ignored.
    layout.width = data.useFullWidthBanners ? -1 : data.customBannerWidthInPixels;
    layout.position = data.bannerAdPosition;
    return layout;
}

} // namespace

QLBanner::QLBanner(QLAdMobInterface& service)
    : QLAdvertFormat(service, "Banner") {}

void QLBanner::Bind(AdvertPlugin& plugin) {
    plugin_ = &plugin;
    Make();
}

void QLBanner::Make() {
    banner_ = plugin_->MakeBanner(LayoutFromSettings(), MakeCallbacks(Find));
}

void QLBanner::Create(const std::string& adUnitKey) {
    adUnitKey_ = adUnitKey;
    if (banner_) {
        banner_->Create(adUnitKey);
    }
}

void QLBanner::Show() {
    Verbose("Show");
    if (isBannerShowing_ || !banner_) {
        return;
    }
    // Stopping the earlier routine first keeps two quick calls from showing the banner twice.
    service().StopRoutine(bannerShow);
    bannerShow = service().StartRoutine(ShowWhenReady());
}

engine::Routine QLBanner::ShowWhenReady() {
    co_await PluginInterfaceConstants::waitEndOfFrame;
    while (service().Interstitial().IsOpen()) {
        co_await PluginInterfaceConstants::waitEndOfFrame;
    }
    // Checked after the wait, so a banner that finishes loading while an interstitial is open is
    // still shown.
    if (!IsLoaded()) {
        Verbose("Banner not loaded. Not showing.");
        co_return;
    }
    service().bannerLabelAction.Invoke(true);
    banner_->Show();
    isBannerShowing_ = true;
    BannerShown.Invoke();
    Verbose("Banner showing");
}

void QLBanner::Hide() {
    Verbose("Hide");
    service().bannerLabelAction.Invoke(false);
    // Stopped before the null check, so that a Show still waiting cannot bring the banner up after
    // this Hide.
    service().StopRoutine(bannerShow);
    if (!banner_) {
        Verbose("Banner NULL. Cannot hide.");
        return;
    }
    banner_->Hide();
    isBannerShowing_ = false;
    Verbose("Banner Hidden");
}

float QLBanner::GetRawHeight() {
    // A height of 0 or less counts as not known yet: after a fetch of 0 the next call asks again,
    // while 150 is kept until Reload.
    if (bannerHeight <= 0 && banner_) {
        bannerHeight = banner_->GetHeightInPixels();
        iosSafeAreaHeightAdjustment = 0;
    }
    const auto height = static_cast<float>(bannerHeight + iosSafeAreaHeightAdjustment);
    Verbose(fmt::format("GetHeight = {}", height));
    return height;
}

void QLBanner::Reload() {
    if (!plugin_) {
        return;
    }
    if (banner_) {
        banner_->Destroy();
    }
    isBannerShowing_ = false;
    bannerHeight = 0;
    // Cleared before Make, because the new unit's callbacks share these flags; clearing later
    // could wipe out a load it has already reported.
    flags()->loaded = false;
    Make();
    Create(adUnitKey_);
}

void QLBanner::SetPosition(QLBannerAdPosition position) {
    if (banner_) {
        banner_->SetPosition(position);
    }
}

void QLBanner::SetPosition(int32_t x, int32_t y) {
    if (banner_) {
        banner_->SetPosition(x, y);
    }
}

void QLBanner::ApplicationFocused() {
    if (!isBannerShowing_) {
        return;
    }
    RuntimeUtility::AddThreadSafeAction([service = engine::Ref<QLAdMobInterface>(service())] {
        // The action runs later, so both the service and its banner are checked again then.
        if (QLAdMobInterface* live = service.Get(); live && live->Banner().banner_) {
            live->Banner().banner_->ReShowBanner();
        }
    });
}

void QLBanner::HandleLoaded() {
    Verbose("HandleOnLoaded");
}

void QLBanner::HandleFailedToLoad(int32_t code, const std::string& message) {
    Error("HandleOnFailedToLoad. Error Code " + QLAdMobInterface::ErrorCodeText(code) +
          "\nMessage: " + message);
}
