#pragma once
// What a user allowed on the desktop's consent form, as stored in the data folder.
#include <optional>
#include <string>
#include <string_view>

class ConsentChoices {
public:
    static constexpr int kVersion = 1;

    bool personalisedAds = false;
    bool adMeasurement = false;
    bool deviceStorage = false;

    static ConsentChoices All(bool allowed) { return {allowed, allowed, allowed}; }

    std::string ToJson() const;
    // None, with the reason, for text that is not a stored record of this version.
    static std::optional<ConsentChoices> FromJson(std::string_view text, std::string& error);
    // A short text of the three choices, "1" for allowed: "CS1.101".
    std::string ConsentString() const;

    bool operator==(const ConsentChoices&) const = default;
};
