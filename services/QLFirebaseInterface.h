#pragma once
// The analytics, crash-report and remote-configuration service object, on the persistent object
// "QLFirebaseManager". The facade QLFirebaseManager makes it and forwards to it; its three parts
// exist from the start, and set-up (Create) makes them talk to the plug-in.
#include "engine/scene/Component.h"
#include "services/AnalyticsPlugin.h"
#include "services/QLFirebaseAnalytics.h"
#include "services/QLFirebaseCrashlytics.h"
#include "services/QLFirebaseRemoteConfig.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

class QLFirebaseInterface : public engine::Component {
public:
    using QLFirebaseAnalytics = ::QLFirebaseAnalytics;
    using QLFirebaseCrashlytics = ::QLFirebaseCrashlytics;
    using QLFirebaseRemoteConfig = ::QLFirebaseRemoteConfig;

    enum class SetUpState : int32_t { NotStarted = 0, Checking = 1, SetUp = 2, Failed = 3 };

    static constexpr const char* kReferenceIdKey = "QLFirebaseUniqueRefId";
    static constexpr int kReferenceIdLength = 32;

    QLFirebaseInterface();

    // The live instance, or none.
    static QLFirebaseInterface* Instance() { return instance_.Get(); }

    bool SetUp() const { return state_ == SetUpState::SetUp; }
    SetUpState State() const { return state_; }
    const std::string& AppInstance() const { return appInstance; }
    QLFirebaseAnalytics& Analytics() { return analytics_; }
    QLFirebaseCrashlytics& Crashlytics() { return crashlytics_; }
    QLFirebaseRemoteConfig& RemoteConfig() { return remoteConfig_; }

    // Starts set-up once; a second call while set-up runs or after it is ignored.
    void Create(QLRemoteConfigDataBase& data);
    void AddDelayedAction(std::function<void()> action);
    std::string GetUniqueReferenceId() const;

    // The plug-in this service talks to: the one set up with, else the installed one; none when
    // the platform has no such plug-in.
    std::shared_ptr<AnalyticsPlugin> Plugin() const;
    static bool VerboseLogging();

private:
    friend class QLFirebaseManager;

    void OnDependencies(DependencyStatus status);
    void FinishSetUp();
    void RunDelayedActions();
    static std::string MakeReferenceId();

    static inline engine::Ref<QLFirebaseInterface> instance_;

    std::string appInstance;
    SetUpState state_ = SetUpState::NotStarted;
    std::shared_ptr<AnalyticsPlugin> plugin_;
    QLFirebaseAnalytics analytics_{*this};
    QLFirebaseCrashlytics crashlytics_{*this};
    QLFirebaseRemoteConfig remoteConfig_{*this};
    std::deque<std::function<void()>> delayedActionQueue;
};
