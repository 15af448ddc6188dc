/*
 * Turns each review step into one callback posted to the shared worker, carrying the error code
 * set for that step at the time of the call.
 */
#include "standins/DesktopReview.h"

DesktopReview::DesktopReview(std::shared_ptr<StandinThread> worker)
    : worker_(std::move(worker)) {}

void DesktopReview::SetRequestError(const std::string& code) {
    std::lock_guard lock(mutex_);
    requestError_ = code;
}

void DesktopReview::SetLaunchError(const std::string& code) {
    std::lock_guard lock(mutex_);
    launchError_ = code;
}

void DesktopReview::RequestReviewFlow(Done done) {
    std::lock_guard lock(mutex_);
    Answer(std::move(done), requestError_, kReviewInfo);
}

void DesktopReview::LaunchReviewFlow(const std::string& /*reviewInfo*/, Done done) {
    // Counted before Answer, so a silent launch counts too.
    ++launches_;
    std::lock_guard lock(mutex_);
    Answer(std::move(done), launchError_, {});
}

void DesktopReview::Answer(Done done, const std::string& error, std::string info) {
    if (silent_) {
        return;
    }
    worker_->Post([done = std::move(done), error, info = std::move(info)] {
        // Code "x" gives a failed result with "x" and no info.
        done(ReviewResult{error.empty(), error, error.empty() ? info : std::string()});
    });
}
