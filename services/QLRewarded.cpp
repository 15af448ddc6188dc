/*
 * Takes a Show from request to answer. Show stores the callbacks, marks the request pending and
 * either plays the video at once or starts WaitUntilReady. The Handle methods then bring in the
 * platform's events, and two delayed routines cover a video that stays open or closes without a
 * reward. All paths end in VideoComplete or VideoFailed, where the first to find pending_ set
 * gives the answer and the rest do nothing.
 */
#include "services/QLRewarded.h"

#include "engine/scene/Time.h"
#include "services/InternetReachability.h"
#include "services/PluginInterfaceConstants.h"
#include "services/QLAdMobData.h"
#include "services/QLAdMobInterface.h"

namespace {

QLAdvertFormat& Find(QLAdMobInterface& service) {
    return service.Rewarded();
}

} // namespace

QLRewarded::QLRewarded(QLAdMobInterface& service)
    : QLAdvertFormat(service, "Rewarded") {}

void QLRewarded::Bind(AdvertPlugin& plugin) {
    rewarded_ = plugin.MakeRewarded(MakeCallbacks(Find));
}

void QLRewarded::Create(const std::string& adUnitKey) {
    // Without a unit from Bind the stage stays NotStarted.
    if (!rewarded_) {
        return;
    }
    // Set before the call, so that a HandleLoaded arriving during it would not be overwritten.
    onAdvertLoaded = LoadingStage::InProgress;
    rewarded_->Create(adUnitKey);
}

// The check without IsReady's log line, since WaitUntilReady asks on every frame.
bool QLRewarded::ReadyQuietly() const {
    return rewarded_ && rewarded_->IsReady();
}

bool QLRewarded::IsReady() {
    const bool ready = ReadyQuietly();
    Verbose(ready ? "IsReady" : "NOT ready.");
    return ready;
}

void QLRewarded::Show(const std::string& placement, std::function<void()> onComplete,
                      std::function<void()> onFail) {
    Verbose("Show");
    if (pending_) {
        // A new request replaces the old one, which still gets its answer.
        service().StopRoutine(wait_);
        // Must come before the new callbacks are stored: VideoFailed calls whatever
        // rewardedAdFailedCallback holds, and it lowers the blocker that the next step raises.
        VideoFailed();
    }
    service().advertBlockerAction.Invoke(true);
    rewardedAdCompleteCallback = std::move(onComplete);
    rewardedAdFailedCallback = std::move(onFail);
    rewardedPlacement = placement;
    everShown_ = true;
    pending_ = true;
    rewardEarned_ = false;
    // Routines started for an earlier request now fail the Answering test. A Watchdog started with
    // 3 does nothing once this is 4.
    ++request_;
    if (IsReady()) {
        ShowVideo();
        return;
    }
    wait_ = service().StartRoutine(WaitUntilReady());
}

void QLRewarded::ShowAgain() {
    if (!everShown_) {
        Error("Can't call ShowAgain() if you've never called Show() previously!!!");
        // VideoFailed returns early unless a request is pending. Only Show stores callbacks, so
        // none is called here and just the blocker is lowered.
        pending_ = true;
        VideoFailed();
        return;
    }
    // The callbacks are copied into Show's by-value parameters, so they survive being moved back
    // into the same members.
    Show(rewardedPlacement, rewardedAdCompleteCallback, rewardedAdFailedCallback);
}

void QLRewarded::ShowVideo() {
    if (!rewarded_) {
        VideoFailed();
        return;
    }
    rewarded_->Show();
}

// Waits on real time: a game that has set its time scale to zero still gets its answer.
engine::Routine QLRewarded::WaitUntilReady() {
    if (!QLAdMobData::Instance().useRewardedAdverts) {
        VideoFailed();
        co_return;
    }
    Verbose("Video Not Ready. Waiting...");
    // A load already under way skips the connection check and goes straight to the wait below.
    if (onAdvertLoaded != LoadingStage::InProgress) {
        float offline = 0;
        while (!InternetReachability::IsReachable()) {
            co_await engine::WaitForSecondsRealtime(kOfflineCheckSeconds);
            offline += kOfflineCheckSeconds;
            // Eight checks of 0.5 s reach the limit of 4 s. The wait below starts from zero again,
            // so a connection that returns after 3.5 s can make the whole wait about 7.5 s.
            if (offline >= kReadyWaitSeconds) {
                VideoFailed();
                co_return;
            }
        }
    }
    Verbose("Waiting up to 4 seconds to get ready");
    for (float waited = 0;; waited += engine::Time::UnscaledDeltaTime()) {
        // The platform's own answer: after the first video the stage stays Loaded while the
        // next one is still on its way.
        if (onAdvertLoaded == LoadingStage::Loaded && ReadyQuietly()) {
            Verbose("Finally loading. Showing video");
            ShowVideo();
            co_return;
        }
        // Tested after readiness, so a video that becomes ready on the very frame the time runs
        // out is still shown.
        if (waited >= kReadyWaitSeconds) {
            Verbose("Couldn't wait any longer. This attempt is classified a failure");
            VideoFailed();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Counts game time, which stands still while the platform holds the game behind the video.
engine::Routine QLRewarded::Watchdog(uint64_t request) {
    // Gives up quietly as soon as a check finds the advert closed; only a video still open at all
    // ten checks is failed.
    for (int check = 0; check < kWatchdogChecks; ++check) {
        co_await PluginInterfaceConstants::waitZeroPointFiveSecond;
        if (!AdvertOpen()) {
            co_return;
        }
    }
    if (Answering(request)) {
        VideoFailed();
    }
}

// Started by HandleClosed, because the close may be reported before the reward.
engine::Routine QLRewarded::FailUnlessRewarded(uint64_t request) {
    co_await engine::WaitForSecondsRealtime(kLateRewardSeconds);
    if (Answering(request) && !rewardEarned_) {
        VideoFailed();
    }
}

void QLRewarded::VideoComplete() {
    Verbose("Video Complete!");
    if (!pending_) {
        return;
    }
    // Cleared before the callback runs, so that a second report arriving meanwhile finds nothing
    // left to answer.
    pending_ = false;
    if (rewardedAdCompleteCallback) {
        rewardedAdCompleteCallback();
    }
    service().advertBlockerAction.Invoke(false);
}

void QLRewarded::VideoFailed() {
    Verbose("Video Failed");
    if (!pending_) {
        return;
    }
    pending_ = false;
    if (rewardedAdFailedCallback) {
        rewardedAdFailedCallback();
    }
    service().advertBlockerAction.Invoke(false);
}

void QLRewarded::HandleLoaded() {
    Verbose("HandleAdLoaded");
    onAdvertLoaded = LoadingStage::Loaded;
}

void QLRewarded::HandleFailedToLoad(int32_t code, const std::string& message) {
    Error("Failed to load. Error Code " + QLAdMobInterface::ErrorCodeText(code) +
          "\nMessage: " + message);
}

void QLRewarded::HandleOpened() {
    Verbose("HandleAdOpening");
    service().fullscreenAdvertOpening.Invoke();
    service().StartRoutine(Watchdog(request_));
}

void QLRewarded::HandleClosed() {
    Verbose("HandleAdClosed");
    service().fullscreenAdvertClosing.Invoke();
    // With the reward already in, or the request already answered, there is nothing to wait for.
    if (pending_ && !rewardEarned_) {
        service().StartRoutine(FailUnlessRewarded(request_));
    }
}

void QLRewarded::HandleFailedToShow(int32_t code, const std::string& reason) {
    Error("HandleFailedToShow. Error Code " + QLAdMobInterface::ErrorCodeText(code) +
          "\nMessage: " + reason);
    VideoFailed();
}

void QLRewarded::HandleComplete() {
    Verbose("HandleUserEarnedReward");
    // Set first, so that a FailUnlessRewarded still waiting leaves this request alone.
    rewardEarned_ = true;
    service().rewardedEarnedRewardAction.Invoke(rewardedPlacement);
    VideoComplete();
}
