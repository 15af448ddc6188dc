/*
 * Fills the static settings records from JSON text. Load deals with the file and passes its text
 * to LoadText, which resets the records and lets a SettingsReader visit them through ForEachRecord
 * and their Describe methods. Load and LoadText both finish in Report, which logs the problems and
 * keeps them. The records are assigned in place, so references to them stay valid over a reload
 * while their contents change.
 */
#include "services/ServiceSettings.h"

#include "engine/scene/Log.h"

#include <fmt/format.h>

namespace {

constexpr const char* kLogPrefix = "ServiceSettings:: ";

} // namespace

std::vector<SettingsProblem> ServiceSettings::Load(const engine::DataFolder& folder) {
    if (!folder.Exists(kFileName)) {
        ResetToDefaults();
        engine::Log::Info("{}No {} in {}; every service uses its defaults", kLogPrefix, kFileName,
                          folder.Root().string());
        // The empty list still goes through Report, to clear what an earlier load left in
        // problems_.
        return Report({});
    }
    const std::optional<std::string> text = folder.ReadText(kFileName);
    // A file of exactly 1,048,576 bytes is still accepted.
    if (!text || text->size() > kMaxFileBytes) {
        ResetToDefaults();
        const char* why = text ? "is over 1 MiB" : "could not be read";
        return Report({{SettingsProblem::Level::Error,
                        fmt::format("{}: the file {}; the defaults are used", kFileName, why)}});
    }
    return LoadText(*text, kFileName);
}

std::vector<SettingsProblem> ServiceSettings::LoadText(std::string_view text,
                                                       std::string_view fileName) {
    // Without this, a second load would keep values for keys that the new text no longer sets.
    ResetToDefaults();
    SettingsReader reader(text, fileName);
    ForEachRecord([&reader](std::string_view name, const auto& describe) {
        reader.ReadRecord(name, describe);
    });
    // Runs after the walk, when the reader has been given every record's name.
    reader.ReportUnknown();
    return Report(reader.Problems());
}

// A record without a line here is never filled from the file. A new one needs an entry both here
// and in ResetToDefaults.
void ServiceSettings::ForEachRecord(
    const std::function<void(std::string_view, std::function<void(SettingsFields&)>)>& visit) {
    visit(QLAdMobData::kRecordName, [](SettingsFields& f) { adMob_.Describe(f); });
    visit(QLConsentManagementData::kRecordName, [](SettingsFields& f) { consent_.Describe(f); });
    visit(QLFirebaseData::kRecordName, [](SettingsFields& f) { firebase_.Describe(f); });
    visit(QLTenjinData::kRecordName, [](SettingsFields& f) { tenjin_.Describe(f); });
    visit(QLNativeManagerData::kRecordName, [](SettingsFields& f) { native_.Describe(f); });
    visit(QLBaseDefaults::kRecordName, [](SettingsFields& f) { baseDefaults_.Describe(f); });
    visit(QLHouseAdData::kRecordName, [](SettingsFields& f) { houseAds_.Describe(f); });
    visit(QLLevelServerData::kRecordName, [](SettingsFields& f) { levelServer_.Describe(f); });
    visit(QLWebData::kRecordName, [](SettingsFields& f) { web_.Describe(f); });
}

void ServiceSettings::ResetToDefaults() {
    adMob_ = {};
    consent_ = {};
    firebase_ = {};
    tenjin_ = {};
    native_ = {};
    baseDefaults_ = {};
    houseAds_ = {};
    levelServer_ = {};
    web_ = {};
}

std::vector<SettingsProblem> ServiceSettings::Report(std::vector<SettingsProblem> problems) {
    for (const SettingsProblem& problem : problems) {
        if (problem.level == SettingsProblem::Level::Error) {
            engine::Log::Error("{}{}", kLogPrefix, problem.message);
        } else {
            engine::Log::Warning("{}{}", kLogPrefix, problem.message);
        }
    }
    // Replaces the earlier list rather than adding to it.
    problems_ = problems;
    return problems;
}
