// The way on after a crash, through the real screens that follow one, to the next run.
#include "tools/drive/WayOn.h"

#include "app/DriveProbe.h"
#include "core/GameData.h"
#include "progression/Mission.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>
#include <string>

using namespace curbstorm;

namespace {

// Plays one run into a crash and then lets WayOn::Press work through the screens that follow until
// the rider is running again. Each wait is a loop that advances the game in short steps, tests a
// condition and gives up after a limit in game seconds. The helpers read the state through
// DriveProbe and GameData, while input goes in as command lines or through WayOn.
constexpr double kSettleSeconds = 3;
constexpr double kSecondsToCrash = 60;
// Longer than the bench waits before it starts the next run itself.
constexpr double kSecondsToGoOn = 40;
// A quarter is exact in binary, so the loop counters add up without drift: 60 seconds are 240
// steps. It is also the time between two presses, so a screen on top for less could be missed.
constexpr double kPressEvery = 0.25;

bool RunLine(Driver& driver, const std::string& line) {
    std::string error;
    std::string output;
    const auto command = ParseDriveCommand(line, error);
    return command && driver.Run(*command, output, error);
}

// The last entry of the list is the screen on top; the list can be empty, which is tested before
// back().
bool OnTop(const char* screen) {
    const GameSnapshot game = DriveProbe::Take();
    return !game.screens.empty() && game.screens.back() == screen;
}

// Needs a living rider as well as the Playing state, so that the loop after the crash cannot take
// the ended run for the next one.
bool Riding() {
    return GameData::GameState == GameState::Playing && !DriveProbe::RiderDead();
}

} // namespace

TEST(WayOn, TakesARunThatEarnedACardAndAMissionPastEveryScreenToTheNextRun) {
    DriveOptions options;
    options.scene = "main";
    options.skipTutorial = true;
    std::string error;
    auto driver = Driver::Boot(options, error);
    ASSERT_TRUE(driver) << error;
    driver->RunSeconds(kSettleSeconds);
    ASSERT_TRUE(RunLine(*driver, "until TapToPlay"));
    ASSERT_TRUE(RunLine(*driver, "press TapToPlay"));
    for (double t = 0; t < kSettleSeconds && !Riding(); t += kPressEvery) {
        driver->RunSeconds(kPressEvery);
    }
    ASSERT_TRUE(Riding());
    // Unsteered, the rider soon meets an obstacle.
    GameData::GotMysteryBoxThisRun = true;
    // Both flags are set once Riding() holds, so whatever the start of a run does to them is
    // already past. They stand in for a card and a mission really earned.
    Mission::CompletedAMission = true;
    for (double t = 0; t < kSecondsToCrash && !DriveProbe::RiderDead(); t += kPressEvery) {
        driver->RunSeconds(kPressEvery);
    }
    ASSERT_TRUE(DriveProbe::RiderDead()) << "no crash in " << kSecondsToCrash << " s";

    bool sawCard = false;
    bool sawTally = false;
    for (double t = 0; t < kSecondsToGoOn && !Riding(); t += kPressEvery) {
        // Looked at before the press, which may close the screen. Once true, each flag stays true,
        // so the screens may come in either order.
        sawCard = sawCard || OnTop("MenuMysteryCard");
        sawTally = sawTally || OnTop("MenuMissionsComplete");
        WayOn::Press(*driver);
        driver->RunSeconds(kPressEvery);
    }
    EXPECT_TRUE(sawCard);
    EXPECT_TRUE(sawTally);
    EXPECT_TRUE(Riding()) << "held on " << DriveProbe::Take().screens.back();
}
