// Reading the remote list of timed events. A JSON array of objects that each carry "id", "hours"
// and "tokensPerLevel" as whole numbers is read by key, whatever its spacing or key order. Any
// other text is read by position: each object gives its first three values as id, hours and tokens
// per rung, and a list that does not read to its end switches on as many events of the table, by
// position, as it gave before the fault.
#include "engine/scene/Log.h"
#include "progression/EventHandler.h"
#include "services/QLRemoteConfigData.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace {

constexpr int kValuesPerEntry = 3;
constexpr std::string_view kBlanks = " \t\n\r\v\f";

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int32_t> ParseWhole(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The text after a part's first ':' up to the next one.
std::optional<int32_t> ValueOf(std::string_view part) {
    const size_t colon = part.find(':');
    if (colon == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = part.substr(colon + 1);
    return ParseWhole(rest.substr(0, rest.find(':')));
}

std::optional<EventConfigData> ParseEntry(std::string_view piece) {
    const size_t close = piece.find('}');
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    piece = piece.substr(0, close);
    std::array<int32_t, kValuesPerEntry> values{};
    for (int32_t& value : values) {
        const size_t comma = piece.find(',');
        const auto parsed = ValueOf(piece.substr(0, comma));
        if (!parsed) {
            return std::nullopt;
        }
        value = *parsed;
        piece = comma == std::string_view::npos ? std::string_view() : piece.substr(comma + 1);
        if (comma == std::string_view::npos && &value != &values.back()) {
            return std::nullopt;
        }
    }
    return EventConfigData{values[0], values[1], values[2]};
}

std::string_view StripBrackets(std::string_view text) {
    while (!text.empty() && text.front() == '[') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ']') {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int32_t> WholeAt(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int32_t>(value);
}

// The list as JSON with its three keys in every entry; nothing when it is not that.
std::optional<std::vector<EventConfigData>> ReadByKey(std::string_view text) {
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        return std::nullopt;
    }
    std::vector<EventConfigData> entries;
    for (const nlohmann::json& entry : list) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        const auto id = WholeAt(entry, "id");
        const auto hours = WholeAt(entry, "hours");
        const auto tokens = WholeAt(entry, "tokensPerLevel");
        if (!id || !hours || !tokens) {
            return std::nullopt;
        }
        entries.push_back({*id, *hours, *tokens});
    }
    return entries;
}

} // namespace

EventHandler::ParsedList EventHandler::ParseEventList(std::string_view text) {
    ParsedList list;
    if (auto entries = ReadByKey(text)) {
        list.entries = std::move(*entries);
        return list;
    }
    if (text.empty()) {
        list.failed = true;
        return list;
    }
    std::string_view rest = StripBrackets(text);
    while (true) {
        const size_t open = rest.find('{');
        const std::string_view piece = rest.substr(0, open);
        if (!piece.empty()) {
            engine::Log::Info("{}", piece);
            const auto entry = ParseEntry(piece);
            if (!entry) {
                list.failed = true;
                return list;
            }
            list.entries.push_back(*entry);
        }
        if (open == std::string_view::npos) {
            return list;
        }
        rest = rest.substr(open + 1);
    }
}

void EventHandler::ApplyEventList(const ParsedList& list) {
    if (list.failed) {
        const size_t count = std::min(list.entries.size(), allEvents.size());
        for (size_t i = 0; i < count; ++i) {
            allEvents[i].isActive = true;
        }
        return;
    }
    for (const EventConfigData& entry : list.entries) {
        auto match = std::find_if(allEvents.begin(), allEvents.end(),
                                  [&](const CustomEvent& e) { return e.id == entry.id; });
        if (match != allEvents.end()) {
            match->isActive = true;
            match->duration = entry.hours;
            match->tokensPerLevel = entry.tokensPerLevel;
        }
    }
}

void EventHandler::ProcessRemoteConfig() {
    if (hasProcessedRemoteConfig) {
        return;
    }
    configData.clear();
    const ParsedList list = ParseEventList(QLRemoteConfigData::Instance().GetEventConfig());
    configData = list.entries;
    ApplyEventList(list);
    hasProcessedRemoteConfig = true;
}
