#pragma once
// The remote configuration of the desktop stand-in. With an address it fetches a JSON object of
// values by GET from it (a text value is taken as it is, any other value as its JSON text); with
// none the fetch succeeds at once and the defaults stay, so that the game works offline. A broken
// reply fails the fetch with an error, and the defaults stay. Fetches run on a thread of its own.
#include "services/AnalyticsPlugin.h"
#include "standins/PluginWorker.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>

class DesktopRemoteConfig {
public:
    using Values = std::map<std::string, std::string>;

    static constexpr size_t kMaxReplyBytes = 1u << 20;

    explicit DesktopRemoteConfig(std::string address);

    void SetDefaults(Values defaults, AnalyticsPlugin::Done done);
    void Fetch(std::function<void(RemoteFetchResult)> done);
    void Activate(AnalyticsPlugin::Done done);
    std::optional<std::string> GetValue(const std::string& key) const;

    // The values of a reply; none, with the reason in `error`, when it is no JSON object.
    static std::optional<Values> ParseReply(const std::string& body, std::string& error);
    // The address without its query, which may carry a token.
    static std::string Printable(const std::string& address);

private:
    RemoteFetchResult FetchNow();
    std::optional<std::string> Download(std::string& error);

    std::string address_;
    mutable std::mutex mutex_;
    Values defaults_;
    Values fetched_;
    Values active_;
    // Last, so that it is joined before the values go.
    PluginWorker worker_{"DesktopRemoteConfig"};
};
