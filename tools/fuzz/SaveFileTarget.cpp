// The save file, as the game reads it at launch: the file as it is, and the same values with a
// checksum that matches, so that what the game makes of any stored value is reached too.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/PreferenceValues.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "tools/fuzz/FuzzInput.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path path =
            fs::temp_directory_path() / ("curbstorm-fuzz-save-" + std::to_string(getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

// The values of a JSON save with the checksum that the store expects, or none.
std::optional<std::string> Signed(std::string_view text) {
    const Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object() || !file.contains("values")) {
        return std::nullopt;
    }
    const Json& values = file["values"];
    const std::string dumped = values.dump(-1, ' ', false, Json::error_handler_t::replace);
    const Json resigned = {{"checksum", engine::PreferenceValues::Checksum(dumped)},
                           {"values", values}};
    return resigned.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void LaunchWith(std::string_view saved) {
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    std::ofstream(Folder() / engine::PreferenceStore::kFileName, std::ios::binary)
        .write(saved.data(), static_cast<std::streamsize>(saved.size()));
    std::string error;
    auto store = engine::PreferenceStore::Open(Folder(), error);
    if (!store) {
        return;
    }
    engine::PreferenceStore::SetMain(std::move(store));
    GameData::LoadSavedData();
    Mission::LoadAll();
    Achievements::LoadAll();
    (void)PlayerData::Coins();
    (void)PlayerData::Gems();
    (void)PlayerData::CharacterSelected();
    (void)PlayerData::BikeSelected();
    (void)PlayerData::GliderSelected();
    engine::PreferenceStore::SetMain(nullptr);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    curbstorm::fuzz::QuietLog();
    const std::string_view text = curbstorm::fuzz::Text(data, size);
    LaunchWith(text);
    if (const auto resigned = Signed(text)) {
        LaunchWith(*resigned);
    }
    return 0;
}
