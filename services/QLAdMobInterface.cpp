#include "services/QLAdMobInterface.h"

#include "engine/scene/Log.h"
#include "services/AgeVerification.h"
#include "services/GDPRConsent.h"
#include "services/PlatformPlugins.h"
#include "services/PluginInterfaceConstants.h"
#include "services/QLAdMobData.h"

#include <fmt/format.h>

std::string QLAdMobInterface::ErrorCodeText(int32_t code) {
    if (code >= 0 && static_cast<size_t>(code) < ErrorCodeReasons.size()) {
        return ErrorCodeReasons[static_cast<size_t>(code)];
    }
    return fmt::format("{} - UNKNOWN_REASON", code);
}

// The formats' platform objects and their callbacks are made with the service.
QLAdMobInterface::QLAdMobInterface()
    : plugin_(PlatformPlugins::Adverts()) {
    if (plugin_) {
        banner_.Bind(*plugin_);
        interstitial_.Bind(*plugin_);
        rewarded_.Bind(*plugin_);
    }
}

void QLAdMobInterface::Awake() {
    ageListener_ =
        AgeVerification::AddListenerAgeUpdated([self = engine::Ref<QLAdMobInterface>(*this)] {
            if (QLAdMobInterface* live = self.Get()) {
                live->UpdateConsent();
            }
        });
}

void QLAdMobInterface::OnDestroy() {
    AgeVerification::RemoveListenerAgeUpdated(ageListener_);
}

void QLAdMobInterface::OnApplicationFocus(bool focused) {
    if (focused) {
        banner_.ApplicationFocused();
    }
}

void QLAdMobInterface::Create(Adapters adapters) {
    adsCreated_ = QLAdMobCreationStatus::InProgress;
    Verbose("Manager: Create");
    *startStaggeredCreation = false;
    StartRoutine(StaggeredCreation());
    mediationAdapters = std::move(adapters);
    UpdateConsent();
    Verbose("Manager: Mediation Adapters configured.");
    if (!plugin_) {
        engine::Log::Error("QLAdMob:: Manager: no advertising plug-in on this platform");
        return;
    }
    plugin_->Initialise([flag = startStaggeredCreation] { *flag = true; });
}

engine::Routine QLAdMobInterface::StaggeredCreation() {
    co_await engine::WaitUntil([flag = startStaggeredCreation] { return flag->load(); });
    Verbose("Manager: Initialised. Setting request configuration");
    const QLAdMobData& data = QLAdMobData::Instance();
    if (data.useRewardedAdverts) {
        Verbose("Manager: Rewarded Creation");
        rewarded_.Create(
            Key(data.rewardedKeyTest, data.rewardedKeyAmazon, data.rewardedKeyAndroid));
        co_await PluginInterfaceConstants::waitOneSecond;
    }
    if (data.useBannerAdverts) {
        Verbose("Manager: Banner Creation");
        banner_.Create(Key(data.bannerKeyTest, data.bannerKeyAmazon, data.bannerKeyAndroid));
        co_await PluginInterfaceConstants::waitOneSecond;
    }
    if (data.useInterstitialAdverts) {
        Verbose("Manager: Interstitial Creation");
        interstitial_.Create(
            Key(data.interstitialKeyTest, data.interstitialKeyAmazon, data.interstitialKeyAndroid));
        co_await PluginInterfaceConstants::waitZeroPointFiveSecond;
    }
    Verbose("Manager: Finished Creating");
    adsCreated_ = QLAdMobCreationStatus::Created;
}

void QLAdMobInterface::UpdateConsent() {
    std::vector<std::string> testDevices;
    for (const std::string& id : QLAdMobData::Instance().testDeviceIds) {
        if (!id.empty()) {
            testDevices.push_back(id);
        }
    }
    if (plugin_) {
        plugin_->SetRequestConfig(GDPRConsent::IsInEU(), AgeVerification::SelectedAge(),
                                  testDevices);
    }
    for (const auto& adapter : mediationAdapters) {
        adapter->SetConsent();
    }
}

void QLAdMobInterface::SetVolume(float volume) {
    if (plugin_) {
        plugin_->SetVolume(volume);
    }
}

void QLAdMobInterface::SetMuted(bool muted) {
    if (plugin_) {
        plugin_->SetMuted(muted);
    }
}

void QLAdMobInterface::ClearAllListeners() {
    advertBlockerAction.Clear();
    bannerLabelAction.Clear();
    fullscreenAdvertOpening.Clear();
    fullscreenAdvertClosing.Clear();
    paidAdImpressionAction.Clear();
    rewardedEarnedRewardAction.Clear();
}

std::string QLAdMobInterface::Key(const std::string& test, const std::string& amazon,
                                  const std::string& android) {
    const QLAdMobData& data = QLAdMobData::Instance();
    if (data.useTestAds) {
        return test;
    }
    return data.useAmazonKeys ? amazon : android;
}

void QLAdMobInterface::Verbose(const std::string& message) {
    if (QLAdMobData::Instance().verboseLogging) {
        engine::Log::Info("QLAdMob:: {}", message);
    }
}
