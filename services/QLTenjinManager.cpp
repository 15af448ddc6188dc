/*
 * Sends attribution calls to the plug-in as closures. The public calls go through Instance() to
 * Forward, which runs the closure when connected and otherwise keeps it in pending_. Connect finds
 * the plug-in, marks the manager connected and has Flush send what was kept. Impressions are first
 * written as JSON with keys that depend on the mediator.
 */
#include "services/QLTenjinManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "services/QLTenjinData.h"
#include "services/ServicePlugins.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

constexpr const char* kPrefix = "QLTenjinManager:: ";
using Json = nlohmann::ordered_json;

// Unlike the other two forms, this one sends the value in micros and the precision as a number
// turned into text. ordered_json keeps the keys in the order listed.
Json AdMobImpression(const QLPaidAdImpressionData& d) {
    return Json{{"currency_code", d.currency},
                {"ad_unit_id", d.adUnitId},
                {"response_id", ""},
                {"precision_type", std::to_string(d.precision)},
                {"mediation_adapter_class_name", d.adSource},
                {"value_micros", d.valueMicros}};
}

Json MaxImpression(const QLPaidAdImpressionData& d) {
    return Json{{"creative_id", d.creativeId},
                {"placement", d.placementId},
                {"format", d.formatId},
                {"country", d.countryCode},
                {"ad_revenue_currency", d.currency},
                {"network_placement", d.networkPlacement},
                {"revenue_precision", d.precisionString},
                {"ad_unit_id", d.adUnitId},
                {"revenue", d.value},
                {"network_name", d.adSource}};
}

Json LevelPlayImpression(const QLPaidAdImpressionData& d) {
    return Json{
        {"placement", d.placementId}, {"country", d.countryCode}, {"precision", d.precisionString},
        {"ad_unit", d.adUnitId},      {"revenue", d.value},       {"ad_network", d.adSource}};
}

} // namespace

QLTenjinManager& QLTenjinManager::Instance() {
    // A new object is made whenever instance_ leads to no live manager. It starts unconnected, so
    // calls are queued until Create.
    if (QLTenjinManager* live = instance_.Get()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    auto& manager = object.AddComponent<QLTenjinManager>();
    engine::DontDestroyOnLoad(object);
    instance_ = manager;
    return manager;
}

void QLTenjinManager::Create() {
    Instance().Connect();
    Verbose("Create");
}

void QLTenjinManager::UpdateAfterCmp() {
    // Shares the queue with the events, so a consent update made before Create keeps its place
    // among them.
    Instance().Forward([](AttributionPlugin& p) { p.OptInOutUsingCmp(); });
    Verbose("UpdateAfterCmp");
}

void QLTenjinManager::SendEvent(const std::string& name) {
    // The name is captured by value, because a queued closure can outlive the caller's string.
    Instance().Forward([name](AttributionPlugin& p) { p.SendEvent(name); });
    Verbose("SendEvent: Event: " + name);
}

void QLTenjinManager::SendEvent(const std::string& name, int32_t value) {
    const std::string text = std::to_string(value);
    Instance().Forward([name, text](AttributionPlugin& p) { p.SendEvent(name, text); });
    Verbose(fmt::format("SendEvent: Event: {}, Value: {}", name, value));
}

void QLTenjinManager::SendAdImpressionData(const QLPaidAdImpressionData& data) {
    const std::string mediator = QLPaidAdImpressionData::ToString(data.mediatorPlugin);
    // Built now rather than in the closure, so a queued impression does not depend on data after
    // this call returns.
    const std::string json = ImpressionJson(data);
    Instance().Forward(
        [mediator, json](AttributionPlugin& p) { p.SendImpression(mediator, json); });
    Verbose("SendAdImpressionData: AdUnitId: " + data.adUnitId);
}

std::string QLTenjinManager::ImpressionJson(const QLPaidAdImpressionData& data) {
    switch (data.mediatorPlugin) {
    case QLPaidAdImpressionData::MediatorPlugin::AppLovinMax:
        return MaxImpression(data).dump();
    case QLPaidAdImpressionData::MediatorPlugin::UnityLevelPlay:
        return LevelPlayImpression(data).dump();
    // Leaves the switch for the final return, which also serves a value that matches no case.
    case QLPaidAdImpressionData::MediatorPlugin::AdMob:
        break;
    }
    return AdMobImpression(data).dump();
}

void QLTenjinManager::OnApplicationPause(bool /*paused*/) {
    Create();
}

// Reconnecting on every pause and resume is how the client learns of a new session.
void QLTenjinManager::Connect() {
    // Looked up only while none is held, so a plug-in installed after a failed attempt is picked
    // up by the next Create.
    if (!TenjinInstance) {
        TenjinInstance = ServicePlugins::Attribution();
    }
    if (!TenjinInstance) {
        engine::Log::Error("{}Create: no attribution plug-in on this platform; events are kept "
                           "until one connects",
                           kPrefix);
        // connected_ stays false, so Forward goes on queueing.
        return;
    }
    TenjinInstance->Connect(QLTenjinData::Instance().androidKey, kAppStore);
    // Nothing here clears this again. Later Connects therefore find the queue empty, and their
    // Flush does nothing.
    connected_ = true;
    Flush();
}

void QLTenjinManager::Forward(Call call) {
    if (!connected_) {
        pending_.push_back(std::move(call));
        return;
    }
    // Connect sets connected_ only while it holds a plug-in, and this dereference relies on that:
    // TenjinInstance is public and must not be emptied afterwards.
    call(*TenjinInstance);
}

void QLTenjinManager::Flush() {
    while (!pending_.empty()) {
        // Taken off the queue before it runs, so a call that throws is not sent a second time by
        // the next Flush.
        Call call = std::move(pending_.front());
        pending_.pop_front();
        call(*TenjinInstance);
    }
}

void QLTenjinManager::Verbose(const std::string& message) {
    if (QLTenjinData::Instance().verboseLogging) {
        engine::Log::Info("{}{}", kPrefix, message);
    }
}
