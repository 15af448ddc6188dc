// The level loaders read the editor's documents, refuse broken ones saying where, and leave what
// was loaded before a failure as it was.
#include "RunFixture.h"
#include "core/QLFile.h"
#include "engine/resources/Resources.h"
#include "run/QLTile.h"
#include "run/TestRunSettings.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace run_test;

namespace {

// Runs the tile and segment loaders on small documents built as text and on the shipped pair. The
// two error helpers turn a LevelDataError into its message, so that a test can look for the place
// it names; any other exception escapes and fails the test.
class LevelDataTest : public RunFixture {
protected:
    // The testing flag is static. Left on by the fallback test, it would send a later
    // LoadLevelData to the test pair first.
    void TearDown() override {
        TestRunSettings::IsInTestingMode = false;
        RunFixture::TearDown();
    }

    // Uses at(), so a tile that was not loaded fails the test with an exception instead of adding
    // an empty entry that is then dereferenced.
    const QLTile& TileNamed(const std::string& name) { return *tiles->dict.at(name); }

    // An empty result means the text loaded without complaint. The callers search the result for a
    // place, so a broken document that is wrongly accepted fails their checks too.
    std::string LoadError(const std::string& text) {
        try {
            tiles->LoadFromText(text, "tiles");
        } catch (const LevelDataError& e) {
            return e.what();
        }
        return "";
    }

    // Passes false, so segments are taken whether or not they are marked for testing.
    std::string SegmentError(const std::string& text) {
        try {
            segments->LoadFromText(text, "segments", false);
        } catch (const LevelDataError& e) {
            return e.what();
        }
        return "";
    }
};

// The one good tile. Put first in a broken document, it gives the faulty tile index 1, which the
// messages must name.
const std::string kRun = Tile("Plain", "Run");

} // namespace

TEST_F(LevelDataTest, ShippedPairFeedsEveryListAtEverySpeed) {
    ASSERT_TRUE(controller->LoadLevelData());
    for (const char* name :
         {"Tutorial Slow Jumping", "Tutorial Slow Sliding", "Tutorial Slow Swipe Right",
          "Tutorial Slow Swipe Left", "Tutorial Slow Jumping 2", "Tutorial Slow DoubleTap",
          "Tutorial FreeMove", "Tutorial Coins", "Tutorial End"}) {
        EXPECT_TRUE(tiles->dict.contains(name)) << name;
    }
    // Loading fills only the plain lists; the buckets checked below are built from them here, so
    // this has to come after the load.
    TRSegmentManager::SortSegments();
    using M = TRSegmentManager;
    for (const M::Buckets* list :
         {&M::SortedCitySegments, &M::SortedParkSegments, &M::SortedBoostSegments,
          &M::SortedGliderSegments, &M::SortedGliderSegments2, &M::SortedFromParkTransitionSegments,
          &M::SortedFromCityTransitionSegments, &M::SortedMegaRampSegments,
          &M::SortedTutorialSegments}) {
        // Each list needs a segment in every bucket, since a single empty one would leave nothing
        // to pick at that speed. The failure message gives the bucket but not the list.
        for (size_t bucket = 0; bucket < M::BucketCount; ++bucket) {
            EXPECT_FALSE((*list)[bucket].empty()) << "bucket " << bucket;
        }
    }
}

TEST_F(LevelDataTest, MissingKeysTakeTheirDefaults) {
    // The arc gives only its jump type and the slot only its power-up type, so the coin limits of
    // 6 and 10, the chance of 100 and the global flag checked below are all defaults.
    const std::string arcs = "\"CoinCurveData\":[{\"JumpType\":\"SPRING\"}]";
    const std::string slots = "\"Powerups\":[{\"type\":\"Magnet\"}]";
    // Three ways to give a rotation speed: no key at all, a number written as text, and text that
    // is no number.
    const std::string obstacles =
        "\"Obstacles\":[" + Obstacle("BUS", Vec(1, 0, 2)) + "," +
        Obstacle("PIPE", Vec(0, 0, 0), "\"rotationSpeed\":\"2.5\",\"wrapMode\":\"PingPong\"") +
        "," + Obstacle("PIPE", Vec(0, 0, 0), "\"rotationSpeed\":\"fast\"") + "]";
    tiles->LoadFromText(
        Tiles({kRun, Tile("Full", "Hill_Down", arcs + "," + slots + "," + obstacles)}), "tiles");

    const QLTile& plain = TileNamed("Plain");
    // A tile without the four lists is valid and simply has them empty.
    EXPECT_TRUE(plain.CoinLocations.empty() && plain.CoinCurves.empty() && plain.Powerups.empty() &&
                plain.Obstacles.empty());
    const QLTile& full = TileNamed("Full");
    EXPECT_EQ(full.Type, enCellType::Hill_Down);
    EXPECT_EQ(full.CoinCurves.at(0).MinCoins, 6);
    EXPECT_EQ(full.CoinCurves.at(0).MaxCoins, 10);
    EXPECT_EQ(full.Powerups.at(0).Chance, 100);
    EXPECT_TRUE(full.Powerups.at(0).UseGlobalChance);
    using Wrap = TRObstacleDefinition::WrapMode;
    EXPECT_EQ(full.Obstacles.at(0)->RotationSpeed, 1);
    EXPECT_EQ(full.Obstacles.at(0)->NodeWrapMode, Wrap::Once);
    EXPECT_EQ(full.Obstacles.at(0)->PositionNodes.at(0), engine::Vec3(1, 0, 2));
    EXPECT_EQ(full.Obstacles.at(1)->RotationSpeed, 2.5f);
    EXPECT_EQ(full.Obstacles.at(1)->NodeWrapMode, Wrap::PingPong);
    // Text that is no number gives 0, while a missing key gives 1. Neither refuses the tile,
    // unlike a bad coin count.
    EXPECT_EQ(full.Obstacles.at(2)->RotationSpeed, 0);
}

TEST_F(LevelDataTest, BrokenTilesSayWhereAndKeepTheTilesBefore) {
    // Pairs a faulty tile with the part of the message that must point to the fault.
    struct Case {
        std::string tile;
        std::string where;
    };
    const std::string node = Vec(0, 0, 0);
    // Each tile has one fault: a missing key, an unknown name, an empty or malformed node, a count
    // out of range such as 100000 or -3, or a name already used. An unknown wrap mode is refused
    // here, though a missing one falls back to Once.
    const std::vector<Case> cases{
        {"{\"Name\":\"T\"}", "key \"Type\""},
        {Tile("T", "Runway"), "\"Runway\" is no enCellType"},
        {Tile("T", "Run",
              "\"Obstacles\":[{\"type\":\"BUS\",\"locationNodes\":[" + node +
                  "],\"activationDistance\":0,\"rotationActivationDistance\":0}]"),
         "obstacle 0, key \"speed\""},
        {Tile("T", "Run", "\"Obstacles\":[" + Obstacle("BUS", "") + "]"),
         "at least one position node"},
        {Tile("T", "Run", "\"Obstacles\":[" + Obstacle("BUS", "\"1,2\"") + "]"),
         "key \"locationNodes\""},
        {Tile("T", "Run", "\"Obstacles\":[" + Obstacle("BUSS", node) + "]"), "key \"type\""},
        {Tile("T", "Run",
              "\"Obstacles\":[" + Obstacle("BUS", node, "\"wrapMode\":\"Often\"") + "]"),
         "key \"wrapMode\""},
        {Tile("T", "Run", "\"CoinCurveData\":[{\"JumpType\":\"RAMP\",\"MaxCoins\":\"100000\"}]"),
         "arc 0, key \"MaxCoins\""},
        {Tile("T", "Run", "\"CoinCurveData\":[{\"JumpType\":\"RAMP\",\"MinCoins\":\"-3\"}]"),
         "key \"MinCoins\""},
        {Tile("T", "Run", "\"CoinCurveData\":[{\"MinCoins\":\"2\"}]"), "key \"JumpType\""},
        {Tile("T", "Run", "\"Powerups\":[{\"type\":\"Magnet\",\"UseGlobalChance\":\"Yes\"}]"),
         "slot 0, key \"UseGlobalChance\""},
        {Tile("T", "Run", "\"CoinLocations\":[\"1,x,3\"]"), "key \"CoinLocations\""},
        {Tile("Plain", "Run"), "a tile of that name is loaded"},
    };
    for (const Case& c : cases) {
        // Plain is loaded again in every round, yet the complaint must be about tile 1. A name
        // therefore clashes only within one document, not with what an earlier load left.
        const std::string error = LoadError(Tiles({kRun, c.tile}));
        EXPECT_NE(error.find("Level data \"tiles\", tile 1"), std::string::npos) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
        // The good tile read before the fault stays in the dictionary. Segments differ: there one
        // fault drops the whole document.
        EXPECT_TRUE(tiles->dict.contains("Plain")) << c.where;
    }
    // Text cut off in the middle has no tile to name, but it must still arrive as a LevelDataError
    // with the document's name; a bare parser exception would escape LoadError.
    EXPECT_NE(LoadError("{\"Tiles\":[").find("Level data \"tiles\""), std::string::npos);
}

TEST_F(LevelDataTest, SegmentsLandInTheListsOfTheirPlace) {
    // Segments refer to tiles by name and are resolved while loading, so the tiles have to be
    // there first.
    tiles->LoadFromText(Tiles({kRun}), "tiles");
    // An empty location means both city and park, and GliderOrBoost also fills two lists. Dev
    // names a tile that does not exist; the load succeeds only because a segment marked EditorDev
    // is passed over before its tiles are looked up.
    segments->LoadFromText(
        Segments({Segment("Both", "", {"Plain"}), Segment("Flying", "GliderOrBoost", {"Plain"}),
                  Segment("Ramp", "GliderStart", {"Plain", "Plain"}),
                  Segment("Dev", "City", {"Unknown"}, "\"EditorDev\":\"True\"")}),
        "segments", false);
    using M = TRSegmentManager;
    ASSERT_EQ(M::CitySegments.size(), 1u);
    // Both lists hold the same segment object, not two equal ones, so a change made through one
    // list shows in the other.
    EXPECT_EQ(M::CitySegments[0], M::ParkSegments.at(0));
    EXPECT_EQ(M::BoostSegments.at(0)->Name, "Flying");
    EXPECT_EQ(M::GliderSegments.at(0)->Name, "Flying");
    // The ramp names Plain twice and keeps both entries: a repeated tile is ridden twice, not
    // merged.
    EXPECT_EQ(M::MegaRampSegments.at(0)->Definitions.size(), 2u);
    EXPECT_TRUE(M::TutorialSegments.empty());
    // The sorted lists do not follow a load by themselves; SortSegments has to run before they are
    // read.
    EXPECT_FALSE(M::HasSortedLists);
}

TEST_F(LevelDataTest, BrokenSegmentsLeaveTheListsAsTheyWere) {
    tiles->LoadFromText(Tiles({kRun}), "tiles");
    // Gives the lists something to lose: this segment must survive each failed load below.
    segments->LoadFromText(Segments({Segment("Kept", "City", {"Plain"})}), "segments", false);
    const std::vector<std::pair<std::string, std::string>> cases{
        {Segment("S", "City", {"Missing"}), "no tile is named \"Missing\""},
        {Segment("S", "Downtown", {"Plain"}), "key \"location\""},
        {"{\"Name\":\"S\",\"Tiles\":[\"Plain\"],\"MaxSpawnDistance\":0,\"TimeUntilNextAllowed\":0}",
         "key \"MinSpawnDistance\""},
    };
    for (const auto& [segment, where] : cases) {
        // Fine is valid and comes before the broken segment, yet the park list must stay empty.
        // The lists may change only once the whole document has been read.
        const std::string error =
            SegmentError(Segments({Segment("Fine", "Park", {"Plain"}), segment}));
        EXPECT_NE(error.find("segment 1 (\"S\")"), std::string::npos) << error;
        EXPECT_NE(error.find(where), std::string::npos) << error;
        ASSERT_EQ(TRSegmentManager::CitySegments.size(), 1u);
        EXPECT_EQ(TRSegmentManager::CitySegments[0]->Name, "Kept");
        EXPECT_TRUE(TRSegmentManager::ParkSegments.empty());
    }
}

TEST_F(LevelDataTest, SegmentsMarkedForTestingMakeTheTestRunsLists) {
    tiles->LoadFromText(Tiles({kRun}), "tiles");
    const std::string marked = "\"ShouldTest\":\"True\"";
    // With true, only the marked segment counts: Other would fit the park, but the park list stays
    // empty.
    segments->LoadFromText(Segments({Segment("Tested", "City", {"Plain"}, marked),
                                     Segment("Other", "Anywhere", {"Plain"})}),
                           "segments", true);
    EXPECT_EQ(TRSegmentManager::CitySegments.size(), 1u);
    EXPECT_TRUE(TRSegmentManager::ParkSegments.empty());

    // Only a transition is marked now. The city and park lists still end up with one segment each,
    // so a test run has ordinary road on both sides of the bridge.
    segments->LoadFromText(Segments({Segment("Bridge", "TransitionGeneric", {"Plain"}, marked),
                                     Segment("Other", "Anywhere", {"Plain"})}),
                           "segments", true);
    EXPECT_EQ(TRSegmentManager::CitySegments.size(), 1u);
    EXPECT_EQ(TRSegmentManager::ParkSegments.size(), 1u);
    EXPECT_EQ(TRSegmentManager::FromCityTransitionSegments.size(), 1u);
}

TEST_F(LevelDataTest, BrokenTestPairFallsBackToTheShippedOne) {
    LogCapture log;
    // The segments are valid and merely empty; the fault lies in the tiles alone. One bad half is
    // enough to give up the pair.
    QLFile::WriteAllText(QLSegmentLoader::TestSegmentsFile, Segments({}));
    QLFile::WriteAllText(QLTileLoader::TestTilesFile, Tiles({Tile("Bad", "Runway")}));
    TestRunSettings::IsInTestingMode = true;
    // The failure of the test pair is logged, not returned: the result is true because the shipped
    // pair was loaded instead.
    EXPECT_TRUE(controller->LoadLevelData());
    EXPECT_TRUE(
        log.ErrorHas("Level data \"tempeditorfile_tiles.json\", tile 0 (\"Bad\"), key \"Type\""));
    EXPECT_TRUE(tiles->dict.contains("Tutorial End"));
    // The test segments were empty, so a filled city list shows that both halves came from the
    // shipped pair and the two were not mixed.
    EXPECT_FALSE(TRSegmentManager::CitySegments.empty());
}

TEST_F(LevelDataTest, ABrokenShippedPairEndsTheGameSayingWhy) {
    // The resource root is global, so it is kept here and put back once the load is done.
    const std::filesystem::path shipped = engine::Resources::Root();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("level-{}", ::getpid());
    // The process number in the folder's name keeps test processes running at the same time out of
    // each other's files.
    std::filesystem::create_directories(folder / "JSON/LevelData");
    // The unnamed stream closes at the end of the statement, so the file is complete on disk
    // before the load reads it.
    std::ofstream(folder / "JSON/LevelData/ServerData_tiles.json") << Tiles({kRun});
    std::ofstream(folder / "JSON/LevelData/ServerData_segments.json")
        << Segments({Segment("S", "City", {"Plain", "Gone"})});
    engine::Resources::SetRoot(folder);
    LogCapture log;
    // The result is kept and checked only after the root is restored and the folder removed, so a
    // failed check leaves nothing behind for the next test.
    const bool loaded = controller->LoadLevelData();
    engine::Resources::SetRoot(shipped);
    std::filesystem::remove_all(folder);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.ErrorHas("Level data \"JSON/LevelData/ServerData_segments\", segment 0 "
                             "(\"S\"), key \"Tiles\": no tile is named \"Gone\""));
    // There is nothing to fall back on after the shipped pair, so this second message follows the
    // one naming the fault and LoadLevelData returns false.
    EXPECT_TRUE(log.ErrorHas("the shipped level data cannot be read; the game ends"));
}
