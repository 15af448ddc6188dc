#pragma once
// A store's in-app review for the desktop, which has no store: each step answers from the
// stand-ins' thread with the outcome it was told to give, by default a flow that ends at once.
// The desktop installs none (its rating prompt asks in message boxes); it stands in for a phone's
// store where that path is tried.
#include "services/ReviewPlugin.h"
#include "standins/StandinThread.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

class DesktopReview final : public ReviewPlugin {
public:
    static constexpr const char* kReviewInfo = "desktop-review";

    explicit DesktopReview(std::shared_ptr<StandinThread> worker);

    // An empty code succeeds; any other fails that step with it.
    void SetRequestError(const std::string& code);
    void SetLaunchError(const std::string& code);
    // A step that never answers, as a store that hangs.
    void SetSilent(bool silent) { silent_ = silent; }

    void RequestReviewFlow(Done done) override;
    void LaunchReviewFlow(const std::string& reviewInfo, Done done) override;

    int Launches() const { return launches_.load(); }

private:
    void Answer(Done done, const std::string& error, std::string info);

    std::shared_ptr<StandinThread> worker_;
    mutable std::mutex mutex_;
    std::string requestError_;
    std::string launchError_;
    std::atomic<bool> silent_{false};
    std::atomic<int> launches_{0};
};
