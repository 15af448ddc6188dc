// The editor's level data against a level server on loopback: what reaches the server, what comes
// back, and what is kept when the server does not take an upload.
#include "core/QLFile.h"
#include "editor/TWSegmentInstance.h"
#include "editor/TWTileData.h"
#include "services/QLJSONNode.h"
#include "tests/editor/LevelServerFixture.h"

#include <set>

using namespace editor_test;

namespace {

// Save writes a pair of local files under this base, and the tests that read them back append
// TilesSuffix and SegmentsSuffix to the same name.
constexpr const char* kBase = "tempeditorfile";

class LevelStoreTest : public LevelServerFixture {
protected:
    void SetUp() override {
        LevelServerFixture::SetUp();
        // Called without arguments, so a test starts with the shipped pair on the server. The base
        // set-up must come first.
        StartServer();
    }

    // The first segment with at least one tile, and that tile.
    static std::pair<std::shared_ptr<TWSegmentInstance>, std::shared_ptr<TWTileData>>
    UsedTile(TWLevelData& data) {
        // Walks the master list in order and takes the first match, so the pair it gives belongs
        // together: the tile is known to be used by that segment.
        for (const auto& segment : data.GetMasterSegmentList()) {
            if (!segment->Tiles().empty()) {
                return {segment, segment->Tiles().front()};
            }
        }
        // Both pointers are null when no segment has a tile, which is why the callers assert the
        // tile before they use either of them.
        return {};
    }

    // Reads the names out of the saved text itself rather than from loaded objects, so that a test
    // sees what is in the file. A name that stands there twice counts once.
    static std::set<std::string> TileNames(const std::string& tilesDocument) {
        std::set<std::string> names;
        for (const QLJSONNode& tile : QLJSONNode::Parse(tilesDocument)["Tiles"].Elements()) {
            names.insert(tile["Name"].Value());
        }
        return names;
    }
};

} // namespace

// Compares whole texts, not parsed JSON, so a change in key order, spacing or the way a number is
// written fails here too. The front of the error list is read only when the expectation fails,
// hence never from an empty list.
TEST_F(LevelStoreTest, TheShippedPairComesThroughServerAndEditorByteForByte) {
    TWLevelData data;
    ASSERT_TRUE(Download(data));
    data.SaveForStandaloneBuild();
    const std::string base = TWLevelData::LevelDataFileName;
    EXPECT_EQ(QLFile::ReadAllText(base + TWLevelData::TilesSuffix), ShippedTiles());
    EXPECT_EQ(QLFile::ReadAllText(base + TWLevelData::SegmentsSuffix), ShippedSegments());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LevelStoreTest, ARefusedUploadLeavesItsRecordDirtyWithAnErrorAndReachesTheNextDownload) {
    TWLevelData data;
    ASSERT_TRUE(Download(data));
    const auto [segment, tile] = UsedTile(data);
    ASSERT_TRUE(tile);
    // Copied, because the name is needed later for the log text and for look-ups in other level
    // data.
    const std::string name = tile->Name;
    tile->SetType(enCellType::Tunnel);
    // The wrong token is set after the download and before the save, so that the download succeeds
    // and the upload is what gets refused.
    TWDataStore::Instance().SetServer(server->Address(), "not-the-token-at-all");
    data.Save(kBase, true);
    EXPECT_FALSE(tile->IsDirty()) << "clean while the upload is on its way";
    ASSERT_TRUE(Settle());
    // The flag went clean when the upload set out and comes back once the refusal arrives, so that
    // a later save still has this record to send.
    EXPECT_TRUE(tile->IsDirty());
    EXPECT_TRUE(ErrorLogged("upload of tile \"" + name + "\" failed"));

    // As after a test run: a new editor downloads, and the edit the server lacks is kept.
    TWDataStore::Instance().SetServer(server->Address(), server->Token());
    TWLevelData again;
    ASSERT_TRUE(Download(again));
    ASSERT_TRUE(again.GetTileByName(name));
    EXPECT_EQ(again.GetTileByName(name)->Type(), enCellType::Tunnel);
    // The kept edit is sent again after the download. Without this wait the third download would
    // not show clearly that the server had it by itself.
    ASSERT_TRUE(Settle());
    TWLevelData third;
    ASSERT_TRUE(Download(third));
    EXPECT_EQ(third.GetTileByName(name)->Type(), enCellType::Tunnel) << "the server has it now";
}

// No Settle stands between the save and the next download on purpose: the download itself has to
// hold back until the writes have landed, or it would bring the old type and spawn value.
TEST_F(LevelStoreTest, ADownloadWaitsForUploadsOnTheirWay) {
    TWLevelData data;
    ASSERT_TRUE(Download(data));
    const auto [segment, tile] = UsedTile(data);
    ASSERT_TRUE(tile);
    tile->SetType(enCellType::Bridge);
    segment->SetMinSpawn(0.55f);
    data.Save(kBase, true);
    // Guards the test's meaning: with nothing in flight, the download below would have nothing to
    // wait for and would pass without proving anything.
    ASSERT_GT(TWDataStore::Instance().WritesInFlight(), 0);
    TWLevelData next;
    ASSERT_TRUE(Download(next));
    EXPECT_EQ(next.GetTileByName(tile->Name)->Type(), enCellType::Bridge);
    EXPECT_FLOAT_EQ(next.GetSegmentByName(segment->Name())->MinSpawn(), 0.55f);
    EXPECT_EQ(TWDataStore::Instance().UnconfirmedUploads(), 0u);
}

TEST_F(LevelStoreTest, ARenamedTileStaysInItsSegmentsAfterTheNextDownload) {
    TWLevelData data;
    ASSERT_TRUE(Download(data));
    const auto [segment, tile] = UsedTile(data);
    ASSERT_TRUE(tile);
    // Taken before the rename, as the number of tiles the segment must still have afterwards.
    const size_t uses = segment->Tiles().size();
    TWDataStore::Instance().Rename(tile->Name, "Renamed tile", true);
    ASSERT_TRUE(Settle());
    // The rename reaches the tile that is already loaded, not just the server's copy.
    EXPECT_EQ(tile->Name, "Renamed tile");
    // A second wait, in case the end of the rename led to further uploads that the next download
    // must see.
    ASSERT_TRUE(Settle());

    TWLevelData next;
    ASSERT_TRUE(Download(next));
    const auto renamed = next.GetTileByName("Renamed tile");
    ASSERT_TRUE(renamed) << "the tile's stored text was uploaded again with its new name";
    const auto again = next.GetSegmentByName(segment->Name());
    ASSERT_TRUE(again);
    // An equal count shows that the tile was neither dropped from the segment nor listed again
    // under its new name; the line after it shows that the entry is the renamed tile.
    EXPECT_EQ(again->Tiles().size(), uses);
    EXPECT_TRUE(again->Uses(*renamed));
}

TEST_F(LevelStoreTest, ADeletedTileLeavesEverySegmentSoThatThePairStillLoads) {
    TWLevelData data;
    ASSERT_TRUE(Download(data));
    const auto [segment, tile] = UsedTile(data);
    ASSERT_TRUE(tile);
    // Copied before the delete, since the name is looked for after the tile has left the level
    // data.
    const std::string name = tile->Name;
    TWDataStore::Instance().Delete(name, true);
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(data.GetTileByName(name));
    ASSERT_TRUE(Settle());

    TWLevelData next;
    ASSERT_TRUE(Download(next));
    // Written to local files so that the check below can read the documents themselves: a segment
    // naming a tile that is gone would show in the text.
    next.Save(kBase, false);
    const std::set<std::string> tiles =
        TileNames(QLFile::ReadAllText(std::string(kBase) + TWLevelData::TilesSuffix));
    EXPECT_FALSE(tiles.contains(name));
    const QLJSONNode segments =
        QLJSONNode::Parse(QLFile::ReadAllText(std::string(kBase) + TWLevelData::SegmentsSuffix));
    // If a segment used A and B and A was deleted, its list may still name B but not A. The check
    // covers the tiles of all segments, not just the one the tile was picked from.
    for (const QLJSONNode& record : segments["Segments"].Elements()) {
        for (const QLJSONNode& used : record["Tiles"].Elements()) {
            EXPECT_TRUE(tiles.contains(used.Value()))
                << record["Name"].Value() << " names " << used.Value();
        }
    }
}

TEST_F(LevelStoreTest, LoadingAPairTwiceAddsNoSegmentOrTileTwice) {
    TWLevelData data;
    ASSERT_TRUE(Download(data));
    data.Save(kBase, false);
    const size_t segments = data.GetMasterSegmentList().size();
    const size_t tiles = data.GetMasterTileList().size();
    // Loads into the object that already holds the same records, so a load that simply appended
    // would double both counts.
    ASSERT_TRUE(data.Load(kBase));
    EXPECT_EQ(data.GetMasterSegmentList().size(), segments);
    EXPECT_EQ(data.GetMasterTileList().size(), tiles);
}

TEST_F(LevelStoreTest, AMalformedRecordIsSkippedWithAnErrorAndTheDownloadEnds) {
    // A JSON object, so the server takes it, whose obstacle has no type the editor reads.
    TWDataStore::Instance().Add("Broken", R"({"Name":"Broken","Obstacles":[{"type":"NOPE"}]})",
                                true);
    // The last argument tells a tile (true) from a segment (false). This one is valid JSON too,
    // but has a string where a list belongs.
    TWDataStore::Instance().Add("Odd", R"({"Name":"Odd","Tiles":"not a list"})", false);
    ASSERT_TRUE(Settle());
    TWLevelData data;
    ASSERT_TRUE(Download(data));
    EXPECT_FALSE(data.GetTileByName("Broken"));
    EXPECT_TRUE(ErrorLogged("Broken"));
    EXPECT_FALSE(TWDataStore::IsDownloadingNewData());
    EXPECT_GT(data.GetMasterTileList().size(), 10u) << "the records after it still arrive";
}

TEST_F(LevelStoreTest, TheTokenNeverReachesTheLog) {
    TWLevelData data;
    ASSERT_TRUE(Download(data));
    // The type changes again before the second save, so that there is a changed record to upload
    // with the wrong token as well.
    data.GetMasterTileList().front()->SetType(enCellType::Tunnel);
    data.Save(kBase, true);
    ASSERT_TRUE(Settle());
    // The wrong token contains the right one, so a log line with either of them would be found by
    // the single search at the end.
    TWDataStore::Instance().SetServer(server->Address(), server->Token() + "x");
    data.GetMasterTileList().front()->SetType(enCellType::Bridge);
    data.Save(kBase, true);
    ASSERT_TRUE(Settle());
    // An empty log would pass the next check without showing anything.
    ASSERT_FALSE(lines.empty());
    EXPECT_FALSE(LogMentions(server->Token()));
}
