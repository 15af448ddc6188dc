/*
 * Reads the game scene's files ahead in three moves across two threads. Plan notes the player's
 * choices and the screen height; Run copies those notes, lists every path, loads the files one by
 * one and reports the share done; NextUpload hands the decoded atlas pictures over, one per call.
 * The notes and the picture queue are the state shared between the threads, each behind its own
 * mutex. Plan has to come before Run: without it no rider models are listed and the atlases are
 * loaded for a height of 0.
 */
#include "app/MainScenePreparation.h"

#include "app/MainSceneAudio.h"
#include "app/MainSceneTemplates.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "progression/BMXBikeCharacterPrefabPaths.h"
#include "run/BMXEnvironmentManager.h"
#include "run/csTottergo.h"

#include <deque>
#include <fmt/format.h>
#include <functional>
#include <iterator>
#include <mutex>

namespace curbstorm {

namespace {

// The names must match those that MainSceneTemplates::LoadPowerups asks for. One left out here is
// not read ahead and is loaded during the build instead.
constexpr const char* kPowerups[] = {"Magnet",     "ScoreMultiplier", "MonthlyCollectable",
                                     "MysteryBox", "DoubleJump",      "ChristmasPresent"};

struct Planned {
    std::mutex mutex;
    std::vector<std::string> rider;
    int screenHeight = 0;
};

// A static local is initialised once even when two threads arrive together, so either side may be
// the first to call.
Planned& Noted() {
    static Planned plan;
    return plan;
}

// Pictures wait here in the order they were decoded. The shared pointer keeps each one alive until
// it is taken.
struct Uploads {
    std::mutex mutex;
    std::deque<std::shared_ptr<engine::Texture>> pictures;
};

Uploads& Pending() {
    static Uploads uploads;
    return uploads;
}

// An atlas that failed to load, or has no texture, adds nothing. A null from NextUpload therefore
// always means an empty queue.
void QueueUpload(const std::shared_ptr<engine::SpriteAtlas>& atlas) {
    if (atlas && atlas->GetTexture()) {
        const std::lock_guard lock(Pending().mutex);
        Pending().pictures.push_back(atlas->GetTexture());
    }
}

// An index outside the table adds nothing: with four entries, 0 to 3 each add a path, while -1 and
// 4 leave the list as it was.
template <class Table>
void AddFrom(const Table& table, int32_t index, std::vector<std::string>& to) {
    if (index >= 0 && static_cast<size_t>(index) < table.size()) {
        to.emplace_back(table[static_cast<size_t>(index)]);
    }
}

void AddTemplates(std::vector<std::string>& paths) {
    // Walks the same field list as MainSceneTemplates::LoadObstacles, so a new obstacle field is
    // read ahead without a change here.
    for (const auto& field : csTottergo::TottergoObstacles::Fields()) {
        paths.push_back(MainSceneTemplates::kObstacleFolder + std::string(field.name));
    }
    for (const char* powerup : kPowerups) {
        paths.push_back(MainSceneTemplates::kPowerupFolder + std::string(powerup));
    }
    // The files are numbered from 1, so the bound is inclusive: three kinds give Env/Cloud1 to
    // Env/Cloud3.
    for (int i = 1; i <= MainSceneTemplates::kCloudKinds; ++i) {
        paths.push_back(fmt::format("Env/Cloud{}", i));
    }
    for (int i = 1; i <= MainSceneTemplates::kEventCoinKinds; ++i) {
        paths.push_back(fmt::format("Pickups/EventCoin{}", i));
    }
    paths.emplace_back(MainSceneTemplates::kCoin);
    paths.emplace_back(MainSceneTemplates::kBackPlane);
}

// The environment's records are plain data; the build finds them made.
void AddTiles(std::vector<std::string>& paths) {
    BMXEnvironmentManager& environment = BMXEnvironmentManager::Instance();
    // Has to run before the loop below, which goes through the records.
    environment.Initialise();
    for (const BMXEnvironmentAssetData* record : environment.AssetData) {
        if (record->Theme == GameData::CurrentTheme) {
            paths.push_back(record->Path);
        }
    }
}

// What has not landed yet is the build's to report, once.
bool Packaged(const std::string& path, std::string_view extension) {
    return engine::Resources::Find(path, {extension}).has_value();
}

} // namespace

std::shared_ptr<engine::Texture> MainScenePreparation::NextUpload() {
    // Held over both the test and the removal, so the queue cannot change between them.
    const std::lock_guard lock(Pending().mutex);
    if (Pending().pictures.empty()) {
        return nullptr;
    }
    // Moved out before pop_front, which destroys the slot it came from.
    std::shared_ptr<engine::Texture> next = std::move(Pending().pictures.front());
    Pending().pictures.pop_front();
    return next;
}

void MainScenePreparation::Plan(int screenHeight) {
    std::vector<std::string> rider;
    AddFrom(BMXBikeCharacterPrefabPaths::Characters, PlayerData::CharacterSelected(), rider);
    AddFrom(BMXBikeCharacterPrefabPaths::Bikes, PlayerData::BikeSelected(), rider);
    // Taken only after the player's records are read, so the worker never waits on them. Each call
    // replaces the earlier notes as a whole.
    const std::lock_guard lock(Noted().mutex);
    Noted().rider = std::move(rider);
    Noted().screenHeight = screenHeight;
}

std::vector<std::string> MainScenePreparation::Models() {
    std::vector<std::string> paths;
    {
        // The notes are copied in a block of their own, which frees the lock before the longer
        // work of listing templates and tiles.
        const std::lock_guard lock(Noted().mutex);
        paths = Noted().rider;
    }
    AddTemplates(paths);
    AddTiles(paths);
    return paths;
}

// Uses the tables and paths of MainSceneAudio, so each path listed is one that Assign will ask
// for.
std::vector<std::string> MainScenePreparation::Sounds() {
    std::vector<std::string> paths;
    for (const MainSceneAudio::Single& single : MainSceneAudio::Singles()) {
        paths.push_back(MainSceneAudio::PathOf(single));
    }
    for (const MainSceneAudio::List& list : MainSceneAudio::Lists()) {
        for (int i = 0; i < list.count; ++i) {
            paths.push_back(MainSceneAudio::PathOf(list, i));
        }
    }
    return paths;
}

void MainScenePreparation::Run(const engine::ProgressReport& progress) {
    int screenHeight = 0;
    {
        const std::lock_guard lock(Noted().mutex);
        screenHeight = Noted().screenHeight;
    }
    const std::vector<std::string> models = Models();
    const std::vector<std::string> sounds = Sounds();
    // Both lists are complete before the first load because the fraction needs the total. With 11
    // atlases and, say, 89 models and sounds, the first step reports 0.01. The atlases alone keep
    // the total above zero.
    const size_t steps = std::size(kAtlases) + models.size() + sounds.size();
    size_t done = 0;
    // Counts a step after its load returns, and also when the file was absent, so the last report
    // is exactly 1 whatever was skipped.
    const auto step = [&](const std::function<void()>& load) {
        load();
        progress(static_cast<float>(++done) / static_cast<float>(steps));
    };
    for (const char* atlas : kAtlases) {
        step([atlas, screenHeight] {
            if (Packaged(atlas, ".json")) {
                QueueUpload(engine::SpriteAtlas::Load(atlas, screenHeight));
            }
        });
    }
    for (const std::string& path : models) {
        step([&path] {
            if (Packaged(path, ".glb")) {
                engine::Model::Prepare(path);
            }
        });
    }
    for (const std::string& path : sounds) {
        step([&path] {
            if (Packaged(path, ".ogg")) {
                // The clip itself is dropped here; the call is made for the copy that the loader
                // keeps.
                engine::AudioClip::Load(path);
            }
        });
    }
}

} // namespace curbstorm
