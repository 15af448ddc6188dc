/*
 * Writes one JSON line to the event journal for each attribution call. The entry is stamped and
 * dumped to text on the caller's thread, then queued on the worker, which does the append.
 */
#include "standins/DesktopAttribution.h"

#include "engine/scene/Clock.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

Json Entry(const char* type) {
    return Json{{"time", engine::Clock::FormatUtc(engine::Clock::Now())},
                {"service", "attribution"},
                {"type", type}};
}

} // namespace

DesktopAttribution::DesktopAttribution(std::shared_ptr<EventJournal> journal,
                                       std::shared_ptr<PluginWorker> worker)
    : journal_(std::move(journal))
    , worker_(std::move(worker)) {}

void DesktopAttribution::Connect(const std::string& apiKey, const std::string& appStore) {
    Json entry = Entry("connect");
    entry["appStore"] = appStore;
    // An empty apiKey gives false and any other text true, so the journal still tells whether a
    // key was passed.
    entry["hasKey"] = !apiKey.empty();
    Write(entry.dump());
}

void DesktopAttribution::OptInOutUsingCmp() {
    Write(Entry("consentUpdate").dump());
}

void DesktopAttribution::SendEvent(const std::string& name) {
    Json entry = Entry("event");
    entry["name"] = name;
    Write(entry.dump());
}

void DesktopAttribution::SendEvent(const std::string& name, const std::string& value) {
    Json entry = Entry("event");
    entry["name"] = name;
    entry["value"] = value;
    Write(entry.dump());
}

void DesktopAttribution::SendImpression(const std::string& mediator, const std::string& json) {
    Json entry = Entry("impression");
    entry["mediator"] = mediator;
    // Parsed so that the data is nested in the line as JSON and not as an escaped string: {"a":1}
    // becomes an object with the member a.
    entry["data"] = Json::parse(json, nullptr, false);
    Write(entry.dump());
}

void DesktopAttribution::Write(std::string line) {
    // The task owns its text and a share of the journal, so it needs nothing of this object when
    // it runs.
    worker_->Post([journal = journal_, line = std::move(line)] { journal->Append(line); });
}
