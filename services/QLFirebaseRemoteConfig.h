#pragma once
// The remote-configuration part of the analytics service: hands the defaults over at set-up,
// fetches once a launch and activates what arrived. Main thread.
#include "engine/scene/Tracked.h"
#include "services/AnalyticsPlugin.h"
#include "services/QLRemoteConfigDataBase.h"
#include "services/RemoteConfigDataFile.h"

#include <cstdint>

class QLFirebaseInterface;

class QLFirebaseRemoteConfig {
public:
    explicit QLFirebaseRemoteConfig(QLFirebaseInterface& owner)
        : owner_(owner) {}
    QLFirebaseRemoteConfig(const QLFirebaseRemoteConfig&) = delete;
    QLFirebaseRemoteConfig& operator=(const QLFirebaseRemoteConfig&) = delete;

    // True once a fetch has completed and been activated in this launch.
    bool HasFetched() const { return hasFetched_; }
    QLRemoteConfigDataBase* DataInstance() const { return dataInstance_.Get(); }
    void SetDataInstance(QLRemoteConfigDataBase* data) { dataInstance_ = data; }

    // The value of the key that ConfigKeys() maps the index to: the service's once set up, else
    // the default. An unknown index gives an empty value and an error.
    RemoteConfigDataFile GetValue(int32_t index) const;

    // Set-up step: hands over the defaults, then fetches.
    void Create();

private:
    static constexpr std::chrono::hours kCacheExpiry{12};

    void Fetch();
    void OnFetched(const RemoteFetchResult& result);
    void LogCompletion(RemoteFetchResult::Completion completion) const;
    void OnActivated(engine::Clock::TimePoint lastFetchTime);
    std::optional<std::string> KeyText(int32_t index) const;
    void Verbose(const std::string& message) const;

    QLFirebaseInterface& owner_;
    engine::Ref<QLRemoteConfigDataBase> dataInstance_;
    bool hasFetched_ = false;
};
