#pragma once
// The analytics, crash-report and remote-configuration plug-in of the desktop: nothing leaves the
// machine. Events, user properties and crash keys become lines of the event journal, written in
// the order called on the shared plug-in thread; the remote configuration is DesktopRemoteConfig.
#include "services/AnalyticsPlugin.h"
#include "standins/DesktopRemoteConfig.h"
#include "standins/EventJournal.h"
#include "standins/PluginWorker.h"

#include <atomic>
#include <memory>

class DesktopAnalytics final : public AnalyticsPlugin {
public:
    DesktopAnalytics(std::shared_ptr<EventJournal> journal, std::shared_ptr<PluginWorker> worker,
                     std::string remoteConfigAddress);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
    void SetLogLevel(bool verbose) override { verbose_ = verbose; }
    std::string DefaultAppName() const override { return "desktop"; }

    void LogEvent(const std::string& name,
                  const std::vector<QLAnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

    void SetDefaults(std::map<std::string, std::string> defaults, Done done) override;
    void Fetch(std::chrono::seconds cacheExpiry,
               std::function<void(RemoteFetchResult)> done) override;
    void Activate(Done done) override;
    std::optional<std::string> GetValue(const std::string& key) const override;

private:
    void Write(std::string line);

    std::shared_ptr<EventJournal> journal_;
    std::shared_ptr<PluginWorker> worker_;
    std::atomic<bool> verbose_{false};
    DesktopRemoteConfig remoteConfig_;
};
