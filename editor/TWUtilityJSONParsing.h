#pragma once
// The value forms of the level files, written and read the one way for every record. Writers
// append to a text; the caller writes the braces and commas.
//
//     std::string text = "{";
//     TWUtility::JSONParsing::AppendKeyValueJSONPair("Name", name, text);      // "Name":"..."
//     text += ",";
//     TWUtility::JSONParsing::AppendKeyValueJSONPair("Position", position, text); //
//     "0.00,0.50,2.67" text += "}";
#include "editor/TWUtility.h"
#include "engine/math/Math.h"
#include "services/QLJSONNode.h"

#include <cstdint>
#include <string>
#include <string_view>

class TWUtility::JSONParsing {
public:
    // "key": then the value, as a text (T), a flag (B), a bare integer (I), a bare number (F) or
    // a vector (V).
    static void AppendKeyValueJSONPair(std::string_view key, std::string_view value,
                                       std::string& builder);
    static void AppendKeyValueJSONPair(std::string_view key, const char* value,
                                       std::string& builder);
    static void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder);
    static void AppendKeyValueJSONPair(std::string_view key, int32_t value, std::string& builder);
    static void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder);
    static void AppendKeyValueJSONPair(std::string_view key, const engine::Vec3& value,
                                       std::string& builder);
    // Appends "key": only.
    static void AppendKey(std::string_view key, std::string& builder);

    // The forms as JSON texts, quotes included.
    static std::string Text(std::string_view text);           // T, escaped
    static std::string Flag(bool value);                      // B: "True" / "False"
    static std::string Number(float value);                   // F: 1, 0.4, 12.5
    static std::string QuotedNumber(float value);             // QF
    static std::string QuotedInteger(int64_t value);          // QI
    static std::string QuotedTwoDecimals(float value);        // Q2: "-1.50"
    static std::string Vec3ToJSON(const engine::Vec3& value); // V: "0.00,0.50,2.67"
    static std::string Vec3ToText(const engine::Vec3& value); // V without the quotes

    // The first three comma-separated parts as numbers; further parts are ignored. Throws
    // std::invalid_argument for fewer parts or one that is no number.
    static engine::Vec3 JSONToVec3(std::string_view text);

    // The default when the node has no such key; otherwise the value read as that type. A flag
    // is false only for "False" in any letter case (or false) and for empty text; a number or a
    // whole number that does not read is 0; a vector that does not read throws as JSONToVec3.
    static bool SafeParse(const QLJSONNode& node, std::string_view key, bool fallback);
    static int32_t SafeParse(const QLJSONNode& node, std::string_view key, int32_t fallback);
    static float SafeParse(const QLJSONNode& node, std::string_view key, float fallback);
    static engine::Vec3 SafeParse(const QLJSONNode& node, std::string_view key,
                                  const engine::Vec3& fallback);

    // A number's text as a float; none unless it is the whole text and finite.
    static bool TryParseNumber(std::string_view text, float& value);
};
