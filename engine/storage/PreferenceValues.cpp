/*
 * Turns a preference map into the file's text and back. Encode() sorts the values by type into
 * three JSON sections, hashes their compact dump and writes hash and sections together, indented.
 * Decode() parses the text, dumps the sections again in the same compact form, compares the hashes
 * and only then reads the values. A section or value of the wrong type gives no map at all, rather
 * than part of one.
 */
#include "engine/storage/PreferenceValues.h"

#include <cstdint>
#include <limits>
#include <md5.h>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::json;

// Shapes the file alone; the checksum is of the compact form, so changing this keeps older files
// readable.
constexpr int kIndent = 1;

// Text that is not UTF-8 is saved with replacement characters rather than failing the save.
std::string Dump(const Json& j, int indent = -1) {
    // The compact output is part of the file format: a change to it would make the checksums of
    // existing files wrong.
    return j.dump(indent, ' ', false, Json::error_handler_t::replace);
}

Json ToJson(const PreferenceMap& values) {
    // Coins = 5 alone gives {"floats":{},"ints":{"Coins":5},"strings":{}}: the empty sections are
    // written too, and the library keeps keys sorted.
    Json sections = {
        {"ints", Json::object()}, {"floats", Json::object()}, {"strings", Json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            sections["ints"][key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // Float to double is exact, so 0.1f is written as 0.10000000149011612 and reads back
            // as the same float.
            sections["floats"][key] = static_cast<double>(*f);
        } else {
            sections["strings"][key] = std::get<std::string>(value);
        }
    }
    return sections;
}

bool IsInt(const Json& j) {
    // Guards the later read as int: 3000000000 is an integer but too big for one, so the file is
    // refused instead of the number being cut down.
    return j.is_number_integer() && j.get<int64_t>() >= std::numeric_limits<int>::min() &&
           j.get<int64_t>() <= std::numeric_limits<int>::max();
}

// Reads one section into `values`; false when it is not an object of the section's type.
template <class Accepts, class Read>
bool ReadSection(const Json& values, const char* name, PreferenceMap& out, Accepts accepts,
                 Read read) {
    const auto it = values.find(name);
    if (it == values.end()) {
        return true;
    }
    if (!it->is_object()) {
        return false;
    }
    for (const auto& [key, value] : it->items()) {
        if (!accepts(value)) {
            return false;
        }
        // A key found in two sections takes the value of the one read last: strings over floats
        // over ints.
        out[key] = read(value);
    }
    return true;
}

std::optional<PreferenceMap> FromJson(const Json& values) {
    PreferenceMap out;
    const bool good =
        ReadSection(values, "ints", out, IsInt,
                    [](const Json& j) { return PreferenceValue(j.get<int>()); }) &&
        ReadSection(
            values, "floats", out, [](const Json& j) { return j.is_number(); },
            [](const Json& j) { return PreferenceValue(static_cast<float>(j.get<double>())); }) &&
        ReadSection(
            values, "strings", out, [](const Json& j) { return j.is_string(); },
            [](const Json& j) { return PreferenceValue(j.get<std::string>()); });
    return good ? std::optional(std::move(out)) : std::nullopt;
}

} // namespace

std::string PreferenceValues::Checksum(std::string_view valuesJson) {
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5Data(reinterpret_cast<const uint8_t*>(valuesJson.data()), valuesJson.size(), hex);
    return hex;
}

std::string PreferenceValues::Encode(const PreferenceMap& values) {
    const Json sections = ToJson(values);
    const Json file = {{"checksum", Checksum(Dump(sections))}, {"values", sections}};
    return Dump(file, kIndent) + "\n";
}

std::optional<PreferenceMap> PreferenceValues::Decode(std::string_view text, std::string& why) {
    // With exceptions off, bad JSON comes back as a discarded value instead of being thrown.
    const Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    const auto checksum = file.find("checksum");
    const auto values = file.find("values");
    if (checksum == file.end() || !checksum->is_string() || values == file.end() ||
        !values->is_object()) {
        why = "no checksum or values";
        return std::nullopt;
    }
    // Hashing the parsed values, not the file's own characters, makes indentation and key order
    // irrelevant.
    if (checksum->get<std::string>() != Checksum(Dump(*values))) {
        why = "wrong checksum";
        return std::nullopt;
    }
    auto decoded = FromJson(*values);
    if (!decoded) {
        why = "values of the wrong type";
    }
    return decoded;
}

} // namespace engine
