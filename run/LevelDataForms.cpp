/*
 * Level-file values become numbers, truth values and vectors here, and text that does not fit
 * throws LevelDataError. Text() first flattens a JSON value to a string and the parsers then work
 * on that string, so 5 and "5" are read alike. Required() joins the two steps inside Key(), which
 * adds the place to the message.
 */
#include "run/LevelDataForms.h"

#include "core/FloatExtensions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr size_t kVectorParts = 3;

} // namespace

float LevelDataForms::Number(std::string_view text) {
    try {
        return FloatExtensions::FloatForeignCharacterParse(text);
    } catch (const std::invalid_argument&) {
        throw LevelDataError(fmt::format("\"{}\" is not a number", text));
    }
}

int32_t LevelDataForms::WholeNumber(std::string_view text) {
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" yields 12 and is refused by
    // stop != end. A value too large for int32_t, such as "3000000000", comes back as an error
    // code.
    if (text.empty() || error != std::errc() || stop != end) {
        throw LevelDataError(fmt::format("\"{}\" is not a whole number", text));
    }
    return value;
}

bool LevelDataForms::StrictTruth(std::string_view text) {
    if (SameLetters(text, "True")) {
        return true;
    }
    if (SameLetters(text, "False")) {
        return false;
    }
    throw LevelDataError(fmt::format("\"{}\" is neither True nor False", text));
}

bool LevelDataForms::LenientTruth(std::string_view text) {
    return !text.empty() && !SameLetters(text, "False");
}

engine::Vec3 LevelDataForms::Vector(std::string_view text) {
    engine::Vec3 vector{0};
    size_t start = 0;
    for (size_t part = 0; part < kVectorParts; ++part) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos && part + 1 < kVectorParts) {
            throw LevelDataError(fmt::format("\"{}\" is not a vector of three numbers", text));
        }
        // For the last part comma may be npos. The count is then far larger than the text, and
        // substr cuts it to what is left.
        vector[static_cast<int>(part)] = Number(text.substr(start, comma - start));
        start = comma == std::string_view::npos ? text.size() : comma + 1;
    }
    return vector;
}

std::string LevelDataForms::Text(const nlohmann::json& record, const char* key) {
    const auto it = record.find(key);
    // A null is treated like a missing key. find() also gives end() when the record is not an
    // object.
    if (it == record.end() || it->is_null()) {
        return {};
    }
    if (it->is_string()) {
        return it->get<std::string>();
    }
    if (it->is_number() || it->is_boolean()) {
        return it->dump();
    }
    throw LevelDataError("a text or a number is needed");
}

float LevelDataForms::Required(const Where& where, const nlohmann::json& record, const char* key) {
    return Key(where, key, [&] { return Number(Text(record, key)); });
}
