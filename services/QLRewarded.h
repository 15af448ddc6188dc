#pragma once
// The rewarded video. Every Show gets exactly one answer, onComplete once the reward is earned or
// onFail otherwise (not ready in time, offline, failed to show, closed before the reward, or a
// video that stays open while the game runs on), and the advert blocker goes down with it. Main
// thread.
//
//     QLAdMobManager::Rewarded().Show("FreeGems", [] { PayGems(); }, [] { QLMsgBox::ShowAdFailed();
//     });
#include "engine/scene/Routine.h"
#include "services/QLAdvertFormat.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLRewarded : public QLAdvertFormat {
public:
    enum class LoadingStage : int32_t { NotStarted = 0, InProgress = 1, Loaded = 2 };

    static constexpr float kReadyWaitSeconds = 4.0f;
    static constexpr float kOfflineCheckSeconds = 0.5f;
    static constexpr int kWatchdogChecks = 10;
    // A reward the platform reports just after the close still counts.
    static constexpr float kLateRewardSeconds = 0.5f;

    explicit QLRewarded(QLAdMobInterface& service);

    void Bind(AdvertPlugin& plugin) override;
    void Create(const std::string& adUnitKey);

    bool IsReady();
    void Show(const std::string& placement, std::function<void()> onComplete,
              std::function<void()> onFail);
    // The last Show's placement and callbacks once more.
    void ShowAgain();

    LoadingStage AdvertLoadingStage() const { return onAdvertLoaded; }
    bool AdvertOpen() const { return flags()->open.load(); }
    const std::string& Placement() const { return rewardedPlacement; }
    // A Show still waits for its answer.
    bool Pending() const { return pending_; }

    void HandleLoaded() override;
    void HandleFailedToLoad(int32_t code, const std::string& message) override;
    void HandleOpened() override;
    void HandleClosed() override;
    void HandleFailedToShow(int32_t code, const std::string& reason) override;
    void HandleComplete() override;

private:
    bool ReadyQuietly() const;
    void ShowVideo();
    void VideoComplete();
    void VideoFailed();
    engine::Routine WaitUntilReady();
    // Each names the request it was started for, which a later Show replaces.
    engine::Routine Watchdog(uint64_t request);
    engine::Routine FailUnlessRewarded(uint64_t request);
    bool Answering(uint64_t request) const { return pending_ && request_ == request; }

    std::unique_ptr<FullscreenAdvertUnit> rewarded_;
    std::function<void()> rewardedAdCompleteCallback;
    std::function<void()> rewardedAdFailedCallback;
    std::string rewardedPlacement = "Unknown";
    LoadingStage onAdvertLoaded = LoadingStage::NotStarted;
    bool everShown_ = false;
    bool pending_ = false;
    bool rewardEarned_ = false;
    uint64_t request_ = 0;
    engine::RoutineHandle wait_;
};
