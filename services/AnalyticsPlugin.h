#pragma once
// What a phone's analytics, crash-report and remote-configuration plug-in offers the game. Calls
// come from the main thread and return at once; every callback runs on the plug-in's own thread,
// so callers hand its work to RuntimeUtility::AddThreadSafeAction.
#include "engine/scene/Clock.h"
#include "services/QLAnalyticsParameter.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

enum class DependencyStatus : int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableMissing = 2,
    UnavailableOther = 3
};

const char* ToString(DependencyStatus status);

struct RemoteFetchResult {
    enum class Completion : int32_t { Completed = 0, Canceled = 1, Faulted = 2 };
    enum class Status : int32_t { Success = 0, Throttled = 1, Failure = 2, Pending = 3 };

    Completion completion = Completion::Faulted;
    Status status = Status::Failure;
    engine::Clock::TimePoint lastFetchTime{};
    engine::Clock::TimePoint throttledUntil{};
};

class AnalyticsPlugin {
public:
    using Done = std::function<void()>;

    AnalyticsPlugin() = default;
    AnalyticsPlugin(const AnalyticsPlugin&) = delete;
    AnalyticsPlugin& operator=(const AnalyticsPlugin&) = delete;
    virtual ~AnalyticsPlugin() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetLogLevel(bool verbose) = 0;
    virtual std::string DefaultAppName() const = 0;

    // An event with its parameters in order; none for an event of a category alone.
    virtual void LogEvent(const std::string& name,
                          const std::vector<QLAnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;

    virtual void SetDefaults(std::map<std::string, std::string> defaults, Done done) = 0;
    // Values younger than the expiry may be served from the plug-in's cache.
    virtual void Fetch(std::chrono::seconds cacheExpiry,
                       std::function<void(RemoteFetchResult)> done) = 0;
    // Makes the last fetched values the current ones.
    virtual void Activate(Done done) = 0;
    // The current value of a key: the activated one, else the default; none when neither exists.
    // Main thread.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};
