#pragma once
// A mediation network's options on the desktop: there is no network to tell, so it only counts
// the consent it was handed.
#include "services/AdvertPlugin.h"

#include <atomic>
#include <memory>

class DesktopMediationOptions final : public MediationOptions {
public:
    explicit DesktopMediationOptions(std::shared_ptr<std::atomic<int>> consents)
        : consents_(std::move(consents)) {}

    void SetConsent() override { ++*consents_; }

private:
    std::shared_ptr<std::atomic<int>> consents_;
};
