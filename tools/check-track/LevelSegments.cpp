/*
 * Turns a level's segments document into entries that each carry a range of run speeds. Read
 * parses the JSON, leaves out the records flagged for the editor and has SpeedRange turn the two
 * spawn bounds of the rest into speeds through the manager's spawnSpeeds table. One malformed
 * record fails the whole document, since an exception discards the entries gathered so far.
 */
#include "tools/check-track/LevelSegments.h"

#include "engine/resources/Resources.h"
#include "run/TRSegmentManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace curbstorm {

namespace {

constexpr float kSlowest = 0.4f;
constexpr float kFastest = 0.8f;
// A segment is chosen some cells ahead of the rider, who speeds up meanwhile.
constexpr float kQueuedSpeedUp = 0.05f;

// Text that holds no number makes stof throw, which Read reports as an error; null and other types
// count as 0.
float Number(const nlohmann::json& value) {
    if (value.is_number()) {
        return value.get<float>();
    }
    return value.is_string() ? std::stof(value.get<std::string>()) : 0.0f;
}

bool Lenient(const nlohmann::json& record, const char* key) {
    if (!record.contains(key) || !record[key].is_string()) {
        return false;
    }
    std::string text = record[key].get<std::string>();
    std::transform(text.begin(), text.end(), text.begin(), ::tolower);
    return !text.empty() && text != "false";
}

} // namespace

std::pair<float, float> LevelSegments::SpeedRange(float minSpawn, float maxSpawn) {
    const auto& speeds = TRSegmentManager::spawnSpeeds;
    int first = -1;
    int last = -1;
    for (int i = 0; i < static_cast<int>(speeds.size()); ++i) {
        const float s = speeds[static_cast<size_t>(i)];
        // A maxSpawn of 0 means no upper bound.
        if (minSpawn <= s && (maxSpawn == 0 || s <= maxSpawn)) {
            first = first < 0 ? i : first;
            last = i;
        }
    }
    if (first < 0) {
        return {0, 0}; // never chosen
    }
    // With a table of 0.4, 0.5, 0.6 and both bounds at 0.5, first and last are 1, so the range
    // runs from 0.4 to 0.55.
    const float low = first == 0 ? kSlowest : speeds[static_cast<size_t>(first - 1)];
    const bool top = last + 1 == static_cast<int>(speeds.size());
    const float high = top ? kFastest : speeds[static_cast<size_t>(last)] + kQueuedSpeedUp;
    return {std::max(low, kSlowest), std::min(high, kFastest)};
}

std::optional<std::vector<SegmentEntry>> LevelSegments::Read(const std::filesystem::path& base,
                                                             std::string& error) {
    std::filesystem::path file = base;
    // Appends to the file name itself, where /= would start a new path component.
    file += "_segments.json";
    const auto text = engine::ReadFileText(file);
    if (!text) {
        error = fmt::format("cannot read {}", file.string());
        return std::nullopt;
    }
    std::vector<SegmentEntry> entries;
    try {
        const nlohmann::json document = nlohmann::json::parse(*text);
        for (const nlohmann::json& record : document.at("Segments")) {
            if (Lenient(record, "EditorDev")) {
                continue;
            }
            SegmentEntry entry;
            entry.name = record.value("Name", "");
            entry.location = record.value("location", "");
            // at() throws on a missing key, so Tiles and both bounds are required, while name and
            // location default to empty.
            entry.tiles = record.at("Tiles").get<std::vector<std::string>>();
            std::tie(entry.lowestSpeed, entry.highestSpeed) = SpeedRange(
                Number(record.at("MinSpawnDistance")), Number(record.at("MaxSpawnDistance")));
            entries.push_back(std::move(entry));
        }
    } catch (const std::exception& e) {
        error = fmt::format("{} does not read: {}", file.string(), e.what());
        return std::nullopt;
    }
    return entries;
}

} // namespace curbstorm
