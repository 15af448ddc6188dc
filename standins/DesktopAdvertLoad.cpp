/*
 * Plays out an advert's load and its callbacks on the worker thread. Tasks hold shared pointers,
 * not this object, so they can still run after it is destroyed.
 */
#include "standins/DesktopAdvertLoad.h"

#include <chrono>

namespace {

// The steady clock does not jump when the system time is changed, so the retry wait stays true.
int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

DesktopAdvertLoad::DesktopAdvertLoad(std::shared_ptr<DesktopAdvertContext> context,
                                     std::shared_ptr<AdvertCallbacks> callbacks)
    : context_(std::move(context))
    , callbacks_(std::move(callbacks)) {}

void DesktopAdvertLoad::Request() const {
    // The exchange must come last: an earlier return then leaves loading untouched. Otherwise it
    // would stay true with no task to clear it.
    if (state_->loaded || NowMilliseconds() < state_->retryAfter ||
        state_->loading.exchange(true)) {
        return;
    }
    context_->worker->Post([context = context_, callbacks = callbacks_, state = state_] {
        state->loading = false;
        if (!context->fill) {
            // A failure at 5000 ms turns requests away until 6000.
            state->retryAfter = NowMilliseconds() + kRetryMilliseconds;
            callbacks->OnFailedToLoad(kNoFill, "No fill.");
            return;
        }
        state->loaded = true;
        callbacks->OnLoaded();
    });
}

void DesktopAdvertLoad::Post(void (*callback)(AdvertCallbacks&)) const {
    context_->worker->Post([callbacks = callbacks_, callback] { callback(*callbacks); });
}

void DesktopAdvertLoad::PostImpression() const {
    // One task for both, so the impression is reported before its payment.
    context_->worker->Post([callbacks = callbacks_] {
        callbacks->OnImpression();
        callbacks->OnPaidEvent(0, 0, kCurrency, kAdapter, kPlaceholderUnit);
    });
}

void DesktopAdvertLoad::PostFailedToShow(const std::string& reason) const {
    context_->worker->Post(
        [callbacks = callbacks_, reason] { callbacks->OnFailedToShow(kNotReady, reason); });
}
