#pragma once
// The plug-ins for adverts, consent, the store's review and the network, beside ServicePlugins.
// The program installs them once at start; a service without one behaves as a phone whose plug-in
// is missing. Main thread.
#include "services/AdvertPlugin.h"
#include "services/ConsentPlugin.h"
#include "services/ReachabilityPlugin.h"
#include "services/ReviewPlugin.h"

#include <memory>

class PlatformPlugins {
public:
    static void InstallAdverts(std::shared_ptr<AdvertPlugin> plugin) {
        adverts_ = std::move(plugin);
    }
    static void InstallConsent(std::shared_ptr<ConsentPlugin> plugin) {
        consent_ = std::move(plugin);
    }
    static void InstallReview(std::shared_ptr<ReviewPlugin> plugin) { review_ = std::move(plugin); }
    static void InstallReachability(std::shared_ptr<ReachabilityPlugin> plugin) {
        reachability_ = std::move(plugin);
    }

    static std::shared_ptr<AdvertPlugin> Adverts() { return adverts_; }
    static std::shared_ptr<ConsentPlugin> Consent() { return consent_; }
    static std::shared_ptr<ReviewPlugin> Review() { return review_; }
    static std::shared_ptr<ReachabilityPlugin> Reachability() { return reachability_; }

private:
    static inline std::shared_ptr<AdvertPlugin> adverts_;
    static inline std::shared_ptr<ConsentPlugin> consent_;
    static inline std::shared_ptr<ReviewPlugin> review_;
    static inline std::shared_ptr<ReachabilityPlugin> reachability_;
};
