// The pause screen: its clock, the paid mission skips, the tutorial's pause and going home.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuPause.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "player/GamePlayer.h"
#include "progression/Mission.h"
#include "tests/menus/MenusFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace menus_test;

TEST(Pause, TheClockCountsDownToLocalMidnight) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    const std::vector<std::pair<seconds, std::string>> cases{
        {hours(21) + minutes(59) + seconds(58), "02:00:02"},
        {seconds(0), "24:00:00"},
        {hours(23) + minutes(59) + seconds(59), "00:00:01"},
        {hours(16) + minutes(54) + seconds(51), "07:05:09"},
    };
    for (const auto& [since, shown] : cases) {
        EXPECT_EQ(MenuPause::TimeUntilMidnight(since), shown);
    }
}

TEST(Pause, TheTutorialRunOffersOnlyResume) {
    Game game({.tutorialDone = false});
    game.StartRun();
    game.Manager().DisplayPauseMenu();
    game.Seconds(0.6);
    EXPECT_TRUE(game.Pressable("ResumeButton"));
    for (const char* control : {"HomeButton", "ShopButton", "SettingsButton"}) {
        EXPECT_FALSE(game.Pressable(control)) << control;
    }
}

// A mission of three stars costs 7500 coins to skip; one coin short takes nothing.
TEST(Pause, ASkipNeedsTheWholePrice) {
    Game game({.coins = 7499});
    game.StartRun();
    Mission& mission = Mission::OneStarMissions[static_cast<size_t>(Mission::CurrentMissionB)];
    mission.SetTimesCompleted(2);
    ASSERT_EQ(mission.Stars(), 3);
    game.Pause();
    ASSERT_TRUE(game.Press("MissionTabs[1].SkipMissionButton"));
    game.Frames(1);
    EXPECT_TRUE(game.Shows("Are you sure you want to skip this mission for 7500 Coins?"));
    ASSERT_TRUE(game.Press("ButtonYes"));
    EXPECT_EQ(PlayerData::Coins(), 7499);
    EXPECT_FALSE(mission.IsComplete());
}

class PauseSkip : public ::testing::TestWithParam<bool> {};

// A skip completes the mission, but does not by itself bring the missions screen at the run's end.
TEST_P(PauseSkip, ASkippedMissionLeavesTheRunsCompletionFlagAsItWas) {
    const bool before = GetParam();
    Game game({.coins = 10000});
    game.StartRun();
    Mission::CompletedAMission = before;
    Mission& mission = Mission::OneStarMissions[static_cast<size_t>(Mission::CurrentMissionB)];
    const int32_t price = mission.Stars() * MenuPause::SkipPricePerStar;
    game.PauseScreen().SkipMissionAfterPopup(mission, 1);
    EXPECT_TRUE(mission.IsComplete() ||
                &mission !=
                    &Mission::OneStarMissions[static_cast<size_t>(Mission::CurrentMissionB)])
        << "completed, or already replaced in its slot";
    EXPECT_EQ(Mission::CompletedAMission, before);
    EXPECT_EQ(PlayerData::Coins(), 10000 - price);
    EXPECT_EQ(GameData::CoinsToSpend(), 10000 - price);
}

INSTANTIATE_TEST_SUITE_P(CompletedBefore, PauseSkip, ::testing::Bool());

// Home asks first; yes ends the run as a forced death, with neither prompt nor results.
TEST(Pause, GoingHomeEndsTheRunAndShowsTheMainMenu) {
    Game game;
    game.StartRun();
    game.Seconds(1);
    game.Pause();
    ASSERT_TRUE(game.Press("HomeButton"));
    game.Frames(1);
    ASSERT_TRUE(game.Press("ButtonNo"));
    EXPECT_EQ(game.Top(), "MenuPause");
    ASSERT_TRUE(game.Press("HomeButton"));
    game.Frames(1);
    ASSERT_TRUE(game.Press("ButtonYes"));
    game.Seconds(0.7);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_NE(game.Top(), "MenuPause");
    EXPECT_NE(game.Top(), "MenuPlay");
    EXPECT_NE(game.Top(), "MenuResurrection");
    for (const std::string& name : game.Manager().StackNames()) {
        EXPECT_NE(name, "MenuPlay") << "the display left the stack";
    }
}

// Home pressed while another button's hide is under way: that button's screen comes in front,
// and a yes there must neither strand the paused run without its pause screen nor pop the
// display and the hub (which would quit the game).
class PauseHomeTooLate : public ::testing::TestWithParam<const char*> {};

TEST_P(PauseHomeTooLate, LeavesThePausedRunWithItsPauseScreen) {
    Game game;
    game.StartRun();
    game.Seconds(1);
    game.Pause();
    ASSERT_TRUE(game.Press(GetParam()));
    game.Press("HomeButton");
    game.Seconds(2);
    if (game.Pressable("ButtonYes")) {
        ASSERT_TRUE(game.Press("ButtonYes"));
        game.Seconds(2);
    }
    const std::vector<std::string> stack = game.Manager().StackNames();
    ASSERT_GE(stack.size(), 2u) << "the hub and the display stay";
    EXPECT_EQ(stack[1], "MenuPlay");
    if (GameData::GameState == GameState::Pause) {
        EXPECT_TRUE(std::ranges::find(stack, "MenuPause") != stack.end())
            << "paused with no pause screen: " << game.Top();
    }
}

INSTANTIATE_TEST_SUITE_P(ButtonsThatHideThePause, PauseHomeTooLate,
                         ::testing::Values("ShopButton", "SettingsButton", "ResumeButton"));

TEST(Pause, TheDailyWordLaysTheCollectedLettersOverItsStart) {
    Game game;
    game.StartRun();
    game.Pause();
    const MenuPause& pause = game.PauseScreen();
    EXPECT_EQ(pause.WOD->transform().LocalPosition(),
              pause.WODOutline->transform().LocalPosition());
    EXPECT_LT(pause.WODOutline->transform().LocalPosition().x, 0);
    EXPECT_EQ(pause.PrizeText->Text(), "WIN 200");
}
