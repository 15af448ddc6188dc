// The road a new user of the desktop editor takes: make a segment and a tile, place a bus, a coin
// row and a power-up by mouse and keys, save, ride it, come back, and find it all again after a
// restart. A restart is a second process on the same data folder.
#include "app/DriveProbe.h"
#include "editor/TWCoinSetData.h"
#include "editor/TWCoinSetInstance.h"
#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
#include "editor/TWObstacleInstance.h"
#include "editor/TWSegmentInstance.h"
#include "editor/TWSettings.h"
#include "editor/TWTileData.h"
#include "editor/TWTileInstance.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiControls.h"
#include "run/TestRunSettings.h"
#include "tests/editor/EditorSession.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace editor_test;
using engine::Key;

namespace {

constexpr double kDownloadSeconds = 30;
constexpr double kRideSeconds = 6;
// The camera has come to rest on the selection.
constexpr int kSettleCameraFrames = 120;

// What the first session made, found by the second.
struct Made {
    std::string segment;
    std::string tile;
};

bool Downloaded(EditorSession& session) {
    return session.Until(
        [&]() -> bool {
            TWMain* main = session.Main();
            return main && main->Data().HasEverDownloaded() && !TWDataStore::IsDownloadingNewData();
        },
        kDownloadSeconds);
}

// Runs the body in a child process; its gtest failures come back as a non-zero exit.
template <class Body> void InChild(Body body) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        body();
        const bool failed = ::testing::Test::HasFailure();
        _exit(failed ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the session crashed";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the session failed (its messages are above)";
}

// The tile in the segment of that name, through the editor's own lists.
std::shared_ptr<TWTileData> TileOf(TWMain& main, const std::string& segment) {
    const auto found = main.Data().GetSegmentByName(segment);
    return found && !found->Tiles().empty() ? found->Tiles().front() : nullptr;
}

void ExpectPlaced(TWMain& main, const Made& made) {
    const auto tile = TileOf(main, made.segment);
    ASSERT_TRUE(tile) << made.segment;
    EXPECT_EQ(tile->Name, made.tile);
    ASSERT_EQ(tile->Obstacles.size(), 1u);
    EXPECT_EQ(tile->Obstacles[0]->ObsType(), TRObstacleType::BUS);
    EXPECT_FLOAT_EQ(tile->Obstacles[0]->StartPosition().x, -TWSettings::LaneWidth);
    EXPECT_GT(tile->Obstacles[0]->StartPosition().z, 5.0f);
    ASSERT_EQ(tile->CoinSetData.size(), 1u);
    EXPECT_FLOAT_EQ(tile->CoinSetData[0]->Position().x, TWSettings::LaneWidth);
    ASSERT_EQ(tile->Powerups.size(), 1u);
    EXPECT_GT(tile->Powerups[0]->Position().z, 10.0f);
    EXPECT_TRUE(main.Data().GetSegmentByName(made.segment)->ShouldTest());
}

class EditorRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("curbstorm-editor-road-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

void MakeTrack(EditorSession& session, Made& made) {
    TWMain& main = *session.Main();
    ASSERT_TRUE(session.Press("New Seg."));
    ASSERT_TRUE(session.Press("Create"));
    ASSERT_EQ(main.WorkspaceSegments().size(), 1u);
    made.segment = main.WorkspaceSegments().front()->Name();
    ASSERT_TRUE(session.Press("Create New Tile")) << "the new segment is selected";
    ASSERT_TRUE(session.Press("Create"));
    const auto segment = main.WorkspaceSegments().front();
    ASSERT_EQ(segment->TileObjects().size(), 1u);
    made.tile = segment->Tiles().front()->Name;
    session.Frames(2);
    ASSERT_TRUE(session.Press(made.tile)) << "the tile's row in the hierarchy";
    const auto tile = segment->TileObjects().front();
    // Shift with an add button selects what it made.
    ASSERT_TRUE(session.PressWith(Key::LeftShift, "+ Obstacle"));
    ASSERT_EQ(tile->EditorObstacles.size(), 1u);
    ASSERT_TRUE(session.Press(made.tile));
    ASSERT_TRUE(session.PressWith(Key::LeftShift, "+ Coin Set"));
    ASSERT_EQ(main.Selection().size(), 1u);
    ASSERT_EQ(main.Selection().front(),
              static_cast<TWBaseInstance*>(tile->EditorCoinSets.at(0).get()));
    session.Tap(Key::RightBracket);
    ASSERT_TRUE(session.Press(made.tile));
    ASSERT_TRUE(session.PressWith(Key::LeftShift, "+ Powerup"));
    session.Hold(Key::W, 2.0);

    // The bus by mouse in the 3-D view, then one lane left and along the track by keys.
    session.Frames(30);
    session.ClickAt(tile->EditorObstacles.front()->Mesh()->transform().Position() +
                    engine::Vec3(0, 1, 0));
    ASSERT_EQ(main.Selection().size(), 1u);
    ASSERT_EQ(main.Selection().front(),
              static_cast<TWBaseInstance*>(tile->EditorObstacles.front().get()))
        << "a click on the bus selects it";
    session.Tap(Key::LeftBracket);
    session.Hold(Key::W, 1.0);

    ASSERT_TRUE(session.Press("Segments"));
    ASSERT_TRUE(session.Press("##SegmentSearch"));
    session.Type(made.segment);
    session.Frames(2);
    ASSERT_TRUE(session.Press(" Test")) << "the found segment's test toggle";
    ASSERT_TRUE(session.Press("X"));
    ASSERT_TRUE(session.Press("Save"));
    ExpectPlaced(main, made);
}

void RideAndReturn(EditorSession& session, const Made& made) {
    ASSERT_TRUE(session.Press("Test"));
    ASSERT_TRUE(session.Until([] { return engine::Scenes::ActiveName() == "main"; }));
    EXPECT_TRUE(TestRunSettings::IsInTestingMode);
    // The hub, then play, as a player of the test build does.
    ASSERT_TRUE(session.Until([] { return engine::UiControls::Press("TapToPlay"); }, 40));
    bool rodeTheTile = false;
    session.Until(
        [&] {
            const auto rider = curbstorm::DriveProbe::Take().rider;
            rodeTheTile = rodeTheTile || (rider && rider->tile == made.tile);
            return false;
        },
        kRideSeconds);
    EXPECT_TRUE(rodeTheTile) << "the test run rides the edited tile";
    session.HoldWith(Key::LeftShift, Key::P);
    ASSERT_TRUE(session.Until([] { return engine::Scenes::ActiveName() == "Editor"; }));
    EXPECT_FALSE(TestRunSettings::IsInTestingMode);
    ASSERT_TRUE(Downloaded(session));
    ExpectPlaced(*session.Main(), made);
}

} // namespace

TEST_F(EditorRoadTest, ASegmentMadeByMouseAndKeysIsRiddenAndKeptAcrossARestart) {
    Made made;
    // The names are chosen by the editor: the second session learns them from a file.
    const auto names = folder / "made.txt";
    InChild([&] {
        EditorSession session;
        std::string error;
        ASSERT_TRUE(session.Open(folder, error)) << error;
        ASSERT_TRUE(Downloaded(session));
        MakeTrack(session, made);
        std::ofstream(names) << made.segment << "\n" << made.tile << "\n";
        RideAndReturn(session, made);
    });
    InChild([&] {
        std::ifstream in(names);
        std::getline(in, made.segment);
        std::getline(in, made.tile);
        ASSERT_FALSE(made.tile.empty());
        EditorSession session;
        std::string error;
        ASSERT_TRUE(session.Open(folder, error)) << error;
        ASSERT_TRUE(Downloaded(session));
        ExpectPlaced(*session.Main(), made);
        // Back in the view, the kept bus answers the mouse as before, clicked where it is
        // drawn: the picture, not the collider, is what a person aims at.
        TWMain& main = *session.Main();
        main.AddToWorkspace(main.Data().GetSegmentByName(made.segment));
        session.Frames(kSettleCameraFrames);
        const auto& tile = *main.WorkspaceSegments().front()->TileObjects().front();
        ASSERT_EQ(tile.EditorObstacles.size(), 1u);
        ASSERT_TRUE(session.ClickDrawn(*tile.EditorObstacles.front()->Mesh())) << "the bus shows";
        ASSERT_EQ(main.Selection().size(), 1u);
        EXPECT_EQ(main.Selection().front(),
                  static_cast<TWBaseInstance*>(tile.EditorObstacles.front().get()));
    });
}
