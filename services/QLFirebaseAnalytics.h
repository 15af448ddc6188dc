#pragma once
// The analytics part of the analytics service: (category, parameter, value) events. Events logged
// before the service is set up wait in a queue and go out, in order, at set-up. Main thread.
//
//     QLFirebaseManager::Analytics().LogEvent("Boost", "Used", "Helmet");
//     QLFirebaseManager::Analytics().LogEvent("EventClaimedRewards",
//         {QLAnalyticsParameter("event", name), QLAnalyticsParameter("level", 2)});
#include "services/AnalyticsEvent.h"
#include "services/QLAnalyticsParameter.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

class QLFirebaseInterface;

class QLFirebaseAnalytics {
public:
    static constexpr const char* kHardwareEventKey = "QLFirebaseLastHardwareEvent";
    static constexpr int kHardwareEventDays = 30;

    explicit QLFirebaseAnalytics(QLFirebaseInterface& owner)
        : owner_(owner) {}
    QLFirebaseAnalytics(const QLFirebaseAnalytics&) = delete;
    QLFirebaseAnalytics& operator=(const QLFirebaseAnalytics&) = delete;

    void LogEvent(const std::string& category, const std::string& paramName,
                  const std::string& value);
    void LogEvent(const std::string& category, const std::string& paramName, const char* value);
    void LogEvent(const std::string& category, const std::string& paramName, int64_t value);
    void LogEvent(const std::string& category, const std::string& paramName, double value);
    // Any other whole number is logged as a 64-bit integer.
    template <std::integral T>
        requires(!std::is_same_v<T, bool> && !std::is_same_v<T, int64_t>)
    void LogEvent(const std::string& category, const std::string& paramName, T value) {
        LogEvent(category, paramName, static_cast<int64_t>(value));
    }
    void LogEvent(const std::string& category, const std::vector<QLAnalyticsParameter>& parameters);
    void LogEvent(const std::string& category);

    void LogPaidAdImpression(const std::string& adSource, const std::string& adUnitId,
                             const std::string& currency, double value, int64_t valueMicros,
                             int32_t precision);
    void SetUserProperty(const std::string& name, const std::string& value);

    // Events waiting for set-up.
    size_t QueuedCount() const { return analyticsQueue.size(); }

    // Set-up step: replays the queue, then the device-info check.
    void Create();

private:
    bool QueueWhileNotSetUp(AnalyticsEvent event);
    void Replay(const AnalyticsEvent& event);
    void Send(const std::string& category, const std::vector<QLAnalyticsParameter>& parameters);
    void CheckDeviceInfo();
    void LogDeviceInfo();
    void Verbose(const std::string& message) const;

    QLFirebaseInterface& owner_;
    std::deque<AnalyticsEvent> analyticsQueue;
};
