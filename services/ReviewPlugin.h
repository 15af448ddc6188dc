#pragma once
// What a phone's store offers for an in-app review: a request for a review flow, then its launch.
// Both answer once, on the plug-in's own thread.
#include <functional>
#include <string>

struct ReviewResult {
    bool ok = false;
    // The store's name for what went wrong; empty when ok.
    std::string errorCode;
    // The store's handle of the flow, for the launch.
    std::string reviewInfo;
};

class ReviewPlugin {
public:
    using Done = std::function<void(ReviewResult)>;

    ReviewPlugin() = default;
    ReviewPlugin(const ReviewPlugin&) = delete;
    ReviewPlugin& operator=(const ReviewPlugin&) = delete;
    virtual ~ReviewPlugin() = default;

    virtual void RequestReviewFlow(Done done) = 0;
    virtual void LaunchReviewFlow(const std::string& reviewInfo, Done done) = 0;
};
