// Every resource that the game names is packaged and loads as the game loads it, with every clip
// that the game plays on it; and the game, booted and ridden, goes without nothing.
#include "app/MainSceneAudio.h"
#include "app/MainSceneTemplates.h"
#include "app/RiderSetup.h"
#include "core/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Model.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Font.h"
#include "player/JetpackController.h"
#include "player/PlayerAnimation.h"
#include "progression/BMXCharaceBikeManager.h"
#include "run/BMXEnvironmentManager.h"
#include "run/BMXEnvironmentSet.h"
#include "run/QLTileLoader.h"
#include "run/csTottergo.h"
#include "tools/drive/Driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

using namespace curbstorm;

namespace {

using PA = PlayerAnimation;

// What the rider and its board play; the board plays every clip of the rider.
const std::vector<const char*> kRiderClips = {PA::run,
                                              PA::run2,
                                              PA::moveLeft,
                                              PA::moveRight,
                                              PA::jump,
                                              PA::doubleJump,
                                              PA::jumpDrop,
                                              PA::jumpLand,
                                              PA::slide,
                                              PA::helmetHit,
                                              PA::hitLarge,
                                              PA::hitMoving,
                                              PA::hitJump,
                                              PA::hitDuck,
                                              PA::grindRightStart,
                                              PA::grindRight,
                                              PA::megaRampFly,
                                              PA::chopperStart,
                                              PA::ChopperFly,
                                              PA::startDeathRocket,
                                              PA::rideDeathRocket,
                                              PA::endDeathRocket,
                                              "Character_Select"};
const std::vector<const char*> kGliderClips = {PA::gliderOpen, PA::gliderFly, PA::gliderClose};
// These names also stand in the rider's list: the rider and the vehicle each carry a clip of the
// same name, so renaming one means renaming it in both models.
const std::vector<const char*> kHelicopterClips = {PA::chopperStart, PA::ChopperFly};
const std::vector<const char*> kRocketClips = {PA::startDeathRocket, PA::rideDeathRocket,
                                               PA::endDeathRocket};
const std::vector<const char*> kEffects = {"Glow", "Sparkle", "Spark", "Streak",
                                           "Puff", "Drop",    "Flame"};
// The letters are made by counting up from A, so 26 ends at Z.
constexpr int kLetters = 26;
// Serves both as the length of the ride and as the distance that it must exceed, so the rider has
// to average more than one unit of distance per second.
constexpr double kRideSeconds = 40;

// Who reports a missing or unreadable resource or clip.
const std::vector<std::string_view> kLoaders = {"Resources",
                                                "Model",
                                                "Texture",
                                                "AudioClip",
                                                "Animation",
                                                "SpriteAtlas",
                                                "Font",
                                                "BMXEnvironmentAssetData",
                                                "MainScene: obstacles",
                                                "GamePlayer",
                                                "JetpackController"};

// Only the start of a message counts, so a loader's warnings are caught as long as they open with
// its name. A new loader, or one that changes its prefix, needs its entry in the list above or its
// warnings go unnoticed.
bool FromALoader(std::string_view message) {
    for (std::string_view loader : kLoaders) {
        if (message.starts_with(loader)) {
            return true;
        }
    }
    return false;
}

// The warnings and errors of the loaders logged while it lives.
class LogWatch {
public:
    LogWatch()
        : id_(engine::Log::AddHandler(
              [this](engine::LogType type, std::string_view message, std::string_view) {
                  // Ordinary messages are dropped, and so are warnings from anything that is not a
                  // loader, since they say nothing about the packaging.
                  if (type != engine::LogType::Log && FromALoader(message)) {
                      std::lock_guard lock(mutex_);
                      // The message arrives as a view, so its text is copied to be read after the
                      // call.
                      lines_.emplace_back(message);
                  }
              })) {}
    // The handler holds a pointer to this object, so it must be removed before the object goes;
    // otherwise the next logged line would write into a dead one.
    ~LogWatch() { engine::Log::RemoveHandler(id_); }
    // A copy would remove the same handler a second time, while the handler went on filling the
    // first object.
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    std::string Lines() const {
        // Reading takes the same lock as the handler, so a line logged from another thread cannot
        // change the list while it is being joined.
        std::lock_guard lock(mutex_);
        return fmt::format("{}", fmt::join(lines_, "\n"));
    }
    bool Empty() const {
        std::lock_guard lock(mutex_);
        return lines_.empty();
    }

private:
    int id_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Loads a model and checks that it carries each clip.
void ExpectModel(const std::string& path, const std::vector<const char*>& clips = {}) {
    engine::SceneObject* model = engine::Model::Load(path);
    // A failed assertion returns from this helper and not from the test that called it, so one
    // missing model does not hide the ones after it.
    ASSERT_NE(model, nullptr) << path;
    // With no clips asked for, loading is the whole check, and a still model needs no animation
    // component.
    if (clips.empty()) {
        return;
    }
    const auto* animation = model->GetComponentInChildren<engine::Animation>(true);
    ASSERT_NE(animation, nullptr) << path << " has no clips";
    for (const char* clip : clips) {
        // An expectation, not an assertion, so one run names all the clips that a model lacks.
        EXPECT_NE(animation->GetClip(clip), nullptr) << path << " has no clip " << clip;
    }
}

void ExpectList(const BMXCharaceBikeManager::AssetList& list,
                const std::vector<const char*>& clips) {
    // The list is nested: one entry per item, and within it one record per costume, each with its
    // own model path.
    for (const auto& costumes : list) {
        for (const BMXCharacterAssetData& record : costumes) {
            ExpectModel(record.Path, clips);
        }
    }
}

} // namespace

TEST(PackagedAssets, EveryCharacterBoardAndGliderLoadsWithTheClipsItPlays) {
    // The watch is made before the catalogue, so warnings from its setup count as well.
    LogWatch log;
    auto& catalogue =
        engine::World::Get().Create("Catalogue").AddComponent<BMXCharaceBikeManager>();
    catalogue.Initialize();
    // The sizes are fixed because the loops below would pass on an empty or shortened catalogue.
    // They count the outer entries, not the costumes inside them, and must be changed along with
    // the catalogue.
    EXPECT_EQ(catalogue.m_CharacterAssetData.size(), 11u);
    EXPECT_EQ(catalogue.m_BikeAssetData.size(), 16u);
    EXPECT_EQ(catalogue.m_GliderAssetData.size(), 16u);
    ExpectList(catalogue.m_CharacterAssetData, kRiderClips);
    ExpectList(catalogue.m_BikeAssetData, kRiderClips);
    ExpectList(catalogue.m_GliderAssetData, kGliderClips);
    EXPECT_TRUE(log.Empty()) << log.Lines();
}

TEST(PackagedAssets, EveryTileTemplateAndPictureOfTheRunLoads) {
    LogWatch log;
    BMXEnvironmentSet::New_York::Build();
    BMXEnvironmentSet::Park::Build();
    const auto& tiles = BMXEnvironmentManager::Instance().AssetData;
    // An empty list would let the loop below pass without loading a single tile.
    ASSERT_FALSE(tiles.empty());
    for (const BMXEnvironmentAssetData* tile : tiles) {
        ExpectModel(tile->Path);
    }
    // The names of the fields double as the names of the models: each is appended to the obstacle
    // folder as it stands. Renaming a field therefore needs its model renamed too.
    for (const auto& field : csTottergo::TottergoObstacles::Fields()) {
        ExpectModel(MainSceneTemplates::kObstacleFolder + std::string(field.name));
    }
    for (const char* powerup : {"Magnet", "ScoreMultiplier", "DoubleJump", "MysteryBox",
                                "ChristmasPresent", "MonthlyCollectable"}) {
        ExpectModel(MainSceneTemplates::kPowerupFolder + std::string(powerup));
    }
    ExpectModel(RiderSetup::kHelmet);
    ExpectModel(RiderSetup::kMagnetHelmet);
    ExpectModel(JetpackController::kJetpackPath);
    ExpectModel(RiderSetup::kHelicopter, kHelicopterClips);
    ExpectModel(RiderSetup::kDeathRocket, kRocketClips);
    ExpectModel(MainSceneTemplates::kCoin);
    // Event coins are numbered from 1, so the last kind is included in the loop; the clouds below
    // work the same way.
    for (int i = 1; i <= MainSceneTemplates::kEventCoinKinds; ++i) {
        ExpectModel(fmt::format("Pickups/EventCoin{}", i));
    }
    for (int i = 0; i < kLetters; ++i) {
        // Adding to a char gives an int, which would be formatted as a number: the first path
        // would be Letters/65. The cast makes it Letters/A.
        ExpectModel(fmt::format("Letters/{}", static_cast<char>('A' + i)));
    }
    for (int i = 1; i <= MainSceneTemplates::kCloudKinds; ++i) {
        ExpectModel(fmt::format("Env/Cloud{}", i));
    }
    ExpectModel(MainSceneTemplates::kBackPlane);
    for (const char* effect : kEffects) {
        EXPECT_NE(engine::Texture::Load(fmt::format("Effects/{}", effect)), nullptr) << effect;
    }
    for (const char* file : {csTottergo::ShippedTiles, csTottergo::ShippedSegments}) {
        const std::string path = QLTileLoader::ResourceFolder + std::string(file);
        // The file has to be found and read; its contents are not parsed here.
        EXPECT_TRUE(engine::Resources::ReadText(path)) << path;
    }
    EXPECT_NE(engine::Font::Load("Fonts/Quicksand-Bold"), nullptr);
    // Catches what the pointer checks cannot: a loader that complained and still returned
    // something.
    EXPECT_TRUE(log.Empty()) << log.Lines();
}

TEST(PackagedAssets, EverySoundOfTheCatalogueLoads) {
    LogWatch log;
    for (const auto& single : MainSceneAudio::Singles()) {
        EXPECT_NE(engine::AudioClip::Load(MainSceneAudio::PathOf(single)), nullptr) << single.name;
    }
    for (const auto& list : MainSceneAudio::Lists()) {
        // The index counts from 0, while the failure text adds 1, so a failure at index 0 is
        // printed as number 1 of its list.
        for (int i = 0; i < list.count; ++i) {
            EXPECT_NE(engine::AudioClip::Load(MainSceneAudio::PathOf(list, i)), nullptr)
                << list.name << i + 1;
        }
    }
    // Loaded by its own path, apart from the singles and lists above.
    EXPECT_NE(engine::AudioClip::Load("Audio/ButtonClick"), nullptr);
    EXPECT_TRUE(log.Empty()) << log.Lines();
}

// The game from its loading scene through the menu into a ridden run: nothing that it asks for
// is missing, and no clip that it plays is absent.
TEST(PackagedAssets, TheGameBootsAndRidesWithoutAFallback) {
    // The watch starts before the boot, so the loading scene and the menu are covered as well as
    // the ride.
    LogWatch log;
    std::string error;
    DriveOptions options;
    options.skipTutorial = true;
    auto driver = Driver::Boot(options, error);
    // The driver is used from here on, so a failed boot has to end the test at this point.
    ASSERT_TRUE(driver) << error;
    std::string output;
    // The order matters: the menu has to be up before its button can be pressed, and the autopilot
    // takes over for the ride that follows. A line that fails to parse or to run ends the test,
    // since the later ones depend on it.
    for (const char* line : {"until MenuMain2 120", "wait 7", "press TapToPlay", "autopilot on"}) {
        const auto command = ParseDriveCommand(line, error);
        ASSERT_TRUE(command) << error;
        ASSERT_TRUE(driver->Run(*command, output, error)) << line << ": " << error;
    }
    driver->RunSeconds(kRideSeconds);
    // Without this, a game stuck in the menu would pass the two checks below, having asked for
    // almost nothing.
    EXPECT_GT(GameData::DistanceThisRun, kRideSeconds) << "the rider rode";
    // Comparing with an empty list, and not just testing for emptiness, makes a failure print the
    // names of the resources that were replaced.
    EXPECT_EQ(engine::Resources::Fallbacks(), std::vector<std::string>{});
    EXPECT_TRUE(log.Empty()) << log.Lines();
}
