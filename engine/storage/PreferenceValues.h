#pragma once
// The saved values of a preference store, and their file's text: JSON with an MD5 checksum of the
// values, so that a damaged file is told from a good one.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

class PreferenceValues {
public:
    static std::string Encode(const PreferenceMap& values);
    // The values of a file's text; none, with the reason in `why`, when the text is damaged.
    static std::optional<PreferenceMap> Decode(std::string_view text, std::string& why);
    // The checksum written beside the values: the MD5 of their compact JSON, in hex.
    static std::string Checksum(std::string_view valuesJson);
};

} // namespace engine
