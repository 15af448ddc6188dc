#pragma once
// What the desktop's advert units share: the plug-in thread they answer on, whether adverts are
// to be had, and the load that each unit starts again whenever it has none.
#include "services/AdvertPlugin.h"
#include "standins/StandinThread.h"

#include <atomic>
#include <memory>
#include <string>

struct DesktopAdvertContext {
    std::shared_ptr<StandinThread> worker;
    // Without fill every load fails with "3 - NO_FILL".
    std::atomic<bool> fill{true};
};

class DesktopAdvertLoad {
public:
    static constexpr int32_t kNoFill = 3;
    static constexpr int32_t kNotReady = 0;
    static constexpr const char* kAdapter = "DesktopAdverts";
    static constexpr const char* kCurrency = "USD";
    // What the desktop's impressions name as their advert unit: it serves placeholders, never
    // the unit of the key it was given, and a store's key must not reach the event journal.
    static constexpr const char* kPlaceholderUnit = "desktop-placeholder";
    // A load that failed is not tried again sooner, as an ad network would throttle it.
    static constexpr int64_t kRetryMilliseconds = 1000;

    DesktopAdvertLoad(std::shared_ptr<DesktopAdvertContext> context,
                      std::shared_ptr<AdvertCallbacks> callbacks);

    // Starts a load unless one runs or an advert is there.
    void Request() const;
    bool Loaded() const { return state_->loaded.load(); }
    // The advert is used up: the next Request loads another.
    void Spend() { state_->loaded = false; }
    // Posts a callback to the plug-in thread.
    void Post(void (*callback)(AdvertCallbacks&)) const;
    // An impression worth nothing: the desktop's adverts earn no money.
    void PostImpression() const;
    void PostFailedToShow(const std::string& reason) const;

private:
    struct State {
        std::atomic<bool> loaded{false};
        std::atomic<bool> loading{false};
        // Steady-clock milliseconds before which no new load starts.
        std::atomic<int64_t> retryAfter{0};
    };

    std::shared_ptr<DesktopAdvertContext> context_;
    std::shared_ptr<AdvertCallbacks> callbacks_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
