// The driver plays the real program's first scene through the real input path.
#include "tools/drive/Driver.h"

#include "app/DriveProbe.h"
#include "tools/drive/StateReport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

using namespace curbstorm;

namespace {

// Boots the program for each fixture test and steers it with the same text commands a user of the
// driver would type. Run() parses a line, hands it to the driver and returns the output or the
// error; State() reads the "state" output as JSON, and the tests compare its fields before and
// after their input. The tests after the fixture check the parser alone, or boot a driver of their
// own with other options.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        DriveOptions options;
        options.scene = "Test";
        driver_ = Driver::Boot(options, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null driver_.
        ASSERT_TRUE(driver_) << error;
    }

    // The command's `state` output, or its error.
    std::string Run(const std::string& line, bool expectSuccess = true) {
        std::string error;
        const auto command = ParseDriveCommand(line, error);
        EXPECT_TRUE(command) << error;
        std::string output;
        // EXPECT_TRUE above does not return, so the command is tested again before it is
        // dereferenced. Even a line expected to fail must parse; only running it may fail.
        const bool ok = command && driver_->Run(*command, output, error);
        EXPECT_EQ(ok, expectSuccess) << line << ": " << error;
        return ok ? output : error;
    }

    nlohmann::json State() { return nlohmann::json::parse(Run("state")); }

    std::unique_ptr<Driver> driver_;
};

} // namespace

TEST_F(DriverTest, PressingTheButtonClicksItOnce) {
    ASSERT_EQ(State()["texts"][0], "0");
    Run("press JumpButton");
    // The extra second gives a repeated click time to show: the counter must read 1, not 2.
    Run("wait 1");
    const nlohmann::json state = State();
    EXPECT_EQ(state["texts"][0], "1");
    EXPECT_EQ(state["scene"], "Test");
    EXPECT_EQ(state["errors"], 0);
}

TEST_F(DriverTest, GesturesFromKeysOrTheScreenNeverPressTheButton) {
    for (const char* line : {"tap", "doubletap", "swipe up", "key Space", "key Shift+P"}) {
        Run(line);
    }
    EXPECT_EQ(State()["texts"][0], "0");
}

TEST_F(DriverTest, FailuresSayWhy) {
    EXPECT_NE(Run("press NoSuchButton", false).find("no such control"), std::string::npos);
    // The 0.5 is the time limit in seconds, and the message has to repeat it.
    EXPECT_NE(Run("until NoSuchScreen 0.5", false).find("after 0.5 s"), std::string::npos);
    EXPECT_NE(Run("key Hyper+Q", false).find("no such key"), std::string::npos);
}

TEST_F(DriverTest, TimeFollowsTheFixedFramesAndShotsAreSaved) {
    const double start = State()["time"].get<double>();
    Run("wait 2.5");
    // So tight a bound holds only because frames advance the game's time by a fixed step, not by
    // the wall clock.
    EXPECT_NEAR(State()["time"].get<double>() - start, 2.5, 1e-6);
    const auto file = std::filesystem::path(::testing::TempDir()) / "drive-shot.png";
    Run("shot " + file.string());
    // The size check tells a real picture from a file that was merely created.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

TEST(DriveCommands, ShapesAreCheckedBeforeAnythingRuns) {
    struct Case {
        const char* line;
        bool valid;
    };
    for (const Case& c :
         {Case{"wait 1.5", true}, Case{"wait -1", false}, Case{"wait soon", false},
          Case{"until MenuMain2", true}, Case{"until MenuMain2 0", false}, Case{"swipe left", true},
          Case{"swipe sideways", false}, Case{"tilt -0.6", true}, Case{"autopilot maybe", false},
          Case{"state now", false}, Case{"dance", false}}) {
        std::string error;
        EXPECT_EQ(ParseDriveCommand(c.line, error).has_value(), c.valid) << c.line;
        // The error is filled exactly when the line is refused.
        EXPECT_EQ(error.empty(), c.valid) << c.line;
    }
    std::string error;
    // A third outcome: no command and no error. Callers have to look at the error text to tell a
    // line to skip from a wrong one.
    EXPECT_FALSE(ParseDriveCommand("# a comment", error));
    EXPECT_TRUE(error.empty());
}

TEST(DriverResources, TheGameFindsItsAssetsFromAnyWorkingDirectory) {
    // A fresh process: earlier tests may have left threads that a plain fork would copy stuck.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in the child process of the death test, so neither the new working directory nor the
    // exit reaches the other tests. The exit code tells the failures apart: 2 for chdir, 3 for
    // booting, 1 for errors logged while running.
    const auto run = [] {
        // Comes before Boot, so that assets cannot be found by way of the directory the tests were
        // started in.
        if (chdir("/") != 0) {
            std::exit(2);
        }
        std::string error;
        auto driver = Driver::Boot(DriveOptions{}, error);
        if (!driver) {
            std::exit(3);
        }
        driver->RunSeconds(0.5);
        const auto state = nlohmann::json::parse(StateReport());
        // A model or picture not found is logged as an error.
        std::exit(state["errors"] == 0 ? 0 : 1);
    };
    EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

TEST(DriverRun, TheAutopilotRidesTheShippedCourseByGestures) {
    std::string error;
    DriveOptions options;
    options.skipTutorial = true;
    options.scene = "main";
    auto driver = Driver::Boot(options, error);
    ASSERT_TRUE(driver) << error;
    driver->RunSeconds(1);
    ASSERT_TRUE(DriveProbe::StartRun());
    std::string output;
    ASSERT_TRUE(driver->Run(*ParseDriveCommand("autopilot on", error), output, error));
    driver->RunSeconds(20);
    const auto state = nlohmann::json::parse(StateReport());
    EXPECT_EQ(state["gameState"], "Playing");
    EXPECT_EQ(state["rider"]["state"], "Running");
    // More than 300 in 20 seconds, an average of 15 units a second from zero, shows that the rider
    // kept moving and did not merely stay alive.
    EXPECT_GT(state["rider"]["z"].get<double>(), 300.0);
    EXPECT_EQ(state["errors"], 0);
    const auto file = std::filesystem::path(::testing::TempDir()) / "drive-run.png";
    ASSERT_TRUE(driver->Run(*ParseDriveCommand("shot " + file.string(), error), output, error));
}
