#pragma once
// How a settings record names its fields, so that one reader fills every record by name. A record
// lists each field once, with the kind of value that the file must hold for it.
//
//     void QLTenjinData::Describe(SettingsFields& fields) {
//         fields.Text("androidKey", androidKey);
//         fields.Flag("verboseLogging", verboseLogging);
//     }
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SettingsChoice {
    std::string_view name;
    int32_t value;
};

class SettingsFields {
public:
    SettingsFields() = default;
    SettingsFields(const SettingsFields&) = delete;
    SettingsFields& operator=(const SettingsFields&) = delete;
    virtual ~SettingsFields() = default;

    virtual void Text(std::string_view key, std::string& value) = 0;
    // A key or token: never echoed in a message.
    virtual void Secret(std::string_view key, std::string& value) = 0;
    // Empty, or an http:// or https:// address.
    virtual void Address(std::string_view key, std::string& value) = 0;
    virtual void Flag(std::string_view key, bool& value) = 0;
    virtual void Integer(std::string_view key, int32_t& value) = 0;
    virtual void TextList(std::string_view key, std::vector<std::string>& value) = 0;
    // One of the names given, stored as its value.
    template <class E>
    void Choice(std::string_view key, E& value, std::span<const SettingsChoice> names) {
        auto raw = static_cast<int32_t>(value);
        ChoiceValue(key, raw, names);
        value = static_cast<E>(raw);
    }

protected:
    virtual void ChoiceValue(std::string_view key, int32_t& value,
                             std::span<const SettingsChoice> names) = 0;
};
