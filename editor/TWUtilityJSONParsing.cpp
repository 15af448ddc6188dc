#include "editor/TWUtilityJSONParsing.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace {

using P = TWUtility::JSONParsing;

constexpr size_t kVectorParts = 3;
constexpr unsigned char kFirstPrintable = 0x20;
constexpr std::string_view kReplacement = "\\ufffd";

bool SameLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    const size_t length = lead >= 0xC2 && lead < 0xE0    ? 2
                          : lead >= 0xE0 && lead < 0xF0  ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
    }
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    const unsigned char second = byte(1);
    const bool bad = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
                     (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90);
    return bad ? 0 : length;
}

void AppendEscaped(char c, std::string& out) {
    switch (c) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        if (static_cast<unsigned char>(c) < kFirstPrintable) {
            out += fmt::format("\\u{:04x}", static_cast<unsigned char>(c));
        } else {
            out += c;
        }
    }
}

} // namespace

std::string P::Text(std::string_view text) {
    std::string out = "\"";
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(text, i);
        if (length == 0) {
            // Bytes that are no UTF-8 would make the whole file unreadable.
            out += kReplacement;
            ++i;
        } else if (length == 1) {
            AppendEscaped(text[i++], out);
        } else {
            out.append(text.substr(i, length));
            i += length;
        }
    }
    return out + "\"";
}

std::string P::Flag(bool value) {
    return value ? "\"True\"" : "\"False\"";
}

std::string P::Number(float value) {
    return fmt::format("{}", std::isfinite(value) ? value : 0.0f);
}

std::string P::QuotedNumber(float value) {
    return "\"" + Number(value) + "\"";
}

std::string P::QuotedInteger(int64_t value) {
    return fmt::format("\"{}\"", value);
}

std::string P::QuotedTwoDecimals(float value) {
    return fmt::format("\"{:.2f}\"", std::isfinite(value) ? value : 0.0f);
}

std::string P::Vec3ToText(const engine::Vec3& value) {
    const auto part = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    return fmt::format("{:.2f},{:.2f},{:.2f}", part(value.x), part(value.y), part(value.z));
}

std::string P::Vec3ToJSON(const engine::Vec3& value) {
    return "\"" + Vec3ToText(value) + "\"";
}

void P::AppendKey(std::string_view key, std::string& builder) {
    builder += Text(key);
    builder += ':';
}

void P::AppendKeyValueJSONPair(std::string_view key, std::string_view value, std::string& builder) {
    AppendKey(key, builder);
    builder += Text(value);
}

void P::AppendKeyValueJSONPair(std::string_view key, const char* value, std::string& builder) {
    AppendKeyValueJSONPair(key, std::string_view(value ? value : ""), builder);
}

void P::AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder) {
    AppendKey(key, builder);
    builder += Flag(value);
}

void P::AppendKeyValueJSONPair(std::string_view key, int32_t value, std::string& builder) {
    AppendKey(key, builder);
    builder += fmt::format("{}", value);
}

void P::AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder) {
    AppendKey(key, builder);
    builder += Number(value);
}

void P::AppendKeyValueJSONPair(std::string_view key, const engine::Vec3& value,
                               std::string& builder) {
    AppendKey(key, builder);
    builder += Vec3ToJSON(value);
}

bool P::TryParseNumber(std::string_view text, float& value) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    float parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

engine::Vec3 P::JSONToVec3(std::string_view text) {
    std::array<float, kVectorParts> parts{};
    size_t start = 0;
    for (size_t i = 0; i < kVectorParts; ++i) {
        const size_t comma = text.find(',', start);
        if (comma == std::string_view::npos && i + 1 < kVectorParts) {
            throw std::invalid_argument(
                fmt::format("\"{}\" is not a vector of three numbers", text));
        }
        const std::string_view part = text.substr(start, comma - start);
        if (!TryParseNumber(part, parts[i])) {
            throw std::invalid_argument(fmt::format("\"{}\" in \"{}\" is no number", part, text));
        }
        start = comma == std::string_view::npos ? text.size() : comma + 1;
    }
    return {parts[0], parts[1], parts[2]};
}

bool P::SafeParse(const QLJSONNode& node, std::string_view key, bool fallback) {
    if (!node.Has(key)) {
        return fallback;
    }
    const std::string text = node[key].Value();
    return !text.empty() && !SameLetters(text, "False");
}

int32_t P::SafeParse(const QLJSONNode& node, std::string_view key, int32_t fallback) {
    if (!node.Has(key)) {
        return fallback;
    }
    const std::string text = node[key].Value();
    int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? value : 0;
}

float P::SafeParse(const QLJSONNode& node, std::string_view key, float fallback) {
    if (!node.Has(key)) {
        return fallback;
    }
    float value = 0;
    return TryParseNumber(node[key].Value(), value) ? value : 0.0f;
}

engine::Vec3 P::SafeParse(const QLJSONNode& node, std::string_view key,
                          const engine::Vec3& fallback) {
    if (!node.Has(key)) {
        return fallback;
    }
    return JSONToVec3(node[key].Value());
}
