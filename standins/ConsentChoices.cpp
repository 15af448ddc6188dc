/*
 * Turns the three consent choices into a versioned JSON record and back, and into a short consent
 * string. Reading is strict: a damaged record gives a reason and no choices, never a partly filled
 * set.
 */
#include "standins/ConsentChoices.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr const char* kPersonalised = "personalisedAds";
constexpr const char* kMeasurement = "adMeasurement";
constexpr const char* kStorage = "deviceStorage";

// Takes only a real JSON boolean: 1 or "true" fails just as a missing key does, and value is then
// left as it was.
bool ReadFlag(const Json& choices, const char* key, bool& value, std::string& error) {
    const auto it = choices.find(key);
    if (it == choices.end() || !it->is_boolean()) {
        error = std::string("\"") + key + "\" is missing or not true or false";
        return false;
    }
    value = it->get<bool>();
    return true;
}

} // namespace

std::string ConsentChoices::ToJson() const {
    const Json json{{"version", kVersion},
                    {"choices",
                     {{kPersonalised, personalisedAds},
                      {kMeasurement, adMeasurement},
                      {kStorage, deviceStorage}}}};
    return json.dump(2) + "\n";
}

std::optional<ConsentChoices> ConsentChoices::FromJson(std::string_view text, std::string& error) {
    // With exceptions switched off, broken text gives a discarded value, which is not an object
    // and so fails the next test.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() ||
        version->get<int64_t>() != kVersion) {
        error = "unknown version";
        return std::nullopt;
    }
    const auto choices = json.find("choices");
    if (choices == json.end() || !choices->is_object()) {
        error = "no \"choices\" object";
        return std::nullopt;
    }
    ConsentChoices read;
    // Stops at the first bad flag, so error names that one.
    if (!ReadFlag(*choices, kPersonalised, read.personalisedAds, error) ||
        !ReadFlag(*choices, kMeasurement, read.adMeasurement, error) ||
        !ReadFlag(*choices, kStorage, read.deviceStorage, error)) {
        return std::nullopt;
    }
    return read;
}

// The digits' order is fixed: personalised adverts, measurement, storage. "CS1.101" therefore
// allows all but measurement.
std::string ConsentChoices::ConsentString() const {
    std::string text = "CS1.";
    for (const bool allowed : {personalisedAds, adMeasurement, deviceStorage}) {
        text += allowed ? '1' : '0';
    }
    return text;
}
