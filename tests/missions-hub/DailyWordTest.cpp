// The daily word over a week of launches, one a day: the tab shows a tick for every word of the
// streak, the day's prize and the word or the day-complete panel; a missed day starts the streak
// again. Letters reach the task through the rider's pickup.
#include "core/PlayerData.h"
#include "progression/DailyTaskManager.h"
#include "screens/MenuDailyTask.h"
#include "screens/MenuMissions.h"
#include "tests/support/GameLaunch.h"

#include <fmt/format.h>

namespace {

using launch_test::Game;

// Looked up at each call, so that no pointer to the tab is carried from one launch into the next.
MenuDailyTask* Tab() {
    return NMenuManager::Manager->MenuDailyTask.Get();
}

int Ticks() {
    int shown = 0;
    for (const MenuDailyTask::TaskPanel& panel : Tab()->TaskPanels) {
        shown += panel.CompleteTick->ActiveSelf() ? 1 : 0;
    }
    return shown;
}

// The daily tab is reached through the missions hub, with a second for each screen to settle. A
// failed ASSERT_TRUE returns from this helper only, and the caller carries on.
void OpenTab(Game& game) {
    game.Run("press Daily");
    game.Seconds(1);
    game.Run("press DailyTask");
    game.Seconds(1);
    ASSERT_TRUE(Game::Top<MenuDailyTask>());
}

// The tab again, from the missions tab, so that it shows afresh.
void Reopen(Game& game) {
    game.Run("press Missions");
    game.Seconds(1);
    game.Run("press DailyTask");
    game.Seconds(1);
    ASSERT_TRUE(Game::Top<MenuDailyTask>());
}

// Starts from the letters already collected, so a word with one letter in hand gets only the rest:
// a five-letter word would need four more awards.
void SpellTheWord() {
    DailyTaskManager& task = *DailyTaskManager::Manager;
    const size_t letters = task.GetCurrentWord().size();
    for (size_t i = static_cast<size_t>(task.GetNumLettersCollected()); i < letters; ++i) {
        task.AwardLetter();
    }
}

// The launch time, and what the tab must show before and after that day's word is complete.
struct Day {
    const char* clock;
    int ticksBefore;
    const char* prizeBefore;
    int ticksAfter;
    const char* prizeAfter;
};

// A day's launch: the tab before and after the word is spelt.
bool PlayDay(const launch_test::TempFolder& folder, const Day& day, int number) {
    // Each day launches on the same folder, which is how the streak saved by one day reaches the
    // next.
    return launch_test::Launch(folder.path(), day.clock, [&](Game& game) {
        OpenTab(game);
        EXPECT_EQ(Ticks(), day.ticksBefore) << day.clock;
        EXPECT_EQ(Tab()->Prize->Text(), day.prizeBefore) << day.clock;
        EXPECT_TRUE(Tab()->WODHolder->ActiveSelf());
        EXPECT_FALSE(Tab()->DayCompleteHolder->ActiveSelf());
        EXPECT_EQ(Tab()->WODOutline->Text().size(),
                  DailyTaskManager::Manager->GetCurrentWord().size());
        EXPECT_FALSE(PlayerData::ShowingNewDailyMissionTag()) << "opening clears the badge";
        DailyTaskManager::Manager->AwardLetter();
        Reopen(game);
        // WOD holds the letters collected so far, while WODOutline holds as many characters as the
        // whole word.
        EXPECT_EQ(Tab()->WOD->Text().size(), 1u) << "one letter over the word";
        game.Shot(fmt::format("daily-day{}", number));
        SpellTheWord();
        Reopen(game);
        EXPECT_EQ(Ticks(), day.ticksAfter) << day.clock;
        EXPECT_EQ(Tab()->Prize->Text(), day.prizeAfter) << day.clock;
        EXPECT_TRUE(Tab()->DayCompleteHolder->ActiveSelf());
        EXPECT_FALSE(Tab()->WODHolder->ActiveSelf());
        if (number == 5) {
            EXPECT_TRUE(Tab()->PrizeGem->ActiveSelf());
            game.Shot("daily-complete");
        }
    });
}

TEST(DailyWord, FiveWordsOnFiveDaysMakeAStreakAndAMissedDayStartsAnew) {
    launch_test::TempFolder folder;
    // Each row's "after" values are the next row's "before" values, since finishing a word already
    // shows the next prize. The fifth day has no larger prize to move to and stays at "WIN 5". It
    // starts 34 hours after the fourth launch, so a gap of more than 24 hours keeps the streak as
    // long as the dates are adjacent.
    const std::array<Day, 5> week{{
        {"2027-03-01T10:00:00", 0, "WIN 200", 1, "WIN 500"},
        {"2027-03-02T10:00:00", 1, "WIN 500", 2, "WIN 1000"},
        {"2027-03-03T10:00:00", 2, "WIN 1000", 3, "WIN 1500"},
        {"2027-03-04T10:00:00", 3, "WIN 1500", 4, "WIN 5"},
        {"2027-03-05T20:00:00", 4, "WIN 5", 5, "WIN 5"},
    }};
    for (size_t i = 0; i < week.size(); ++i) {
        // Later days build on the saved streak, so the week stops at the first launch that fails.
        ASSERT_TRUE(PlayDay(folder, week[i], static_cast<int>(i + 1))) << week[i].clock;
    }
    // Nothing was launched on 6 March, so the five ticks are gone and the prize is back to the
    // first day's coins.
    ASSERT_TRUE(launch_test::Launch(folder.path(), "2027-03-07T09:00:00", [](Game& game) {
        OpenTab(game);
        EXPECT_EQ(Ticks(), 0) << "a day was missed: the streak starts again";
        EXPECT_EQ(Tab()->Prize->Text(), "WIN 200");
        EXPECT_TRUE(Tab()->PrizeCoin->ActiveSelf());
        EXPECT_EQ(Tab()->TimeRemainingLabel->Text().size(), 8u) << "hh:mm:ss";
    }));
}

TEST(DailyWord, TheClockCountsDownToLocalMidnight) {
    // Midnight is local, so the zone is fixed for the check; tzset makes the C library read the
    // new value.
    setenv("TZ", "UTC", 1);
    tzset();
    engine::Clock::Set(*engine::Clock::Parse("2027-03-05T23:59:58"));
    EXPECT_EQ(MenuDailyTask::ClockText(MenuDailyTask::UntilMidnight()), "00:00:02");
    // 16:55:51 is 60,951 seconds into the day, which leaves 25,449 of 86,400: 7 hours, 4 minutes
    // and 9 seconds.
    engine::Clock::Set(*engine::Clock::Parse("2027-03-05T16:55:51"));
    EXPECT_EQ(MenuDailyTask::ClockText(MenuDailyTask::UntilMidnight()), "07:04:09");
}

} // namespace
