// The environment sets: 45 records loaded by theme as a whole, the park's wandering straights and
// the sub-theme's choice of a cell's model.
#include "core/GameData.h"
#include "engine/scene/SceneObject.h"
#include "run/BMXEnvironmentHelper.h"
#include "run/BMXEnvironmentManager.h"
#include "run/BMXEnvironmentSet.h"
#include "run/enCellSubTheme.h"
#include "run/stCell.h"

#include <gtest/gtest.h>

namespace {

using Park = BMXEnvironmentSet::Park;
using Section = Park::ParkSection;

class EnvironmentTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so every test here shares one manager, and a theme that one
    // test loads is still loaded in the next.
    static void SetUpTestSuite() {
        BMXEnvironmentManager::Instance().Initialise();
        // The second call must change nothing: the first test counts 45 records after both calls,
        // which rules out a second set being appended.
        BMXEnvironmentManager::Instance().Initialise();
    }
    // The theme is global and the last test leaves it at another value, so it is set back before
    // each test. The sub-theme and the park's sections are not reset here; a test that depends on
    // them sets them itself.
    void SetUp() override { GameData::CurrentTheme = enCellTheme::NewYork; }
};

} // namespace

TEST_F(EnvironmentTest, TheSetsAreBuiltOnceAndLoadedByTheme) {
    BMXEnvironmentManager& manager = BMXEnvironmentManager::Instance();
    EXPECT_EQ(manager.AssetData.size(), 45u);
    manager.LoadEnvironment(enCellTheme::NewYork);
    EXPECT_TRUE(BMXEnvironmentSet::New_York::Straight1->IsLoaded());
    // Unloading this one record directly leaves the manager believing the theme is loaded. If the
    // next load went through the records again, Straight1 would come back and the check would
    // fail.
    BMXEnvironmentSet::New_York::Straight1->Unload();
    manager.LoadEnvironment(enCellTheme::NewYork); // already loaded: nothing happens
    EXPECT_FALSE(BMXEnvironmentSet::New_York::Straight1->IsLoaded());
    // Unloading the whole theme is what lets the next load through, and that load also brings back
    // the record unloaded singly above.
    manager.UnloadEnvironment(enCellTheme::NewYork);
    manager.LoadEnvironment(enCellTheme::NewYork);
    EXPECT_TRUE(BMXEnvironmentSet::New_York::Straight1->IsLoaded());
}

TEST_F(EnvironmentTest, ALakeOpensAndClosesWithItsTransitionTiles) {
    Park::previousParkSection = Section::Grass;
    Park::currentParkSection = Section::Lake; // announced by the last call
    EXPECT_EQ(Park::GetStraight(true), Park::LakeStart);
    // The sections are set anew each round because GetStraight writes them, as the last case
    // shows. Twenty rounds make a tile chosen by chance unlikely to slip through.
    for (int i = 0; i < 20; ++i) {
        Park::previousParkSection = Park::currentParkSection = Section::Lake;
        EXPECT_EQ(Park::GetStraight(false), Park::LakeEnd);
    }
    // Passing false calls off a lake that is announced but not yet entered: the rider gets plain
    // grass and the current section goes back to Grass, so no LakeEnd can follow without its
    // LakeStart.
    Park::previousParkSection = Section::Grass;
    Park::currentParkSection = Section::Lake;
    EXPECT_EQ(Park::GetStraight(false), Park::Grass1);
    EXPECT_EQ(Park::currentParkSection, Section::Grass);
}

TEST_F(EnvironmentTest, TheTutorialRidesCityStraightsAndParkHills) {
    BMXEnvironmentManager::Instance().LoadEnvironment(enCellTheme::NewYork);
    const stCell cell(engine::Vec3(0), enCellDir::North, enCellType::Run, nullptr);
    GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    const engine::SceneObject* straight = BMXEnvironmentHelper::GetRandomStraightTile(cell, true);
    const engine::SceneObject* hill = BMXEnvironmentHelper::GetRandomHillTile(cell);
    ASSERT_TRUE(straight && hill);
    EXPECT_EQ(straight->Name(), "Tile_Grass_Hills");
    EXPECT_NE(hill->Name().find("Beach"), std::string::npos);
    // The sub-theme is still Tutorial, yet theme value 1 yields no hill tile. Null is a regular
    // answer here, so callers have to check for it.
    GameData::CurrentTheme = static_cast<enCellTheme>(1);
    EXPECT_EQ(BMXEnvironmentHelper::GetRandomHillTile(cell), nullptr);
}
