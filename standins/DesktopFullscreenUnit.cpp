/*
 * Takes a full-screen advert from load to close: a loaded advert is spent as it is shown, the
 * overlay draws it, and its closing requests the next. The game hears of the steps through
 * callbacks posted by the load.
 */
#include "standins/DesktopFullscreenUnit.h"

#include "standins/AdvertOverlay.h"

DesktopFullscreenUnit::DesktopFullscreenUnit(Kind kind,
                                             std::shared_ptr<DesktopAdvertContext> context,
                                             std::shared_ptr<AdvertCallbacks> callbacks)
    : kind_(kind)
    , load_(std::move(context), std::move(callbacks)) {}

// Any key will do: the desktop serves its placeholder whatever unit is asked for.
void DesktopFullscreenUnit::Create(const std::string& /*adUnitKey*/) {
    load_.Request();
}

// Asking also sets a load going: a false answer has requested an advert, so a caller may simply
// ask again.
bool DesktopFullscreenUnit::IsReady() {
    if (!load_.Loaded()) {
        load_.Request();
        return false;
    }
    return true;
}

void DesktopFullscreenUnit::Show() {
    AdvertOverlay& overlay = AdvertOverlay::Instance();
    // The overlay is shared, so another unit's full-screen advert makes this one fail too, without
    // spending the advert it has loaded.
    if (!load_.Loaded() || overlay.FullscreenShowing() != AdvertOverlay::Showing::None) {
        load_.PostFailedToShow("The advert is not ready.");
        return;
    }
    // Spent before the overlay opens, so the same advert cannot be shown twice.
    load_.Spend();
    const auto closed = [load = load_] {
        load.Post([](AdvertCallbacks& c) { c.OnClosed(); });
        load.Request();
    };
    // Only the rewarded kind can report OnComplete; an interstitial ends with OnClosed alone.
    if (kind_ == Kind::Rewarded) {
        overlay.ShowRewarded(
            [load = load_] { load.Post([](AdvertCallbacks& c) { c.OnComplete(); }); }, closed);
    } else {
        overlay.ShowInterstitial(closed);
    }
    load_.Post([](AdvertCallbacks& c) { c.OnOpened(); });
    load_.PostImpression();
}
