/*
 * Joins the load, which knows whether an advert is to be had, to the overlay, which draws the
 * strip. Show draws only a loaded advert; otherwise it requests one, and the caller has to call
 * Show again later.
 */
#include "standins/DesktopBannerUnit.h"

#include "standins/AdvertOverlay.h"

DesktopBannerUnit::DesktopBannerUnit(std::shared_ptr<DesktopAdvertContext> context,
                                     std::shared_ptr<AdvertCallbacks> callbacks)
    : load_(std::move(context), std::move(callbacks)) {}

// Any key will do: the desktop serves its placeholder whatever unit is asked for.
void DesktopBannerUnit::Create(const std::string& /*adUnitKey*/) {
    load_.Request();
}

void DesktopBannerUnit::Show() {
    if (!load_.Loaded()) {
        load_.Request();
        return;
    }
    showing_ = true;
    AdvertOverlay::Instance().ShowBanner();
    load_.PostImpression();
}

void DesktopBannerUnit::Hide() {
    showing_ = false;
    AdvertOverlay::Instance().HideBanner();
}

// Redraws only a banner that Show put up and Hide has not taken down, and reports no further
// impression.
void DesktopBannerUnit::ReShowBanner() {
    if (showing_) {
        AdvertOverlay::Instance().ShowBanner();
    }
}

int32_t DesktopBannerUnit::GetHeightInPixels() {
    return load_.Loaded() ? AdvertOverlay::Instance().BannerHeightPixels() : 0;
}

int32_t DesktopBannerUnit::GetWidthInPixels() {
    return load_.Loaded() ? AdvertOverlay::Instance().BannerWidthPixels() : 0;
}

// Hide also clears showing_, so a later ReShowBanner cannot bring the spent advert back.
void DesktopBannerUnit::Destroy() {
    Hide();
    load_.Spend();
}
