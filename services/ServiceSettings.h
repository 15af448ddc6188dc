#pragma once
// The services' settings file, settings.json in the data folder: one JSON object of named records
// (docs/settings.md lists each record and key). Read once at start; the game never writes it. A
// missing file means the defaults; a record or key that cannot be read is reported, with its line
// and column, and keeps its default while the rest of the file is used.
//
//     ServiceSettings::Load(engine::DataFolder::Main());
//     if (QLFirebaseData::Instance().verboseLogging) { ... }
#include "engine/storage/DataFolder.h"
#include "services/QLAdMobData.h"
#include "services/QLBaseDefaults.h"
#include "services/QLConsentManagementData.h"
#include "services/QLFirebaseData.h"
#include "services/QLHouseAdData.h"
#include "services/QLLevelServerData.h"
#include "services/QLNativeManagerData.h"
#include "services/QLTenjinData.h"
#include "services/QLWebData.h"
#include "services/SettingsReader.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class ServiceSettings {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr size_t kMaxFileBytes = 1u << 20;

    // Every record back to its defaults, then what the folder's file sets. The problems found,
    // each also logged: errors for what could not be used, warnings for what was ignored.
    static std::vector<SettingsProblem> Load(const engine::DataFolder& folder);
    // The same from text, named `fileName` in the messages.
    static std::vector<SettingsProblem> LoadText(std::string_view text,
                                                 std::string_view fileName = kFileName);
    // What the last load found.
    static const std::vector<SettingsProblem>& Problems() { return problems_; }

    // Each record with the name it has in the file, in the file's documented order.
    static void ForEachRecord(
        const std::function<void(std::string_view name, std::function<void(SettingsFields&)>)>&
            visit);

    static const QLAdMobData& AdMob() { return adMob_; }
    static const QLConsentManagementData& ConsentManagement() { return consent_; }
    static const QLFirebaseData& Firebase() { return firebase_; }
    static const QLTenjinData& Tenjin() { return tenjin_; }
    static const QLNativeManagerData& Native() { return native_; }
    static const QLBaseDefaults& BaseDefaults() { return baseDefaults_; }
    static const QLHouseAdData& HouseAds() { return houseAds_; }
    static const QLLevelServerData& LevelServer() { return levelServer_; }
    static const QLWebData& Web() { return web_; }

private:
    static void ResetToDefaults();
    static std::vector<SettingsProblem> Report(std::vector<SettingsProblem> problems);

    static inline QLAdMobData adMob_;
    static inline QLConsentManagementData consent_;
    static inline QLFirebaseData firebase_;
    static inline QLTenjinData tenjin_;
    static inline QLNativeManagerData native_;
    static inline QLBaseDefaults baseDefaults_;
    static inline QLHouseAdData houseAds_;
    static inline QLLevelServerData levelServer_;
    static inline QLWebData web_;
    static inline std::vector<SettingsProblem> problems_;
};
