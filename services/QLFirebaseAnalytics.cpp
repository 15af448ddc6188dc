/*
 * Sends analytics events to the platform's plug-in, holding them back until the owner is set up.
 * Each LogEvent overload first offers its event to the queue and sends it only if the queue
 * declines it. Create, called once the owner is set up, replays the queue in order through the
 * same overloads and then, if the settings ask for it, runs the periodic device report. The date
 * of the last report is kept in the preferences as text.
 */
#include "services/QLFirebaseAnalytics.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/storage/PreferenceStore.h"
#include "services/QLFirebaseData.h"
#include "services/QLFirebaseInterface.h"
#include "services/SystemInfo.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <fmt/format.h>

namespace {

constexpr const char* kPrefix = "QLFirebaseManager:: Analytics: ";
constexpr const char* kPaidImpression = "paid_ad_impression";
constexpr const char* kDeviceInfo = "DeviceInfo";

using Date = std::chrono::year_month_day;

// The earliest date, which an absent or unreadable stored date counts as.
constexpr Date kEarliest{std::chrono::year{1}, std::chrono::month{1}, std::chrono::day{1}};

// The date is that of the device's local time zone. The C fields need shifting: tm_year counts
// from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
Date Today() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    return Date{std::chrono::year{local.tm_year + 1900},
                std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// "day:month:year", as stored.
std::string Format(const Date& date) {
    return fmt::format("{}:{}:{}", static_cast<unsigned>(date.day()),
                       static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
}

// Reads what Format writes, and nothing looser: three whole numbers split by colons, with no text
// left over. Any deviation gives nullopt.
std::optional<Date> Parse(const std::string& text) {
    int parts[3] = {};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 3; ++i) {
        const auto [next, error] = std::from_chars(at, end, parts[i]);
        const bool last = i == 2;
        // The first two numbers must be followed by a colon and the last by the end of the text.
        // "5:3:2024" passes; "5:3" fails at the second number, and "5:3:2024x" at the third.
        if (error != std::errc() || (last ? next != end : (next == end || *next != ':'))) {
            return std::nullopt;
        }
        at = last ? next : next + 1;
    }
    const Date date{std::chrono::year{parts[2]},
                    std::chrono::month{static_cast<unsigned>(parts[1])},
                    std::chrono::day{static_cast<unsigned>(parts[0])}};
    // ok() turns down days that do not exist, such as 31:2:2024. It would accept year 0 or a
    // negative year, hence the separate tests.
    return date.ok() && parts[0] > 0 && parts[1] > 0 && parts[2] > 0 ? std::optional(date)
                                                                     : std::nullopt;
}

// Gives a parameter's value as text for the verbose log; the plug-in gets the typed value instead.
std::string Describe(const QLAnalyticsParameter& p) {
    switch (p.valueType) {
    case ParamValueType::Long:
        return std::to_string(p.parameterValueLong);
    case ParamValueType::Double:
        return fmt::format("{}", p.parameterValueDouble);
    case ParamValueType::String:
        break;
    }
    return p.parameterValueString;
}

} // namespace

void QLFirebaseAnalytics::LogEvent(const std::string& category, const std::string& paramName,
                                   const std::string& value) {
    // True means the event now waits in the queue. Returning at once matters, since the replay
    // sends it and a send here as well would count it twice.
    if (QueueWhileNotSetUp(AnalyticsEvent::Text(category, paramName, value))) {
        return;
    }
    Send(category, {QLAnalyticsParameter(paramName, value)});
    Verbose(fmt::format("LogEvent('{}', '{}', '{}')", category, paramName, value));
}

void QLFirebaseAnalytics::LogEvent(const std::string& category, const std::string& paramName,
                                   const char* value) {
    // Null is logged as empty text. The explicit std::string leads to the text overload and not
    // back to this one.
    LogEvent(category, paramName, std::string(value ? value : ""));
}

void QLFirebaseAnalytics::LogEvent(const std::string& category, const std::string& paramName,
                                   int64_t value) {
    if (QueueWhileNotSetUp(AnalyticsEvent::Long(category, paramName, value))) {
        return;
    }
    Send(category, {QLAnalyticsParameter(paramName, value)});
    Verbose(fmt::format("LogEvent('{}', '{}', '{}')", category, paramName, value));
}

void QLFirebaseAnalytics::LogEvent(const std::string& category, const std::string& paramName,
                                   double value) {
    if (QueueWhileNotSetUp(AnalyticsEvent::Double(category, paramName, value))) {
        return;
    }
    Send(category, {QLAnalyticsParameter(paramName, value)});
    Verbose(fmt::format("LogEvent('{}', '{}', '{}')", category, paramName, value));
}

void QLFirebaseAnalytics::LogEvent(const std::string& category,
                                   const std::vector<QLAnalyticsParameter>& parameters) {
    if (QueueWhileNotSetUp(AnalyticsEvent::Parameters(category, parameters))) {
        return;
    }
    Send(category, parameters);
    std::string lines;
    for (const QLAnalyticsParameter& p : parameters) {
        // The doubled braces print as single ones, so a parameter level of 3 appears as { 'level',
        // '3' }.
        lines += fmt::format("\n{{ '{}', '{}' }}", p.parameterName, Describe(p));
    }
    Verbose(fmt::format("LogEvent: '{}'PARAMETERS:{}", category, lines));
}

void QLFirebaseAnalytics::LogEvent(const std::string& category) {
    if (QueueWhileNotSetUp(AnalyticsEvent::CategoryOnly(category))) {
        return;
    }
    Send(category, {});
    Verbose(fmt::format("LogEvent: '{}'", category));
}

void QLFirebaseAnalytics::LogPaidAdImpression(const std::string& adSource,
                                              const std::string& adUnitId,
                                              const std::string& currency, double value,
                                              int64_t valueMicros, int32_t precision) {
    // Goes through LogEvent, so an impression that comes before set-up is queued like any other
    // event.
    LogEvent(kPaidImpression,
             {QLAnalyticsParameter("valuemicros", valueMicros),
              QLAnalyticsParameter("value", value), QLAnalyticsParameter("currency", currency),
              QLAnalyticsParameter("precision", static_cast<int64_t>(precision)),
              QLAnalyticsParameter("adunitid", adUnitId),
              QLAnalyticsParameter("network", adSource)});
}

void QLFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (const std::shared_ptr<AnalyticsPlugin> plugin = owner_.Plugin()) {
        plugin->SetUserProperty(name, value);
    }
    Verbose("Set user property. Name = " + name + ", Value = " + value);
}

// Empties the queue into the plug-in. The owner must already report itself as set up, or each
// replayed event would go straight back into the queue.
void QLFirebaseAnalytics::Create() {
    Verbose("Create");
    // Moved to a local first, because the replay calls LogEvent, which may append to
    // analyticsQueue; the loop must not walk a container that changes under it. The clear gives
    // the moved-from queue a known empty state.
    std::deque<AnalyticsEvent> queued = std::move(analyticsQueue);
    analyticsQueue.clear();
    for (const AnalyticsEvent& event : queued) {
        Replay(event);
    }
    // Comes after the replay, so that events logged earlier reach the plug-in ahead of the device
    // report.
    if (QLFirebaseData::Instance().triggerHardwareEvent) {
        CheckDeviceInfo();
    }
}

// Takes the event by value and keeps it only while the owner is not set up. False leaves the
// sending to the caller.
bool QLFirebaseAnalytics::QueueWhileNotSetUp(AnalyticsEvent event) {
    if (owner_.SetUp()) {
        return false;
    }
    // Logged before the push, since the move below may leave the category empty.
    if (QLFirebaseInterface::VerboseLogging()) {
        engine::Log::Info("QLFirebaseManager: Analytics: Not set up. Queueing event [{}]",
                          event.category);
    }
    analyticsQueue.push_back(std::move(event));
    return true;
}

// Picks the LogEvent overload that matches the kind the event was queued with, so a whole number
// is sent as a whole number and not as text. A new kind needs a case here, or its events would be
// lost in the replay.
void QLFirebaseAnalytics::Replay(const AnalyticsEvent& event) {
    switch (event.kind) {
    case AnalyticsEvent::Kind::Text:
        return LogEvent(event.category, event.parameterName, event.textValue);
    case AnalyticsEvent::Kind::Long:
        return LogEvent(event.category, event.parameterName, event.longValue);
    case AnalyticsEvent::Kind::Double:
        return LogEvent(event.category, event.parameterName, event.doubleValue);
    case AnalyticsEvent::Kind::Parameters:
        return LogEvent(event.category, event.parameters);
    case AnalyticsEvent::Kind::CategoryOnly:
        return LogEvent(event.category);
    }
}

void QLFirebaseAnalytics::Send(const std::string& category,
                               const std::vector<QLAnalyticsParameter>& parameters) {
    // The local shared pointer keeps the plug-in alive during the call. Without a plug-in nothing
    // is sent.
    if (const std::shared_ptr<AnalyticsPlugin> plugin = owner_.Plugin()) {
        plugin->LogEvent(category, parameters);
    }
}

// At most once every 30 days: an absent or unreadable date counts as the earliest one.
void QLFirebaseAnalytics::CheckDeviceInfo() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    const std::optional<Date> stored = Parse(prefs.GetString(kHardwareEventKey));
    // Only a date that is present but unreadable is rewritten, as 1:1:1.
    if (!stored && prefs.HasKey(kHardwareEventKey)) {
        prefs.SetString(kHardwareEventKey, Format(kEarliest));
    }
    const Date today = Today();
    // A calendar date has no day arithmetic, so it is turned into a day count first. A stored
    // 1:3:2024 plus 30 days is 31 March 2024: nothing is sent on the 30th, and the report goes out
    // on the 31st. The earliest date is always long past, so a first run reports at once.
    const auto due =
        std::chrono::sys_days(stored.value_or(kEarliest)) + std::chrono::days(kHardwareEventDays);
    if (due <= std::chrono::sys_days(today)) {
        LogDeviceInfo();
        // The new period starts from the day of this report, not from the day it fell due, so a
        // player who returns after 50 days gets one report and then a full 30-day wait.
        prefs.SetString(kHardwareEventKey, Format(today));
    }
    prefs.Save();
}

void QLFirebaseAnalytics::LogDeviceInfo() {
    // Four facts share one event: processor, graphics device, memory size and screen size, the
    // last as text such as 1920x1080.
    LogEvent(kDeviceInfo,
             {QLAnalyticsParameter("item_category", SystemInfo::ProcessorType()),
              QLAnalyticsParameter("item_category2", SystemInfo::GraphicsDeviceName()),
              QLAnalyticsParameter("item_category3", SystemInfo::SystemMemorySize()),
              QLAnalyticsParameter("item_category4", fmt::format("{}x{}", engine::Screen::Width(),
                                                                 engine::Screen::Height()))});
}

void QLFirebaseAnalytics::Verbose(const std::string& message) const {
    if (QLFirebaseInterface::VerboseLogging()) {
        engine::Log::Info("{}{}", kPrefix, message);
    }
}
