// The stream keeps the course ahead of the rider: cells behind it go, queued tiles become cells
// 39.99 on, switching tiles re-plan, and a long run neither grows nor allocates.
#include "RunFixture.h"
#include "engine/scene/Time.h"
#include "run/BMXEnvironmentManager.h"
#include "run/Coin.h"
#include "run/QLTile.h"
#include "run/TRObstacle.h"
#include "tests/support/CountedAllocations.h"

using namespace run_test;

namespace {

// Two coins on the road and one bus carrying a third, which gives the counts of one obstacle and
// three coins checked below.
const std::string kCoinsAndBus =
    "\"CoinLocations\":[" + Vec(0, 0.5f, -4) + "," + Vec(0, 0.5f, 0) + "]," + "\"Obstacles\":[" +
    Obstacle("BUS", Vec(1.5f, 0, 4), "\"CoinLocations\":[" + Vec(0, 2.2f, 0) + "]") + "]";

// Loads a small table of tiles, with one segment each for the City, Park and Tutorial subthemes,
// and builds a course from it before each test. Tests that need another course destroy this one or
// overwrite the cell list first.
class CellStreamTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        Load(Tiles({Tile("Plain", "Run", kCoinsAndBus), Tile("Hill", "Hill_Down"),
                    Tile("Gate", "Park_Gate"), Tile("Park plain", "Run"),
                    Tile("Tutorial Slow Jumping", "Run")}),
             Segments({Segment("Plains", "City", {"Plain", "Plain"}),
                       Segment("Park", "Park", {"Park plain"}),
                       Segment("Tutorial", "Tutorial", {"Tutorial Slow Jumping", "Plain"})}));
        controller->CreateCells();
    }

    // The list also holds cells that are planned but not yet built, so its size alone does not
    // tell how many are built.
    size_t Built() const {
        size_t built = 0;
        for (const auto& cell : controller->cells) {
            built += cell->HasInitialized ? 1 : 0;
        }
        return built;
    }

    // The rider crosses the middle of the cell after the first, as a playing frame sees it.
    void Cross() {
        // 0.6 is past the middle of cell 1, so each call should drop one cell from the front.
        RiderAt(1, 0.6f);
        controller->CreateNewCellsIfNeeded(false);
    }

    // A playing frame's work on the cells and the coins.
    void Frame() {
        engine::Time::BeginFrame(1.0 / 60);
        coins->OnUpdate();
        for (const auto& cell : controller->cells) {
            cell->OnUpdate();
        }
    }
};

} // namespace

TEST_F(CellStreamTest, TheStartBuildsSixCellsWithObstaclesOnAll) {
    auto& cells = controller->cells;
    // More cells are listed than the six that are built.
    ASSERT_GT(cells.size(), 6u);
    EXPECT_EQ(cells[0]->CellType, enCellType::StartTile);
    EXPECT_EQ(cells[1]->TileDefinition, QLTile::StraightEmpty());
    EXPECT_EQ(Built(), 6u);
    // Starts at 1 because each cell is compared with the one before it. Obstacles are expected on
    // all of these, including cells beyond the six built.
    for (size_t i = 1; i < cells.size(); ++i) {
        EXPECT_NEAR(cells[i]->CellPosition.z - cells[i - 1]->CellPosition.z, 39.99f, 1e-3f);
        EXPECT_EQ(cells[i]->Previous(), cells[i - 1]);
        EXPECT_EQ(cells[i - 1]->GetNextCell(), cells[i]);
        EXPECT_TRUE(cells[i]->HasInitializedObstacles);
    }
    // Cell 0 is the start and cell 1 the empty straight, so cell 2 is the first with the "Plain"
    // tile and its bus.
    EXPECT_EQ(cells[2]->m_ObstacleList.size(), 1u);
    EXPECT_EQ(cells[2]->m_Coins.size(), 3u); // two on the road, one on the bus
}

TEST_F(CellStreamTest, OnlyPassingTheMiddleOfALaterCellMovesTheCourse) {
    const auto first = controller->cells.front();
    const size_t count = controller->cells.size();
    // Even the far end of the first cell changes nothing, since there is no cell behind the rider
    // to drop.
    RiderAt(0, 0.99f);
    controller->CreateNewCellsIfNeeded(false);
    EXPECT_EQ(controller->cells.front(), first);
    EXPECT_EQ(controller->cells.size(), count);

    // Exactly the middle does not count as passed; 0.51 below does.
    RiderAt(2, 0.5f);
    controller->CreateNewCellsIfNeeded(false);
    EXPECT_EQ(controller->cells.size(), count);

    // Held by its own pointer, because index 2 names another cell once the two in front are gone.
    const auto rider = controller->cells[2];
    RiderAt(2, 0.51f);
    controller->CreateNewCellsIfNeeded(false);
    EXPECT_EQ(controller->cells.front(), rider);
    EXPECT_TRUE(first->IsReleased());
    EXPECT_TRUE(GameData::TileSpawnList.size() <= 7u);
    // With cells 0 and 1 dropped, two more must have been built to bring the number back to six.
    EXPECT_EQ(Built(), 6u);
}

TEST_F(CellStreamTest, AHillPutsTheNextCellTenLower) {
    const auto hill =
        stCell::Make(engine::Vec3(0, 0, 100), enCellDir::North, enCellType::Hill_Down, nullptr);
    // The hill becomes the whole course and one "Plain" tile the whole queue, so the next cell's
    // place depends on the hill alone.
    controller->cells = {hill};
    GameData::TileSpawnList = {tiles->dict.at("Plain")};
    controller->CreateNextCell(hill, 1);
    ASSERT_EQ(controller->cells.size(), 2u);
    // One step on from z = 100 is 139.99, and the hill takes y from 0 to -10. The drop is also
    // kept in tileOffsetY.
    EXPECT_EQ(controller->cells[1]->CellPosition, engine::Vec3(0, -10, 139.99f));
    EXPECT_EQ(GameData::tileOffsetY, -10);
}

TEST_F(CellStreamTest, AParkGateSwitchesToTheParkAndReplansAtOnce) {
    controller->DestroyAllCells();
    GameData::CurrentSubTheme = enCellSubTheme::City;
    controller->cells.push_back(
        stCell::Make(engine::Vec3(0), enCellDir::North, enCellType::StartTile, nullptr));
    // "Plain" is queued behind the gate on purpose: it belongs to the city plan and must not turn
    // up once the gate has switched the subtheme.
    GameData::TileSpawnList = {tiles->dict.at("Gate"), tiles->dict.at("Plain")};
    controller->CreateNewCellsIfNeeded(true);
    EXPECT_EQ(GameData::CurrentSubTheme, enCellSubTheme::Park);
    ASSERT_GE(controller->cells.size(), 3u);
    EXPECT_EQ(controller->cells[1]->CellType, enCellType::Park_Gate);
    // Cell 0 is the start and cell 1 the gate itself, so the park's own tiles begin at 2.
    for (size_t i = 2; i < controller->cells.size(); ++i) {
        EXPECT_EQ(controller->cells[i]->TileDefinition->Name, "Park plain") << i;
    }
}

TEST_F(CellStreamTest, ARebuiltTutorialHasItsNamesBack) {
    controller->DestroyAllCells();
    GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    controller->CreateCells();
    ASSERT_EQ(controller->cells[1]->TileDefinition->Name, "Tutorial Slow Jumping");
    controller->cells[1]->TileDefinition->Name.clear(); // the rider answered the prompt
    controller->DestroyAllCells();
    controller->CreateCells();
    EXPECT_EQ(controller->cells[1]->TileDefinition->Name, "Tutorial Slow Jumping");

    controller->cells[1]->TileDefinition->Name.clear();
    GameData::PlayerCurrentCell = controller->cells[1];
    controller->CreateResurrectionCells();
    // Read from the tile table and not from a cell, since the definition itself must have its name
    // back for later cells.
    EXPECT_EQ(tiles->dict.at("Tutorial Slow Jumping")->Name, "Tutorial Slow Jumping");
    // The rider's current cell must move to the new course, or it would still point into the old
    // one.
    EXPECT_EQ(GameData::PlayerCurrentCell, controller->cells.front());
    EXPECT_EQ(controller->cells.front()->CellPosition, engine::Vec3(0));
}

TEST_F(CellStreamTest, AReusedCellDropsTheLinksToItsLastLife) {
    auto first = controller->cells[1];
    const auto second = controller->cells[2];
    ASSERT_EQ(second->Previous(), first);
    const int32_t firstId = first->id;
    // The raw address is kept only to recognise the cell when it is handed out again; a shared
    // pointer would keep the cell in use.
    const stCell* firstCell = first.get();
    controller->DestroyAllCells();
    // Drops the test's own hold on the cell, so that it can be reused. `second` stays held,
    // because its old link is what the test looks at.
    first.reset();
    std::vector<std::shared_ptr<stCell>> made;
    // Each cell made stays in the list, so none can be handed out twice while looking for the old
    // address. The limit of 100 ends the search if it never comes back.
    while (made.empty() || made.back().get() != firstCell) {
        made.push_back(
            stCell::Make(engine::Vec3(0, 0, 999), enCellDir::North, enCellType::Run, nullptr));
        ASSERT_LT(made.size(), 100u);
    }
    // The address is the same but the id is new, so `second` must find no neighbour there and not
    // the cell's next life.
    EXPECT_NE(made.back()->id, firstId);
    EXPECT_EQ(second->Previous(), nullptr);
    EXPECT_EQ(second->NeighbourS.lock(), nullptr);
}

TEST_F(CellStreamTest, ALongRunStaysBoundedAndAllocatesNothing) {
    controller->DestroyAllCells();
    BMXEnvironmentManager::Instance().Initialise();
    BMXEnvironmentManager::Instance().UnloadEnvironment(enCellTheme::NewYork);
    controller->CreateCells();
    // The first 200 crossings let the coins, bus copies and lists grow to their working size; the
    // counts taken afterwards must then hold for the rest of the run.
    for (int i = 0; i < 200; ++i) {
        Cross();
        Frame();
    }
    const size_t coinsMade = coins->coins.size() + coins->inactiveCoins.size();
    const size_t busCopies = pool->PoolSize(*bus);
    const long before = test_support::Allocations();
    // Each crossing moves the front on by 39.99, so a course starting at 0 needs about 1,250
    // crossings in all to reach 50,000.
    while (controller->cells.front()->CellPosition.z < 50000) {
        Cross();
        Frame();
    }
    // Checked only where the program can count allocations; the size limits below hold in either
    // case.
    if (test_support::CountsAllocations()) {
        EXPECT_EQ(test_support::Allocations() - before, 0);
    }
    EXPECT_LE(controller->cells.size(), 14u);
    EXPECT_EQ(coins->coins.size() + coins->inactiveCoins.size(), coinsMade);
    EXPECT_EQ(pool->PoolSize(*bus), busCopies);
    const auto& ahead = controller->cells.back();
    // The tolerance is wider than the 1e-3 used near the start, because floats around 50,000 are
    // about 0.004 apart.
    EXPECT_NEAR(ahead->CellPosition.z -
                    controller->cells[controller->cells.size() - 2]->CellPosition.z,
                39.99f, 0.01f);
}
