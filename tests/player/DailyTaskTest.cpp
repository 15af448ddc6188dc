// The daily word task over days and launches. A launch is a child process on one data folder, on
// a wall clock set for it; the word, the streak and the rewards persist between them.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "player/PowerUpObject.h"
#include "progression/DailyTaskManager.h"
#include "run/stCell.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::Clock;

// The main store, the clock and DailyTaskManager's statics would outlive a launch inside one
// process. Each launch therefore runs in a fork, and what one leaves for the next has to lie in
// folder_.
class DailyTask : public ::testing::Test {
public:
    ~DailyTask() override { std::filesystem::remove_all(folder_); }

protected:
    DailyTask() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "daily-task-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, which is why the pattern is a
        // writable string, and it creates the folder as well.
        folder_ = mkdtemp(pattern.data());
    }

    // One launch of the game at that local time: the task is made as the scene makes it, the
    // check runs and the store is written as the game's saves write it.
    void Launch(const char* when, const std::function<void(DailyTaskManager&)>& play) {
        // Output still buffered at the fork would be copied into the child and printed twice.
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) {
            // A fixed zone makes the launch times fall on the same dates on every machine; tzset
            // makes the change take effect.
            setenv("TZ", "UTC", 1);
            tzset();
            std::string error;
            // The store and the clock have to be in place before the task is added, because adding
            // it already restores or draws the word and checks the date.
            engine::PreferenceStore::SetMain(engine::PreferenceStore::Open(folder_, error));
            Clock::Set(*Clock::Parse(when));
            engine::World::Get().Create("Pool").AddComponent<PoolingManager>();
            play(engine::World::Get().Create("Task").AddComponent<DailyTaskManager>());
            engine::PreferenceStore::Main().Save();
            // _exit skips the flushing of stdio, so the child's failure messages are pushed out
            // first. It also keeps the child from returning into the test runner and from running
            // the fixture's destructor, which would delete the folder. The exit code carries the
            // result; a failure recorded before the fork counts in it too.
            std::fflush(stdout);
            _exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A child ended by a signal has no exit status, so WIFEXITED is asked first and a crash
        // counts as a failed launch.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the launch at " << when;
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::FrameLoop::BeginTime(1.0 / 60);
            engine::FrameLoop::Logic();
            engine::FrameLoop::Finish();
        }
    }
    // Picks up every letter left of today's word.
    static void Complete(DailyTaskManager& task) {
        // The word's length and the letters already held are read before the loop, so what the
        // last award does to the task cannot change the number of calls. A four-letter word with
        // one letter collected gets three.
        const size_t letters = task.GetCurrentWord().size();
        for (size_t i = static_cast<size_t>(task.GetNumLettersCollected()); i < letters; ++i) {
            task.AwardLetter();
        }
    }
    static bool Known(const std::string& word) {
        return std::find(DailyTaskManager::Words.begin(), DailyTaskManager::Words.end(), word) !=
               DailyTaskManager::Words.end();
    }

    std::filesystem::path folder_;
};

} // namespace

TEST_F(DailyTask, AFreshInstallDrawsAWordAndStartsTheStreakToday) {
    Launch("2027-03-01T09:00:00", [](DailyTaskManager& task) {
        EXPECT_TRUE(Known(task.GetCurrentWord()));
        EXPECT_EQ(task.GetNumLettersCollected(), 0);
        EXPECT_EQ(task.GetDaysCompleted(), 0);
        EXPECT_TRUE(DailyTaskManager::SpawningLetters);
        EXPECT_TRUE(PlayerData::ShowingNewDailyMissionTag());
        // Dates are stored day first, so 1 March reads 01/03.
        EXPECT_EQ(engine::PreferenceStore::Main().GetString("StartingDate"), "01/03/2027 09:00:00");
        EXPECT_EQ(engine::PreferenceStore::Main().GetString("CurrentWord"), task.GetCurrentWord());
    });
}

TEST_F(DailyTask, EachDayOfAStreakPaysItsRewardAndTheFifthPaysGems) {
    const char* days[] = {"2027-03-01T09:00:00", "2027-03-02T09:00:00", "2027-03-03T09:00:00",
                          "2027-03-04T09:00:00", "2027-03-05T09:00:00", "2027-03-06T09:00:00"};
    for (int day = 0; day < 5; ++day) {
        Launch(days[day], [day](DailyTaskManager& task) {
            EXPECT_TRUE(DailyTaskManager::SpawningLetters) << "day " << day;
            EXPECT_EQ(task.GetDaysCompleted(), day);
            const int32_t coins = PlayerData::Coins();
            const int32_t gems = PlayerData::Gems();
            Complete(task);
            const int32_t reward = PlayerData::DailyRewards[static_cast<size_t>(day)];
            // The sign picks the currency: a positive reward is coins, a negative one gems. A
            // reward of -5 makes the expected balance gems - (-5), five more than before.
            if (reward > 0) {
                EXPECT_EQ(PlayerData::Coins(), coins + reward);
                EXPECT_EQ(GameData::CoinsToSpend(), PlayerData::Coins());
            } else {
                EXPECT_EQ(PlayerData::Gems(), gems - reward);
                EXPECT_EQ(DailyTaskManager::RewardText(reward), "5 gem reward!");
            }
            EXPECT_FALSE(DailyTaskManager::SpawningLetters);
            // After one frame the next word may already be chosen, but letters must stay off the
            // track until the date changes.
            Frames(1);
            EXPECT_TRUE(Known(task.GetCurrentWord())) << "the next word waits for tomorrow";
            EXPECT_FALSE(DailyTaskManager::SpawningLetters);
        });
    }
    Launch(days[5], [](DailyTaskManager& task) {
        EXPECT_EQ(task.GetDaysCompleted(), 0) << "a finished streak starts again";
        EXPECT_TRUE(DailyTaskManager::SpawningLetters);
        EXPECT_EQ(DailyTaskManager::RewardText(PlayerData::DailyRewards[0]), "200 coin reward!");
    });
}

TEST_F(DailyTask, AnUnfinishedDayRestartsTheStreakAndTheSameDayKeepsTheWord) {
    // Launches are processes: the word of the day goes from one to the next in a file.
    const std::filesystem::path note = folder_ / "word.txt";
    Launch("2027-03-01T09:00:00", [&](DailyTaskManager& task) { Complete(task); });
    Launch("2027-03-02T09:00:00", [&](DailyTaskManager& task) {
        EXPECT_EQ(task.GetDaysCompleted(), 1);
        task.AwardLetter();
        task.Save();
        std::ofstream(note) << task.GetCurrentWord();
    });
    Launch("2027-03-02T21:00:00", [&](DailyTaskManager& task) {
        std::string word;
        std::ifstream(note) >> word;
        EXPECT_EQ(task.GetCurrentWord(), word);
        // Letters are collected from the front of the word, so one award on ramp would leave r.
        EXPECT_EQ(task.GetCurrentProgress(), word.substr(0, 1));
    });
    // Only eleven hours after the last launch, but on a new date: the calendar day decides, not
    // the time elapsed.
    Launch("2027-03-03T08:00:00", [](DailyTaskManager& task) {
        EXPECT_EQ(task.GetDaysCompleted(), 0);
        EXPECT_EQ(task.GetNumLettersCollected(), 0);
        EXPECT_EQ(engine::PreferenceStore::Main().GetString("StartingDate"), "03/03/2027 08:00:00");
    });
}

TEST_F(DailyTask, AWordDoneBeforeMidnightGetsItsSuccessorSoonAfter) {
    Launch("2027-03-01T23:59:00", [](DailyTaskManager& task) {
        Complete(task);
        Frames(1);
        EXPECT_FALSE(DailyTaskManager::SpawningLetters);
        // 4500 frames of 1/60 second are 75 seconds, which takes the clock from 23:59:00 to about
        // 00:00:15, just past midnight.
        Frames(60 * 75);
        EXPECT_TRUE(DailyTaskManager::SpawningLetters) << "a new day, a new word due";
        EXPECT_EQ(task.GetDaysCompleted(), 1);
        EXPECT_EQ(task.GetNumLettersCollected(), 0);
    });
}

TEST_F(DailyTask, StoredStateOutOfRangeStartsAFreshWord) {
    struct Stored {
        const char* word;
        int letters;
        int day;
    };
    // The first four entries keep a good word and break one number: 9 or -2 letters out of the
    // four in ramp, or day 7 or -1 of a five-day streak.
    for (const Stored& bad : {Stored{"ramp", 9, 0}, Stored{"ramp", -2, 1}, Stored{"ramp", 1, 7},
                              Stored{"ramp", 1, -1}, Stored{"?<>\"", 0, 0}, Stored{"", 40, 0}}) {
        // The bad values go in after the task has started, and Launch then saves them, so it is
        // the next launch that meets them. That one comes an hour later on the same date, so a new
        // day cannot be what brings the fresh word.
        Launch("2027-03-01T09:00:00", [&](DailyTaskManager&) {
            engine::PreferenceStore& store = engine::PreferenceStore::Main();
            store.SetString("CurrentWord", bad.word);
            store.SetInt("NumLetters", bad.letters);
            store.SetInt("CurrentDay", bad.day);
        });
        Launch("2027-03-01T10:00:00", [&](DailyTaskManager& task) {
            EXPECT_TRUE(Known(task.GetCurrentWord())) << bad.word << " " << bad.letters;
            EXPECT_EQ(task.GetNumLettersCollected(), 0);
            EXPECT_EQ(task.GetDaysCompleted(), 0);
            Complete(task);
            EXPECT_EQ(task.GetDaysCompleted2(), 1);
        });
    }
}

TEST_F(DailyTask, OnlyOneLetterStandsOnTheTrack) {
    Launch("2027-03-01T09:00:00", [](DailyTaskManager& task) {
        engine::SceneObject& letter = engine::World::Get().Create("Letter");
        letter.SetActive(false);
        task.LetterTemplate = letter;
        auto cell = stCell::Make(engine::Vec3(0), enCellDir::East, enCellType::Run, nullptr);
        task.SpawnLetter(*cell, engine::Vec3(1, 0, 2));
        // With the first letter still standing, this call must add nothing.
        task.SpawnLetter(*cell, engine::Vec3(-1, 0, 5));
        ASSERT_EQ(cell->PowerUps.size(), 1u);
        EXPECT_EQ(cell->PowerUps[0]->type, PowerUpType::DailyTaskLetter);
        const engine::Transform& placed = *DailyTaskManager::LetterObject->transform();
        // The letter turns with its cell, 90 degrees for East, and keeps the position given to the
        // first call.
        EXPECT_NEAR(placed.EulerAngles().y, 90, 0.01f);
        EXPECT_EQ(placed.Position(), engine::Vec3(1, 0, 2));
        task.KillLetter();
        EXPECT_FALSE(DailyTaskManager::LetterObject);
        task.SpawnLetter(*cell, engine::Vec3(-1, 0, 5));
        // KillLetter clears LetterObject but leaves the old entry in the cell's list, so the new
        // letter makes two.
        EXPECT_EQ(cell->PowerUps.size(), 2u) << "once the first is gone, the next may stand";
    });
}
