#pragma once
// Facade of the analytics, crash-report and remote-configuration service. The first use of any
// member makes the persistent object "QLFirebaseManager" with its QLFirebaseInterface. Events may
// be logged before set-up: they wait and go out in order once Create has set the service up.
// Main thread.
//
//     QLFirebaseManager::Create(QLRemoteConfigData::Instance());   // loading scene
//     QLFirebaseManager::Analytics().LogEvent("Mission", "Completed", "Jumper-3");
//     QLFirebaseManager::Crashlytics().SetCustomKey("Lang", "English");
//     if (QLFirebaseManager::RemoteConfig().HasFetched()) { ... }
#include "services/QLFirebaseInterface.h"
#include "services/QLRemoteConfigDataBase.h"

#include <functional>
#include <string>

class QLFirebaseManager {
public:
    static constexpr const char* kObjectName = "QLFirebaseManager";

    static QLFirebaseInterface& Instance();

    // Stores the data as the remote configuration's and starts set-up.
    static void Create(QLRemoteConfigDataBase& data);
    // Without data nothing is made: logs an error.
    static void Create();

    static QLFirebaseAnalytics& Analytics() { return Instance().Analytics(); }
    static QLFirebaseCrashlytics& Crashlytics() { return Instance().Crashlytics(); }
    static QLFirebaseRemoteConfig& RemoteConfig() { return Instance().RemoteConfig(); }
    static bool SetUp() { return Instance().SetUp(); }

    // Runs at once when set up, else at the end of set-up.
    static void AddDelayedAction(std::function<void()> action);
    // The install's reference id, made on first use.
    static std::string GetUniqueReferenceId();
};
