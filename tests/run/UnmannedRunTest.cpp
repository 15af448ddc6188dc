// An unmanned run in the real game scene, through the real rider: the course streams on ahead of
// it for as long as it rides.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "player/GamePlayer.h"
#include "run/QLTile.h"
#include "run/csTottergo.h"
#include "run/stCell.h"
#include "tools/drive/Driver.h"

#include <array>
#include <gtest/gtest.h>
#include <string_view>
#include <utility>

using namespace curbstorm;

namespace {

// Boots the whole game through the driver, without the fixture's box templates, and lets play time
// pass with RunSeconds or RunFrames. What the rider does is read from GameData's statics, and the
// course from the controller's cells.
class UnmannedRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        DriveOptions options;
        options.scene = "main";
        driver = Driver::Boot(options, error);
        // When an assertion fails in SetUp, gtest skips the test body, so the tests can use driver
        // and controller without checking them again.
        ASSERT_TRUE(driver) << error;
        driver->RunFrames(2);
        controller = csTottergo::Instance.Get();
        ASSERT_NE(controller, nullptr);
    }

    // Past the tutorial, and the rider goes through whatever stands in its way.
    void StartPastTheTutorial() {
        // Both flags are set before RunAgain so that the new run has them from its start.
        PlayerData::SetCompletedTutorial(true);
        GameData::IsInvincible = true;
        controller->RunAgain();
    }

    // The gesture that the rider's tile asks for once its prompt is on, or none.
    static const char* AskedGesture() {
        const auto& cell = GameData::PlayerCurrentCell;
        const std::string name = cell && cell->TileDefinition ? cell->TileDefinition->Name : "";
        // Before this point in the tile no gesture is offered, even when the tile's name asks for
        // one.
        if (GameData::PlayerTimer < kPrompt) {
            return nullptr;
        }
        for (const auto& [ending, gesture] : kGestures) {
            // Only the end of the name counts: "Tutorial Slow Swipe Left" ends in "Swipe Left" and
            // gives "swipe left". "Jumping 2" needs its own entry because it does not end in
            // "Jumping".
            if (name.ends_with(ending)) {
                return gesture;
            }
        }
        return nullptr;
    }

    // Answers every prompt until `done` holds, for at most a minute of play.
    template <class Done> void RideTutorial(Done done) {
        std::string error;
        std::string output;
        // 120 steps of half a second make up the minute. Running out of time is not reported here,
        // so callers check their condition again afterwards.
        for (int step = 0; step < 120 && !done(); ++step) {
            driver->RunSeconds(0.5);
            if (const char* gesture = AskedGesture()) {
                // A failed assertion leaves only this helper, not the calling test. The parsed
                // command is dereferenced at once, so every gesture in the table must be one that
                // the driver can parse.
                ASSERT_TRUE(driver->Run(*ParseDriveCommand(gesture, error), output, error))
                    << error;
            }
        }
    }

    static constexpr float kPrompt = 0.395f;
    static constexpr std::array<std::pair<std::string_view, const char*>, 6> kGestures{{
        {"Jumping", "swipe up"},
        {"Jumping 2", "swipe up"},
        {"Sliding", "swipe down"},
        {"Swipe Right", "swipe right"},
        {"Swipe Left", "swipe left"},
        {"DoubleTap", "doubletap"},
    }};

    std::unique_ptr<Driver> driver;
    csTottergo* controller = nullptr;
};

} // namespace

TEST_F(UnmannedRunTest, TheStartOfTheCourseStandsBehindTheMenus) {
    ASSERT_GT(controller->cells.size(), 6u);
    EXPECT_EQ(controller->cells.front()->CellType, enCellType::StartTile);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    const auto& second = controller->cells[1];
    EXPECT_TRUE(second->HasInitialized && second->HasInitializedObstacles);
}

TEST_F(UnmannedRunTest, ATutorialRunWaitsAtItsFirstPrompt) {
    controller->StartNewGame();
    // No gesture is given in these 20 s, so the rider must still be on the tile whose prompt was
    // never answered.
    driver->RunSeconds(20);
    ASSERT_TRUE(GameData::PlayerCurrentCell);
    ASSERT_TRUE(GameData::PlayerCurrentCell->TileDefinition);
    EXPECT_EQ(GameData::PlayerCurrentCell->TileDefinition->Name, "Tutorial Slow Swipe Left");
}

TEST_F(UnmannedRunTest, ATutorialStartedAgainTakesItsGesturesAgain) {
    controller->StartNewGame();
    const auto answered = [] { return GameData::PlayerPosition.z > 170; }; // past the right swipe
    RideTutorial(answered);
    ASSERT_TRUE(answered());
    // Restarts partway through, so the second ride has to meet the prompts again from the
    // beginning in order to complete the tutorial.
    controller->RunAgain();
    RideTutorial([] { return PlayerData::CompletedTutorial(); });
    EXPECT_TRUE(PlayerData::CompletedTutorial());
    EXPECT_NE(GamePlayer::GamePlayerPlayerState(), PlayerState::Dead);
}

TEST_F(UnmannedRunTest, ALongRunKeepsItsCourseToFiftyThousand) {
    StartPastTheTutorial();
    // Taken after the start, so that only errors logged during the ride count.
    const uint64_t errors = engine::Log::ErrorCount();
    driver->RunSeconds(60);
    ASSERT_TRUE(GameData::PlayerCurrentCell);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_GT(GameData::PlayerCurrentCell->CellPosition.z, 1000);
    // Summed over the whole course because a single cell may well be bare.
    size_t obstacles = 0;
    size_t coins = 0;
    for (const auto& cell : controller->cells) {
        obstacles += cell->m_ObstacleList.size();
        coins += cell->m_Coins.size();
    }
    EXPECT_GT(obstacles + coins, 0u);
    driver->RunSeconds(1600);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    // After 1660 s of riding in all, this asks for an average of a little over 30 units a second.
    EXPECT_GT(GameData::PlayerCurrentCell->CellPosition.z, 50000);
    // A bounded list after such a distance shows that cells behind the rider are removed as new
    // ones come.
    EXPECT_LE(controller->cells.size(), 14u);
    EXPECT_EQ(engine::Log::ErrorCount(), errors);
}
