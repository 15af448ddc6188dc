#pragma once
// The advertising service object, on the persistent object "QLAdMobManager": the three formats,
// the listeners through which the game switches its overlays and sound, and the staggered
// creation once the platform's ad service reports itself initialised. The facade QLAdMobManager
// makes it and forwards to it. Main thread.
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"
#include "services/QLAdMobCreationStatus.h"
#include "services/QLAdMobIMediationUnit.h"
#include "services/QLBanner.h"
#include "services/QLInterstitial.h"
#include "services/QLPaidAdImpressionData.h"
#include "services/QLRewarded.h"

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QLAdMobInterface : public engine::Component {
public:
    using QLBanner = ::QLBanner;
    using QLInterstitial = ::QLInterstitial;
    using QLRewarded = ::QLRewarded;
    using Adapters = std::vector<std::unique_ptr<QLAdMobIMediationUnit>>;

    static constexpr std::array<const char*, 11> ErrorCodeReasons{
        "0 - INTERNAL_ERROR",    "1 - INVALID_REQUEST",     "2 - NETWORK_ERROR",
        "3 - NO_FILL",           "4 - UNKNOWN_ERROR",       "5 - UNKNOWN_ERROR",
        "6 - UNKNOWN_ERROR",     "7 - UNKNOWN_ERROR",       "8 - APP_ID_MISSING",
        "9 - MEDIATION_NO_FILL", "10 - REQUEST_ID_MISMATCH"};

    // The text of a failure's code; "{code} - UNKNOWN_REASON" for a code outside the list.
    static std::string ErrorCodeText(int32_t code);
    static QLAdMobInterface* Instance() { return instance_.Get(); }

    QLAdMobInterface();

    QLAdMobCreationStatus AdsCreated() const { return adsCreated_; }
    QLBanner& Banner() { return banner_; }
    QLInterstitial& Interstitial() { return interstitial_; }
    QLRewarded& Rewarded() { return rewarded_; }

    // Starts the ad service with the mediation networks; the formats follow one by one once it
    // reports itself initialised.
    void Create(Adapters adapters);
    // Hands the platform and every network the current region, age and consent.
    void UpdateConsent();
    void SetVolume(float volume);
    void SetMuted(bool muted);
    void ClearAllListeners();

    engine::UiEvent<bool> advertBlockerAction;
    engine::UiEvent<bool> bannerLabelAction;
    engine::UiEvent<> fullscreenAdvertOpening;
    engine::UiEvent<> fullscreenAdvertClosing;
    engine::UiEvent<const QLPaidAdImpressionData&> paidAdImpressionAction;
    engine::UiEvent<const std::string&> rewardedEarnedRewardAction;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    friend class QLAdMobManager;

    engine::Routine StaggeredCreation();
    static std::string Key(const std::string& test, const std::string& amazon,
                           const std::string& android);
    static void Verbose(const std::string& message);

    static inline engine::Ref<QLAdMobInterface> instance_;

    std::shared_ptr<AdvertPlugin> plugin_;
    QLAdMobCreationStatus adsCreated_ = QLAdMobCreationStatus::NotCreated;
    QLBanner banner_{*this};
    QLInterstitial interstitial_{*this};
    QLRewarded rewarded_{*this};
    Adapters mediationAdapters;
    // Written by the platform's thread.
    std::shared_ptr<std::atomic<bool>> startStaggeredCreation =
        std::make_shared<std::atomic<bool>>(false);
    int ageListener_ = 0;
};
