/*
 * Turns analytics events, user properties and crash keys into one JSON object each, dumped to text
 * on the calling thread and queued for the worker, which appends it to the journal. Remote
 * configuration calls go straight to a member object and leave no journal line here. The two
 * halves share no state.
 */
#include "standins/DesktopAnalytics.h"

#include "engine/scene/Clock.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// The time is that of the call, not of the write. ordered_json keeps insertion order, so a line
// starts with time, service and type, and the caller's own fields follow.
Json Entry(const char* service, const char* type) {
    return Json{{"time", engine::Clock::FormatUtc(engine::Clock::Now())},
                {"service", service},
                {"type", type}};
}

// Only the field that valueType names is read. Numbers stay JSON numbers: a Long of 3 is written
// as 3, not "3".
Json Value(const QLAnalyticsParameter& p) {
    switch (p.valueType) {
    case ParamValueType::Long:
        return p.parameterValueLong;
    case ParamValueType::Double:
        return p.parameterValueDouble;
    case ParamValueType::String:
        break;
    }
    // Strings end up here, as would a valueType outside the three cases, so each path returns a
    // value.
    return p.parameterValueString;
}

} // namespace

DesktopAnalytics::DesktopAnalytics(std::shared_ptr<EventJournal> journal,
                                   std::shared_ptr<PluginWorker> worker,
                                   std::string remoteConfigAddress)
    : journal_(std::move(journal))
    , worker_(std::move(worker))
    , remoteConfig_(std::move(remoteConfigAddress)) {}

void DesktopAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // Nothing is checked, so the answer is always Available. It goes through the worker, so done
    // must be fit to run there.
    worker_->Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void DesktopAnalytics::LogEvent(const std::string& name,
                                const std::vector<QLAnalyticsParameter>& parameters) {
    Json entry = Entry("analytics", "event");
    entry["name"] = name;
    Json list = Json::array();
    for (const QLAnalyticsParameter& p : parameters) {
        // An array of name and value pairs, not one object keyed by name, so that two parameters
        // of the same name both survive in the order given.
        list.push_back(Json{{"name", p.parameterName}, {"value", Value(p)}});
    }
    entry["parameters"] = std::move(list);
    Write(entry.dump());
}

void DesktopAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Json entry = Entry("analytics", "userProperty");
    entry["name"] = name;
    entry["value"] = value;
    Write(entry.dump());
}

void DesktopAnalytics::SetCustomKey(const std::string& key, const std::string& value) {
    Json entry = Entry("crashReports", "customKey");
    entry["key"] = key;
    entry["value"] = value;
    Write(entry.dump());
}

void DesktopAnalytics::SetDefaults(std::map<std::string, std::string> defaults, Done done) {
    remoteConfig_.SetDefaults(std::move(defaults), std::move(done));
}

// The stand-in always asks its address: a launch fetches at most once.
void DesktopAnalytics::Fetch(std::chrono::seconds /*cacheExpiry*/,
                             std::function<void(RemoteFetchResult)> done) {
    remoteConfig_.Fetch(std::move(done));
}

void DesktopAnalytics::Activate(Done done) {
    remoteConfig_.Activate(std::move(done));
}

std::optional<std::string> DesktopAnalytics::GetValue(const std::string& key) const {
    return remoteConfig_.GetValue(key);
}

// The line is made here, on the main thread, and written on the plug-in thread.
void DesktopAnalytics::Write(std::string line) {
    // The task holds its own share of the journal and its own text instead of this object, so it
    // can still run once this object is gone.
    worker_->Post([journal = journal_, line = std::move(line)] { journal->Append(line); });
}
