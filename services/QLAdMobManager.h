#pragma once
// Facade of the advertising service. The first use of any member makes the persistent object
// "QLAdMobManager" with its QLAdMobInterface. Listeners run on the main thread; each Add gives an
// id for the matching Remove. Main thread.
//
//     QLAdMobManager::AddListenerAdvertBlocker([](bool on) { ... });
//     QLAdMobManager::Create(adapters);          // once consent allows adverts
//     QLAdMobManager::Banner().Show();
//     if (QLAdMobManager::Rewarded().IsReady()) { QLAdMobManager::Rewarded().Show(...); }
#include "services/QLAdMobInterface.h"

#include <functional>
#include <string>

class QLAdMobManager {
public:
    static constexpr const char* kObjectName = "QLAdMobManager";

    static QLAdMobInterface& Instance();

    static QLBanner& Banner() { return Instance().Banner(); }
    static QLInterstitial& Interstitial() { return Instance().Interstitial(); }
    static QLRewarded& Rewarded() { return Instance().Rewarded(); }
    static QLAdMobCreationStatus CreationStatus() { return Instance().AdsCreated(); }

    static void Create(QLAdMobInterface::Adapters adapters) {
        Instance().Create(std::move(adapters));
    }
    static void UpdateConsent() { Instance().UpdateConsent(); }
    static void SetVolume(float volume) { Instance().SetVolume(volume); }
    static void SetMuted(bool muted) { Instance().SetMuted(muted); }

    static int AddListenerAdvertBlocker(std::function<void(bool)> listener) {
        return Instance().advertBlockerAction.Subscribe(std::move(listener));
    }
    static void RemoveListenerAdvertBlocker(int id) {
        Instance().advertBlockerAction.Unsubscribe(id);
    }
    static int AddListenerBannerLabel(std::function<void(bool)> listener) {
        return Instance().bannerLabelAction.Subscribe(std::move(listener));
    }
    static void RemoveListenerBannerLabel(int id) { Instance().bannerLabelAction.Unsubscribe(id); }
    static int AddListenerAdvertOpening(std::function<void()> listener) {
        return Instance().fullscreenAdvertOpening.Subscribe(std::move(listener));
    }
    static void RemoveListenerAdvertOpening(int id) {
        Instance().fullscreenAdvertOpening.Unsubscribe(id);
    }
    static int AddListenerAdvertClosing(std::function<void()> listener) {
        return Instance().fullscreenAdvertClosing.Subscribe(std::move(listener));
    }
    static void RemoveListenerAdvertClosing(int id) {
        Instance().fullscreenAdvertClosing.Unsubscribe(id);
    }
    static int AddListenerRewardedEarnedReward(std::function<void(const std::string&)> listener) {
        return Instance().rewardedEarnedRewardAction.Subscribe(std::move(listener));
    }
    static void RemoveListenerRewardedEarnedReward(int id) {
        Instance().rewardedEarnedRewardAction.Unsubscribe(id);
    }
    static int
    AddListenerOnPaidAdImpression(std::function<void(const QLPaidAdImpressionData&)> listener) {
        return Instance().paidAdImpressionAction.Subscribe(std::move(listener));
    }
    static void RemoveListenerOnPaidAdImpression(int id) {
        Instance().paidAdImpressionAction.Unsubscribe(id);
    }
    static void ClearAllListeners() { Instance().ClearAllListeners(); }
};
