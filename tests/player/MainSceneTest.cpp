// The rider in the game scene itself, on the shipped course and models, driven as the development
// driver drives the program: a run started as the play button starts one, then gestures.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "engine/scene/Log.h"
#include "player/GamePlayer.h"
#include "player/PlayerMovement.h"
#include "run/TRObstacle.h"
#include "run/csTottergo.h"
#include "run/stCell.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

using namespace curbstorm;

namespace {

// The test parameter is the frame rate, which goes to the driver and also turns seconds into
// frames in the helpers.
class MainScene : public ::testing::TestWithParam<int> {
protected:
    // A fatal failure here keeps the test body from running, so the tests may use `driver`, the
    // run controller and the rider without checking them again.
    void SetUp() override {
        DriveOptions options;
        options.fps = GetParam();
        options.scene = "main";
        std::string error;
        driver = Driver::Boot(options, error);
        ASSERT_TRUE(driver) << error;
        // The scene gets two frames before its controller and rider are looked up.
        driver->RunFrames(2);
        ASSERT_TRUE(csTottergo::Instance && GamePlayer::gamePlayer) << "the scene has its rider";
        // A player past the tutorial; the play button's start of a run.
        PlayerData::SetCompletedTutorial(true);
        // The old run is ended before the new one starts, and the tutorial flag is already set by
        // then. The 1.2 seconds that follow bring the rider to the Running state the first test
        // expects.
        csTottergo::Instance->EndGame();
        csTottergo::Instance->StartNewGame();
        driver->RunSeconds(1.2);
    }
    // Parses one driver command and runs it; if either fails, the line and the reason are printed.
    // The assertion leaves this helper and not the calling test, which goes on with the failure
    // recorded.
    void Run(const std::string& line) {
        std::string error;
        std::string output;
        const auto command = ParseDriveCommand(line, error);
        ASSERT_TRUE(command && driver->Run(*command, output, error)) << line << ": " << error;
    }
    GamePlayer& Rider() const { return *GamePlayer::gamePlayer; }
    engine::Vec3 At() const { return Rider().playerTransform->Position(); }
    // The condition is checked before each frame and once more after the last, so one second at 60
    // frames gives up to 61 checks. A condition that is already true costs no frame.
    bool Until(const std::function<bool()>& done, double seconds) {
        for (long i = 0; i < static_cast<long>(seconds * GetParam()); ++i) {
            if (done()) {
                return true;
            }
            driver->RunFrames(1);
        }
        return done();
    }

    // The first cells of the course, emptied, to place the shipped obstacles in.
    void ClearCourse() {
        // A copy of the list, not a reference: cell numbers keep their meaning and the cells stay
        // alive here even when the controller's own list moves on.
        course = csTottergo::Instance->cells;
        for (const std::shared_ptr<stCell>& cell : course) {
            cell->RemoveObstacles();
        }
    }
    // Puts one obstacle at an offset from the cell's position. It needs ClearCourse first, because
    // `course` is empty until then and `at` would throw.
    void Place(TRObstacleType kind, size_t cell, float z, float x = 0) {
        auto definition = std::make_shared<TRObstacleDefinition>();
        definition->Type = kind;
        definition->PositionNodes = {engine::Vec3(x, 0, z)};
        const std::shared_ptr<stCell>& owner = course.at(cell);
        PoolingManager::Handle model = csTottergo::Instance->CreateMeshForObstacleType(kind);
        // Checked before the obstacle is made, so that a missing model is reported by its kind.
        ASSERT_TRUE(model) << "no model for obstacle kind " << static_cast<int>(kind);
        owner->m_ObstacleList.push_back(TRObstacle::Make(model, definition, owner));
    }
    // Turns an offset within a cell into a position on the track, the same measure that At().z
    // gives.
    float Along(size_t cell, float z) const { return course.at(cell)->CellPosition.z + z; }
    // Death ends the wait at once and makes the result false, so a crash is reported without
    // running out the ten seconds.
    bool Reach(float z) {
        return Until([&] { return At().z >= z || Rider().currentPlayerState == PlayerState::Dead; },
                     10) &&
               Rider().currentPlayerState != PlayerState::Dead;
    }

    std::unique_ptr<Driver> driver;
    std::vector<std::shared_ptr<stCell>> course;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Fps, MainScene, ::testing::Values(60, 30));

TEST_P(MainScene, ARunRidesTheShippedCourseByGesturesUntilACrashAndARevive) {
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    EXPECT_EQ(Rider().currentPlayerState, PlayerState::Running);
    ASSERT_TRUE(Rider().playerObject);
    const float start = At().z;

    Run("swipe up");
    float peak = 0;
    // The condition always answers false, which makes Until a sampler: it runs for the full second
    // and notes the height at every check.
    ASSERT_FALSE(Until(
        [&] {
            peak = std::max(peak, At().y);
            return false;
        },
        1));
    EXPECT_NEAR(peak, 1.04f, 0.03f) << "the start tile is flat road";
    EXPECT_GT(At().z, start + 10);

    Run("swipe left");
    driver->RunSeconds(0.4);
    EXPECT_FLOAT_EQ(Rider().playerMovement->m_TargetTilt, -1.5f);

    // Nobody steers: the course's traffic ends the run before long.
    ASSERT_TRUE(Until([&] { return Rider().currentPlayerState == PlayerState::Dead; }, 90));
    ASSERT_TRUE(Until([&] { return Rider().isInResurrectionMenu; }, 2));
    // Read after the crash and before the revival, so that growth beyond it can come from the
    // revived ride alone.
    const int32_t distance = GameData::DistanceThisRun;
    Rider().OnMenuResurrect();
    ASSERT_TRUE(Until([&] { return Rider().currentPlayerState == PlayerState::Running; }, 1));
    driver->RunSeconds(2);
    EXPECT_GT(GameData::DistanceThisRun, distance) << "the revived rider rides the fresh cells";
    EXPECT_EQ(engine::Log::ErrorCount(), 0u);
}

TEST_P(MainScene, TheShippedObstaclesPlayAsTheWorldMeasures) {
    ClearCourse();
    // The layout below goes up to cell 5, so six cells are needed.
    ASSERT_GE(course.size(), 6u);
    Place(TRObstacleType::SPRING_PLATFORM, 1, -5);
    Place(TRObstacleType::RAMP, 2, -15);
    Place(TRObstacleType::BUS, 2, -3);
    Place(TRObstacleType::BUS, 2, 3.4f);
    Place(TRObstacleType::GRIND_SECTION, 3, 4);
    Place(TRObstacleType::FENCE_DUCK, 4, -10);
    Place(TRObstacleType::FENCE_JUMP, 4, 8);
    Place(TRObstacleType::PIPE, 5, 0);

    float peak = 0;
    // The rider starts on the road, so low height alone would end the wait at once. Having been
    // above 1 first makes it the landing after the throw.
    ASSERT_TRUE(Until(
        [&] {
            peak = std::max(peak, At().y);
            return peak > 1 && At().y < 0.01f;
        },
        4));
    // Thrown from the road when the probe meets the spring, from its top when the rider steps on.
    EXPECT_GT(peak, 4.08f - 0.1f) << "the spring";
    EXPECT_LT(peak, 0.25f + 4.08f + 0.1f) << "the spring";

    float roof = 0;
    ASSERT_TRUE(Until(
        [&] {
            // Adds up the time spent within 0.02 of the roof height of 1.7. More than 0.2 seconds
            // means over 12 frames at 60 or over 6 at 30, which merely crossing that height in
            // flight would not give.
            if (std::fabs(At().y - 1.7f) < 0.02f) {
                roof += 1.0f / static_cast<float>(GetParam());
            }
            return At().z > Along(2, 19);
        },
        4));
    EXPECT_GT(roof, 0.2f) << "the ramp throws the rider onto the bus roof";

    // The sum is -7, so the swipe comes 11 units before the grind section's own position at 4 and
    // the rider is in the air when the rail begins.
    ASSERT_TRUE(Reach(Along(3, 4 - 8 - 3)));
    Run("swipe up");
    EXPECT_TRUE(Until([&] { return Rider().currentPlayerState == PlayerState::Grinding; }, 1))
        << "onto the rail";

    // Both fences get their swipe five units ahead, at -15 for the one at -10 and at 3 for the one
    // at 8.
    ASSERT_TRUE(Reach(Along(4, -10 - 5)));
    Run("swipe down");
    ASSERT_TRUE(Reach(Along(4, 8 - 5)));
    Run("swipe up");
    // Arriving here alive is the proof that both fences were cleared, since Reach fails on a
    // death. The slide then starts nine units ahead of the pipe's position.
    ASSERT_TRUE(Reach(Along(5, -3 - 6))) << "under the duck fence and over the low one";
    Run("swipe down");
    EXPECT_TRUE(Until([&] { return Rider().inPipe; }, 1)) << "into the pipe";
    EXPECT_TRUE(Reach(Along(5, 5)));
    EXPECT_EQ(engine::Log::ErrorCount(), 0u);
}
