/*
 * Runs a chain of plug-in calls: Create hands over the defaults, then Fetch asks for new values,
 * OnFetched activates them on success and OnActivated queues the data object's reload. Each
 * plug-in answer goes through OnMainThread before the next step, so the members are touched on the
 * main thread only and a destroyed service ends the chain. GetValue can be called at any point and
 * picks its source by whether the service is set up.
 */
#include "services/QLFirebaseRemoteConfig.h"

#include "engine/scene/Log.h"
#include "services/QLFirebaseData.h"
#include "services/QLFirebaseInterface.h"
#include "services/RuntimeUtility.h"

#include <fmt/format.h>

namespace {

constexpr const char* kPrefix = "QLFirebaseManager:: RemoteConfig: ";

// Runs `work` on the main thread in the next frame, unless the service has gone by then.
void OnMainThread(engine::Ref<QLFirebaseInterface> service,
                  std::function<void(QLFirebaseInterface&)> work) {
    RuntimeUtility::AddThreadSafeAction([service, work = std::move(work)] {
        if (QLFirebaseInterface* live = service.Get()) {
            work(*live);
        }
    });
}

} // namespace

void QLFirebaseRemoteConfig::Create() {
    hasFetched_ = false;
    Verbose("Create");
    QLRemoteConfigDataBase* data = DataInstance();
    const std::shared_ptr<AnalyticsPlugin> plugin = owner_.Plugin();
    // Both are needed: the data object supplies the defaults and the plug-in takes them. Without
    // either the chain never starts, and HasFetched() stays false.
    if (!data || !plugin) {
        engine::Log::Error("{}No data object to take the defaults from; nothing is fetched",
                           kPrefix);
        return;
    }
    const engine::Ref<QLFirebaseInterface> service(owner_);
    // The fetch waits for the plug-in's answer, so the defaults are in place before new values are
    // asked for.
    plugin->SetDefaults(data->ConfigDefaults(), [service] {
        OnMainThread(service, [](QLFirebaseInterface& s) { s.RemoteConfig().Fetch(); });
    });
}

void QLFirebaseRemoteConfig::Fetch() {
    Verbose("Fetching data...");
    // The age limit handed to the plug-in: 0 seconds with instantFetchConfig on, else 12 hours,
    // which converts to 43200 seconds.
    const std::chrono::seconds expiry =
        QLFirebaseData::Instance().instantFetchConfig ? std::chrono::seconds(0) : kCacheExpiry;
    const engine::Ref<QLFirebaseInterface> service(owner_);
    owner_.Plugin()->Fetch(expiry, [service](RemoteFetchResult result) {
        OnMainThread(service,
                     [result](QLFirebaseInterface& s) { s.RemoteConfig().OnFetched(result); });
    });
}

void QLFirebaseRemoteConfig::OnFetched(const RemoteFetchResult& result) {
    // Completion and status are judged separately. A result that is Completed but Throttled logs
    // the success line first and the warning after it, and only the status decides whether values
    // are activated.
    LogCompletion(result.completion);
    switch (result.status) {
    case RemoteFetchResult::Status::Success: {
        const engine::Ref<QLFirebaseInterface> service(owner_);
        // Copied out because the result is only a reference here and may be gone when Activate
        // answers.
        const engine::Clock::TimePoint fetched = result.lastFetchTime;
        owner_.Plugin()->Activate([service, fetched] {
            OnMainThread(service, [fetched](QLFirebaseInterface& s) {
                s.RemoteConfig().OnActivated(fetched);
            });
        });
        return;
    }
    case RemoteFetchResult::Status::Throttled:
        engine::Log::Warning("{}Fetch throttled until {}", kPrefix,
                             engine::Clock::FormatUtc(result.throttledUntil));
        return;
    case RemoteFetchResult::Status::Failure:
        engine::Log::Error("{}Fetch failed for unknown reason", kPrefix);
        return;
    case RemoteFetchResult::Status::Pending:
        Verbose("Latest Fetch call still pending.");
        return;
    }
}

void QLFirebaseRemoteConfig::LogCompletion(RemoteFetchResult::Completion completion) const {
    switch (completion) {
    case RemoteFetchResult::Completion::Canceled:
        engine::Log::Error("{}Fetch canceled.", kPrefix);
        return;
    case RemoteFetchResult::Completion::Faulted:
        engine::Log::Error("{}Fetch encountered an error.", kPrefix);
        return;
    case RemoteFetchResult::Completion::Completed:
        Verbose("Fetch completed successfully!");
        return;
    }
}

void QLFirebaseRemoteConfig::OnActivated(engine::Clock::TimePoint lastFetchTime) {
    // The data object reloads in the frame after the values changed.
    const engine::Ref<QLRemoteConfigDataBase> data(DataInstance());
    // The Ref lets the reload be skipped if the data object is destroyed before the action runs.
    RuntimeUtility::AddThreadSafeAction([data] {
        if (QLRemoteConfigDataBase* live = data.Get()) {
            live->ReloadData();
        }
    });
    // Turns true before the queued reload has run, so for a moment HasFetched() is true while the
    // data object still holds its earlier values.
    hasFetched_ = true;
    Verbose(fmt::format("Remote data loaded and ready (last fetch time {}).",
                        engine::Clock::FormatUtc(lastFetchTime)));
}

RemoteConfigDataFile QLFirebaseRemoteConfig::GetValue(int32_t index) const {
    const std::optional<std::string> key = KeyText(index);
    if (!key) {
        return RemoteConfigDataFile();
    }
    // Being set up is enough; a finished fetch is not required. A key for which the plug-in
    // returns nothing gives empty text, without a second look in the defaults.
    if (owner_.SetUp() && owner_.Plugin()) {
        return RemoteConfigDataFile(owner_.Plugin()->GetValue(*key).value_or(""));
    }
    // DataInstance() cannot be null here, since KeyText returns a key only when the data object
    // exists.
    const std::map<std::string, std::string> defaults = DataInstance()->ConfigDefaults();
    const auto it = defaults.find(*key);
    return RemoteConfigDataFile(it == defaults.end() ? "" : it->second);
}

// Turns the index into its key text. Both ways to fail, no data object yet and an unknown index,
// log an error and give nullopt, which GetValue turns into an empty value.
std::optional<std::string> QLFirebaseRemoteConfig::KeyText(int32_t index) const {
    QLRemoteConfigDataBase* data = DataInstance();
    if (!data) {
        engine::Log::Error("{}GetValue({}) before Create handed over the data object", kPrefix,
                           index);
        return std::nullopt;
    }
    const std::map<int32_t, std::string> keys = data->ConfigKeys();
    const auto it = keys.find(index);
    if (it == keys.end()) {
        engine::Log::Error("{}GetValue({}): no such key index", kPrefix, index);
        return std::nullopt;
    }
    return it->second;
}

void QLFirebaseRemoteConfig::Verbose(const std::string& message) const {
    if (QLFirebaseInterface::VerboseLogging()) {
        engine::Log::Info("{}{}", kPrefix, message);
    }
}
