/*
 * Keeps three maps of values and moves them along in steps, each posted to the worker. Fetch
 * downloads and parses a reply into fetched_, Activate copies fetched_ to active_, and GetValue
 * looks in active_ before defaults_. A fetched value is therefore not seen until an Activate runs
 * after the fetch. The mutex guards the maps alone and is never held during a download or while a
 * caller's callback runs.
 */
#include "standins/DesktopRemoteConfig.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

constexpr const char* kPrefix = "DesktopRemoteConfig:: ";
constexpr std::chrono::milliseconds kPollInterval{5};

// Stamps the time of the attempt on failures as well as successes.
RemoteFetchResult Result(RemoteFetchResult::Completion completion,
                         RemoteFetchResult::Status status) {
    RemoteFetchResult result;
    result.completion = completion;
    result.status = status;
    result.lastFetchTime = std::chrono::system_clock::now();
    return result;
}

// nlohmann's message without its "[json.exception...] " tag.
std::string Reason(const std::string& what) {
    // For "[json.exception.x] bad input" the tag ends at "] ", and skipping those two characters
    // leaves "bad input".
    const size_t tag = what.find("] ");
    return tag == std::string::npos ? what : what.substr(tag + 2);
}

} // namespace

DesktopRemoteConfig::DesktopRemoteConfig(std::string address)
    : address_(std::move(address)) {}

void DesktopRemoteConfig::SetDefaults(Values defaults, AnalyticsPlugin::Done done) {
    worker_.Post([this, defaults = std::move(defaults), done = std::move(done)]() mutable {
        {
            // The inner scope frees the mutex before done runs, so the callback may call GetValue
            // without locking it twice.
            std::lock_guard lock(mutex_);
            defaults_ = std::move(defaults);
        }
        done();
    });
}

void DesktopRemoteConfig::Fetch(std::function<void(RemoteFetchResult)> done) {
    worker_.Post([this, done = std::move(done)] { done(FetchNow()); });
}

void DesktopRemoteConfig::Activate(AnalyticsPlugin::Done done) {
    worker_.Post([this, done = std::move(done)] {
        {
            std::lock_guard lock(mutex_);
            // A copy, so activating again gives the same values. Before the first successful fetch
            // it is empty, and lookups fall through to the defaults.
            active_ = fetched_;
        }
        done();
    });
}

std::optional<std::string> DesktopRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // The order is the precedence: a key missing from active_ can still be answered by defaults_.
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto it = values->find(key); it != values->end()) {
            return it->second;
        }
    }
    return std::nullopt;
}

RemoteFetchResult DesktopRemoteConfig::FetchNow() {
    using Completion = RemoteFetchResult::Completion;
    using Status = RemoteFetchResult::Status;
    if (address_.empty()) {
        return Result(Completion::Completed, Status::Success);
    }
    std::string error;
    const std::optional<std::string> body = Download(error);
    // The error text comes from whichever of the two steps failed.
    std::optional<Values> values = body ? ParseReply(*body, error) : std::nullopt;
    if (!values) {
        engine::Log::Error("{}Fetching {} failed: {}; the defaults stay", kPrefix,
                           Printable(address_), error);
        return Result(worker_.Stopping() ? Completion::Canceled : Completion::Faulted,
                      Status::Failure);
    }
    std::lock_guard lock(mutex_);
    // Replaces the whole map, so keys missing from the new reply are gone after the next Activate.
    fetched_ = std::move(*values);
    return Result(Completion::Completed, Status::Success);
}

// Drives a client of this thread's own until the reply is in; the frame loop never waits.
std::optional<std::string> DesktopRemoteConfig::Download(std::string& error) {
    engine::HttpClient client;
    engine::HttpOptions options;
    options.maxBodyBytes = kMaxReplyBytes;
    const engine::HttpHandle request = client.Get(address_, options);
    // Checking Stopping each round lets shutdown end a slow download.
    while (!request->IsDone() && !worker_.Stopping()) {
        client.Update();
        std::this_thread::sleep_for(kPollInterval);
    }
    client.Update();
    // A request that finishes in the last update still counts, even when the worker is stopping.
    if (!request->IsDone()) {
        error = "cancelled at shutdown";
        return std::nullopt;
    }
    if (!request->Succeeded()) {
        error = request->Error().empty() ? fmt::format("status {}", request->StatusCode())
                                         : request->Error();
        return std::nullopt;
    }
    return request->Body();
}

std::optional<DesktopRemoteConfig::Values> DesktopRemoteConfig::ParseReply(const std::string& body,
                                                                           std::string& error) {
    nlohmann::json reply;
    try {
        reply = nlohmann::json::parse(body);
    } catch (const nlohmann::json::parse_error& e) {
        error = "the reply is not JSON (" + Reason(e.what()) + ")";
        return std::nullopt;
    }
    if (!reply.is_object()) {
        error = std::string("the reply is JSON but not an object of values, it is ") +
                reply.type_name();
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, value] : reply.items()) {
        // {"a":"x","b":5} gives x without quotes and 5; a nested object stays JSON text.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

std::string DesktopRemoteConfig::Printable(const std::string& address) {
    // "a/b?c=1" gives "a/b"; without a '?' find returns npos and substr keeps it all.
    return address.substr(0, address.find('?'));
}
