// Missions: the table, progress and completion, descriptions, the one-run reset and storage.
#include "ProgressionLaunch.h"
#include "progression/MissionDescription.h"

#include <cmath>
#include <limits>
#include <set>

using namespace progression_test;

namespace {

// These are positions in Mission::OneStarMissions, not the numbers in the mission names: index 2
// holds "Mission 27". The slots store such an index, while the keys for progress and level are
// built from the name.
constexpr int32_t kJumpsOneRun = 2;   // "Mission 27", 25 jumps in one run
constexpr int32_t kGrindTotal = 4;    // "Mission 3", 30 s of grinding over any runs
constexpr int32_t kScoreOneRun = 11;  // "Mission 14", 5000 points in one run (base)
constexpr int32_t kCoinsOneRun = 1;   // "Mission 6", 250 coins in one run
constexpr int32_t kPlayGame = 26;     // "Mission 31", 5 runs
constexpr int32_t kPurchaseItem = 19; // "Mission 23", 1 shop purchase

// The reference is into the live static table, so a change made through it counts as game state
// for the rest of the launch. The index is not checked here.
Mission& At(int32_t index) {
    return Mission::OneStarMissions[index];
}

// What the player did after the end-of-run save: the run itself, a shop purchase, the score feat.
void ReportAfterTheRunSave() {
    StartGame();
    PutInSlotA(kPlayGame);
    // Slot B gets what PutInSlotA does for slot A: the value in memory, which decides who takes
    // reports, and the stored key, which the next launch reads.
    Mission::CurrentMissionB = kPurchaseItem;
    PlayerData::SetIntSecure("CurrentMissionB", kPurchaseItem);
    // EndRun flushes the store and then reports the finished run, so that report and the two below
    // exist in memory alone when this helper returns. Saving them is left to the way the app is
    // ended.
    EndRun();
    Mission::AddProgressToMissions(MissionType::PurchaseAnItem, 1);
    Achievements::AddProgressToAchievements(AchievementType::ScorePoints, 150000);
}

} // namespace

// This reads the static table without changing it, so it can run in the parent process with no
// launch.
TEST(MissionTable, NamesAreUniqueAndLevelsEarnOneToFourStars) {
    std::set<std::string> names;
    for (const Mission& mission : Mission::OneStarMissions) {
        // insert() returns false in .second when the name is already in the set. A repeated name
        // would make two missions share the keys that hold their progress and level.
        EXPECT_TRUE(names.insert(mission.Name()).second) << mission.Name();
        EXPECT_TRUE(mission.Loopable()) << mission.Name();
    }
    EXPECT_EQ(At(0).Name(), "Mission 1");
    EXPECT_EQ(At(37).Name(), "Mission 46");
    EXPECT_EQ(At(37).Type(), MissionType::ChangeLanes);
    EXPECT_EQ(At(kScoreOneRun).Name(), "Mission 14");
}

// The cases cover a goal inside the sentence, commas from four digits on, wordings that leave the
// goal out (9 does not show in "Ride As Max."), and a type outside the known ones, which leaves
// just the full stop.
TEST(MissionDescription, WritesTheGoalWithThousandsAndTheRunRule) {
    struct Case {
        MissionType type;
        int32_t goal;
        bool oneRun;
        const char* text;
    };
    const Case cases[] = {
        {MissionType::CollectCoins, 250, true, "Collect 250 coins in one run."},
        {MissionType::PlayGame, 5, false, "Skate 5 times."},
        {MissionType::UseHelmet, 2, true, "Use 2 Helmets(s) in one run."},
        {MissionType::CollectCoins, 2500, false, "Collect 2,500 coins."},
        {MissionType::GainPoints, 1234567, false, "Score 1,234,567 points."},
        {MissionType::Slide, 100, false, "Duck (swipe down) 100 Time(s)."},
        {MissionType::RideAsMax, 9, false, "Ride As Max."},
        {MissionType::NoMoreMissions, 0, true, "More Missions Coming Soon in one run."},
        {static_cast<MissionType>(99), 1, false, "."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MissionDescription::Describe(c.type, c.goal, c.oneRun), c.text);
    }
    EXPECT_EQ(MissionDescription::FormatWhole(999), "999");
    EXPECT_EQ(MissionDescription::FormatWhole(1000), "1,000");
    // The lowest int32_t is written as a subtraction because 2147483648 does not fit an int
    // literal. It is also the value whose negation overflows, so formatting by flipping the sign
    // first would fail here.
    EXPECT_EQ(MissionDescription::FormatWhole(-2147483647 - 1), "-2,147,483,648");
}

// The fixture is built anew for each test with its own folder, so the store holds no keys and
// these values are the defaults. Level one shows as zero completions, and the rank counts from 0.
TEST_F(LaunchTest, AFreshInstallStartsWithTheFirstThreeMissionsAtLevelOne) {
    Launch([] {
        StartGame();
        EXPECT_EQ(Mission::CurrentMissionA, 0);
        EXPECT_EQ(Mission::CurrentMissionB, 1);
        EXPECT_EQ(Mission::CurrentMissionC, 2);
        for (const Mission& mission : Mission::OneStarMissions) {
            EXPECT_EQ(mission.TimesCompleted(), 0);
            EXPECT_EQ(mission.Progress(), 0);
            EXPECT_FALSE(mission.IsComplete());
        }
        EXPECT_EQ(Mission::CurrentRank, 0);
        EXPECT_EQ(Mission::StarsInRank, 0);
        EXPECT_EQ(Mission::CurrentMultiplier, 0);
    });
}

TEST_F(LaunchTest, AReportPastTheGoalCompletesOnceAndOnlyActiveMissionsTakeIt) {
    Launch([] {
        StartGame();
        // Slots hold missions 0, 1 and 2, none of which counts distance, so the report must leave
        // the whole table at 0.
        Mission::AddProgressToMissions(MissionType::RunDistance, 500);
        for (const Mission& mission : Mission::OneStarMissions) {
            EXPECT_EQ(mission.Progress(), 0) << mission.Name();
        }
        // 300 coins against a goal of 250 must stop at 250. The further 10 below arrive when the
        // mission is already complete and must change nothing.
        Mission::AddProgressToMissions(MissionType::CollectCoins, 300);
        EXPECT_TRUE(At(kCoinsOneRun).IsComplete());
        EXPECT_EQ(At(kCoinsOneRun).Progress(), 250);
        EXPECT_TRUE(Mission::CompletedAMission);
        Mission::AddProgressToMissions(MissionType::CollectCoins, 10);
        EXPECT_EQ(At(kCoinsOneRun).Progress(), 250);
        // "Mission 5" also counts coins, but is not in a slot.
        EXPECT_EQ(At(6).Progress(), 0);
    });
}

TEST_F(LaunchTest, APurchasedSkipCompletesAndClearsItsMark) {
    Launch([] {
        StartGame();
        Mission& jumps = At(kJumpsOneRun);
        // The mark is set before the progress because reaching the goal is what clears it. Left
        // standing, it would still mark the mission as skipped on its next level.
        jumps.Skip = true;
        jumps.SetProgress(static_cast<float>(jumps.Goal()));
        EXPECT_TRUE(jumps.IsComplete());
        EXPECT_FALSE(jumps.Skip);
    });
}

TEST_F(LaunchTest, BadReportsAreRefused) {
    Launch([] {
        StartGame();
        // A NaN added to progress would stay there and compare false with any goal, leaving the
        // mission impossible to finish. An infinity would complete it at once.
        const float bad[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
        for (const float amount : bad) {
            Mission::AddProgressToMissions(MissionType::Jumps, amount);
            EXPECT_EQ(At(kJumpsOneRun).Progress(), 0);
        }
        // 3e38 is finite, just under the float maximum of about 3.4e38, so it counts as a real
        // report and stops at the goal of 25. It is far beyond int32_t, so it must be limited
        // before any conversion to a whole number.
        Mission::AddProgressToMissions(MissionType::Jumps, 3e38f);
        EXPECT_TRUE(At(kJumpsOneRun).IsComplete());
        EXPECT_EQ(At(kJumpsOneRun).Progress(), 25);
    });
}

TEST_F(LaunchTest, ScoreGoalsGrowWithTheRankBonus) {
    Launch([] {
        StartGame();
        PutInSlotA(kScoreOneRun);
        Mission& score = At(kScoreOneRun);
        EXPECT_EQ(Mission::GenerateDescriptionFromMission(score), "Score 5,000 points in one run.");
        Mission::AddProgressToMissions(MissionType::GainPoints, 4999);
        EXPECT_FALSE(score.IsComplete());
        // The goal is worked out on each call from the current bonus: 5000 at bonus 0, and 5000 *
        // (1 + 2) = 15000 here. Progress already made is kept while the goal moves away from it.
        Mission::CurrentMultiplier = 2;
        EXPECT_EQ(score.Goal(), 15000);
        EXPECT_EQ(Mission::GenerateDescriptionFromMission(score),
                  "Score 15,000 points in one run.");
        // 4999 + 10000 = 14999 stays one short of the raised goal, and the next point reaches
        // 15000 exactly. Floats hold whole numbers of this size without rounding.
        Mission::AddProgressToMissions(MissionType::GainPoints, 10000);
        EXPECT_FALSE(score.IsComplete());
        Mission::AddProgressToMissions(MissionType::GainPoints, 1);
        EXPECT_TRUE(score.IsComplete());
    });
}

TEST_F(LaunchTest, TheOneRunResetDropsOnlyUnfinishedOneRunProgress) {
    Launch([] {
        StartGame();
        // Slot A now holds the grinding total, B still the coins and C the jumps. That gives one
        // mission over any runs, one finished in one run and one unfinished in one run, all taking
        // reports.
        PutInSlotA(kGrindTotal);
        Mission::AddProgressToMissions(MissionType::Jumps, 3);
        Mission::AddProgressToMissions(MissionType::CollectCoins, 250);
        Mission::AddProgressToMissions(MissionType::GrindForSeconds, 12.7f);
        Mission::ResetOneRunMissions();
        EXPECT_EQ(At(kJumpsOneRun).Progress(), 0);
        // A finished one-run mission has to outlast the reset, because EndRun resets before the
        // next settlement gets to pay its stars.
        EXPECT_EQ(At(kCoinsOneRun).Progress(), 250);
        EXPECT_TRUE(At(kCoinsOneRun).IsComplete());
        EXPECT_FLOAT_EQ(At(kGrindTotal).Progress(), 12.7f);
    });
}

TEST_F(LaunchTest, ProgressLevelsAndCompletionSurviveARestart) {
    Launch([] {
        StartGame();
        PutInSlotA(kGrindTotal);
        Mission::AddProgressToMissions(MissionType::GrindForSeconds, 12.7f);
        Mission::AddProgressToMissions(MissionType::CollectCoins, 250);
        // Mission 20 is in no slot, which shows that level and progress are stored for the table
        // and not just for the active three.
        At(20).SetTimesCompleted(2);
        At(20).SetProgress(1);
        // Mission::SaveAll hands the values to PlayerData and PlayerData::SaveAll flushes them.
        // The child ends through _exit, so values that are not flushed are lost.
        Mission::SaveAll();
        PlayerData::SaveAll();
    });
    Launch([] {
        // LoadAll is called without the settlement that StartGame adds. A settlement would pay the
        // finished coins mission and put another in its slot before the checks could see it.
        Mission::LoadAll();
        // Progress is stored as a whole number, so 12.7 seconds come back as 12.
        EXPECT_EQ(At(kGrindTotal).Progress(), 12);
        EXPECT_TRUE(At(kCoinsOneRun).IsComplete());
        EXPECT_EQ(At(kCoinsOneRun).Progress(), 250);
        EXPECT_EQ(At(20).TimesCompleted(), 2);
        EXPECT_EQ(At(20).Progress(), 1);
    });
}

TEST(MissionStorage, ProgressAfterTheRunSaveSurvivesTheAppBeingEnded) {
    for (void (*leave)() : {SendToBackground, QuitApp}) {
        // Both ways of leaving need an empty store, so the folder is made inside the loop instead
        // of coming from the LaunchTest fixture.
        TempFolder folder;
        EXPECT_TRUE(RunLaunch(folder.path(), [&] {
            ReportAfterTheRunSave();
            leave();
        }));
        EXPECT_TRUE(RunLaunch(folder.path(), [] {
            Mission::LoadAll();
            EXPECT_EQ(PlayerData::GetIntSecure("CurrentMissionA"), kPlayGame);
            // This one run was counted after EndRun had flushed, so it can be here only if leaving
            // the app saved it.
            EXPECT_EQ(At(kPlayGame).Progress(), 1);
            EXPECT_TRUE(At(kPurchaseItem).IsComplete());
            EXPECT_TRUE(Achievements::AchievementsArray[0].IsComplete());
        }));
    }
}

TEST_F(LaunchTest, OneRunProgressNeverResumesInTheNextLaunch) {
    Launch([] {
        StartGame();
        Mission::AddProgressToMissions(MissionType::Jumps, 10);
        Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
        // A settlement mid-run stores the set; then the app is left and ended mid-run.
        Mission::SaveAll();
        Achievements::SaveAll();
        PlayerData::SaveAll();
        // The run is left without EndRun, so its reset does not happen. The 10 jumps must be gone
        // in the next launch all the same.
        SendToBackground();
    });
    Launch([] {
        StartGame();
        EXPECT_EQ(At(kJumpsOneRun).Progress(), 0);
        Mission::AddProgressToMissions(MissionType::Jumps, 7);
        Mission::SaveAll();
        PlayerData::SaveAll();
        // The 7 jumps were flushed just above. EndRun resets and then saves again, so the stored 7
        // must give way to 0.
        EndRun();
    });
    Launch([] {
        StartGame();
        EXPECT_EQ(At(kJumpsOneRun).Progress(), 0);
        // One revive in each of two launches is not two in one run.
        Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
        EXPECT_FALSE(Achievements::AchievementsArray[4].IsComplete());
    });
}

TEST_F(LaunchTest, StoredValuesOutsideTheirTablesReadAsDefaults) {
    Launch([] {
        // The keys are written past Mission, as a damaged store would hold them: "TimesCompletedM"
        // plus the name for the level and "M" plus the name for progress. 7 lies above the last
        // level.
        PlayerData::SetIntSecure("TimesCompletedMMission 1", 7);
        PlayerData::SetIntSecure("TimesCompletedMMission 6", -1);
        PlayerData::SetIntSecure("MMission 3", -50);
        PlayerData::SaveAll();
    });
    Launch([] {
        Mission::LoadAll();
        EXPECT_EQ(At(0).TimesCompleted(), 0);
        EXPECT_EQ(At(1).TimesCompleted(), 0);
        EXPECT_EQ(At(kGrindTotal).Progress(), 0);
    });
}

TEST(MissionSlots, StoredSlotsOutsideTheTableOrRepeatedReadAsDefaults) {
    struct Case {
        int32_t stored[3];
        int32_t expected[3];
    };
    // An index outside the table falls back to the slot's own default of 0, 1 or 2, and a repeat
    // takes the lowest index still free. So {7, -1, 7} keeps 7 in A, gives B its default 1 and
    // leaves 0 for C. Index 38 is the first past the table.
    const Case cases[] = {
        {{38, -2, 5}, {0, 1, 5}},
        {{3, 3, 3}, {3, 0, 1}},
        {{7, -1, 7}, {7, 1, 0}},
        {{0, 0, 0}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        EXPECT_TRUE(RunLaunch(folder.path(), [&] {
            PlayerData::SetIntSecure("CurrentMissionA", c.stored[0]);
            PlayerData::SetIntSecure("CurrentMissionB", c.stored[1]);
            PlayerData::SetIntSecure("CurrentMissionC", c.stored[2]);
            PlayerData::SaveAll();
        }));
        EXPECT_TRUE(RunLaunch(folder.path(), [&] {
            StartGame();
            EXPECT_EQ(Mission::CurrentMissionA, c.expected[0]) << c.stored[0];
            EXPECT_EQ(Mission::CurrentMissionB, c.expected[1]) << c.stored[1];
            EXPECT_EQ(Mission::CurrentMissionC, c.expected[2]) << c.stored[2];
        }));
    }
}

TEST_F(LaunchTest, EachTunnelAndBrokenBridgeCellCountsOnce) {
    constexpr int32_t kTunnelMission = 15; // "Mission 18"
    constexpr int32_t kBridgeMission = 20; // "Mission 24"
    struct Cell {
        int32_t type; // by the level data's values
        float tunnels;
        float bridges;
    };
    const Cell cells[] = {
        {9, 1, 0},  // Tunnel_Start
        {23, 1, 0}, // Underpass_Start
        {16, 0, 1}, // Broken_Bridge
        {17, 0, 0}, // Broken_Bridge_Center
        {18, 0, 1}, // Broken_Bridge_Left
        {1, 0, 0},  // Run
    };
    Launch([&] {
        StartGame();
        PutInSlotA(kTunnelMission);
        // Setting slot B in memory is enough here, since nothing is loaded again in this launch.
        Mission::CurrentMissionB = kBridgeMission;
        for (const Cell& cell : cells) {
            // Progress adds up from cell to cell, so each one is judged by the difference it made.
            // This needs goals of at least 2, as two of the cells count for each mission.
            const float tunnels = At(kTunnelMission).Progress();
            const float bridges = At(kBridgeMission).Progress();
            // The flag belongs to one tile and starts false for each. The call that counts the
            // tile sets it, which keeps the other 49 frames from counting again. A tile that
            // counts for nothing leaves it false.
            bool checked = false;
            for (int frame = 0; frame < 50; ++frame) {
                Mission::UpdateCurrentTile(static_cast<enCellType>(cell.type), checked);
            }
            EXPECT_EQ(At(kTunnelMission).Progress() - tunnels, cell.tunnels) << cell.type;
            EXPECT_EQ(At(kBridgeMission).Progress() - bridges, cell.bridges) << cell.type;
            EXPECT_EQ(checked, cell.tunnels + cell.bridges > 0) << cell.type;
        }
    });
}
