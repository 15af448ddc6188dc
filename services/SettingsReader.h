#pragma once
// Reads the records of a settings file: JSON text checked once, then each record's fields filled
// by name. Every problem names the file, line and column, and the record and key it concerns;
// what cannot be read keeps its default.
//
//     SettingsReader reader(text, "settings.json");
//     reader.ReadRecord("TenjinSettings", [&](SettingsFields& f) { tenjin.Describe(f); });
//     reader.ReportUnknown();
//     for (const SettingsProblem& p : reader.Problems()) { ... }
#include "services/SettingsFields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SettingsProblem {
    enum class Level : int32_t { Warning = 0, Error = 1 };
    Level level = Level::Error;
    std::string message;
};

class SettingsReader {
public:
    SettingsReader(std::string_view text, std::string_view fileName);
    SettingsReader(const SettingsReader&) = delete;
    SettingsReader& operator=(const SettingsReader&) = delete;
    ~SettingsReader();

    // False when the text is no JSON object: nothing can be read from it.
    bool Usable() const;
    // Fills the fields the record describes from the record of that name, when there is one.
    void ReadRecord(std::string_view name, const std::function<void(SettingsFields&)>& describe);
    // Warns about the records and keys that no ReadRecord asked for.
    void ReportUnknown();
    const std::vector<SettingsProblem>& Problems() const;

    // Opaque: the parsed text and what has been asked of it.
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};
