// Achievements: exact and incremental progress, one-run feats and storage.
#include "ProgressionLaunch.h"

#include <set>

using namespace progression_test;

namespace {

// Reports progress to the static achievement table and reads back each entry's count and
// completion through Feat. The tests that change progress run inside Launch and call
// Mission::LoadAll before anything else. A second Launch in the same test reads back what the
// first one stored, which is how storage is checked.
Achievements& Feat(int32_t index) {
    return Achievements::AchievementsArray[index];
}

// These are positions in AchievementsArray, not stored ids, so reordering the table would make the
// tests look at other entries.
constexpr int32_t kBestSinceDayOne = 8;
constexpr int32_t kBooyaka = 9;
constexpr int32_t kMakeItRain = 6;
constexpr int32_t kOver9000 = 10;
constexpr int32_t kNeverGivesUp = 4;
constexpr int32_t kAirTime = 5;
constexpr int32_t kCrashTestDummy = 11;

} // namespace

TEST(AchievementTable, NamesAreUniqueAndIdsShareTheApplicationPrefix) {
    std::set<std::string> names;
    for (const Achievements& feat : Achievements::AchievementsArray) {
        // insert reports false in second for a name already in the set, so a duplicate fails with
        // its name.
        EXPECT_TRUE(names.insert(feat.Name()).second) << feat.Name();
        // The two flags must differ: a feat is either one-run or incremental, never both and never
        // neither.
        EXPECT_NE(feat.IsOneRun(), feat.IsIncremental()) << feat.Name();
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for the prefix.
        EXPECT_EQ(feat.PlayId().rfind(Achievements::kGameServicePrefix, 0), 0u);
    }
    EXPECT_EQ(Feat(22).Name(), "Inconceivable");
    EXPECT_EQ(Feat(22).Goal(), 98);
}

TEST_F(LaunchTest, ExactCoinFeatsNeedTheExactCount) {
    Launch([] {
        Mission::LoadAll();
        // The near miss comes first, while every entry is still at 0; 435 must not count towards
        // the feat that wants 434.
        Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 435);
        for (const Achievements& feat : Achievements::AchievementsArray) {
            EXPECT_EQ(feat.Progress(), 0) << feat.Name();
        }
        Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 434);
        EXPECT_TRUE(Feat(kBestSinceDayOne).IsComplete());
        EXPECT_FALSE(Feat(kBooyaka).IsComplete());
    });
}

TEST_F(LaunchTest, IncrementalFeatsCountWholeSteps) {
    Launch([] {
        Mission::LoadAll();
        struct Case {
            float spent;
            int32_t steps;
        };
        // The amounts add up over the cases: 2500, 2999, 3000, 99999 and 100000 coins. A step is a
        // full 1000, so 2999 is still 2 steps and one more coin makes 3.
        const Case cases[] = {{2500, 2}, {499, 2}, {1, 3}, {96999, 99}, {1, 100}};
        for (const Case& c : cases) {
            Achievements::AddProgressToAchievements(AchievementType::SpendCoins, c.spent);
            EXPECT_EQ(Feat(kMakeItRain).StepCount(), c.steps) << Feat(kMakeItRain).Progress();
        }
        EXPECT_TRUE(Feat(kMakeItRain).IsComplete());
    });
}

TEST_F(LaunchTest, AWalletOver9000CompletesAtOnceAndThenIgnoresReports) {
    Launch([] {
        Mission::LoadAll();
        Achievements::AddProgressToAchievements(AchievementType::HaveCoins, 9100);
        EXPECT_TRUE(Feat(kOver9000).IsComplete());
        // The progress stops at 9001 although 9100 was reported, and a completed feat takes no
        // later report.
        EXPECT_EQ(Feat(kOver9000).Progress(), 9001);
        Achievements::AddProgressToAchievements(AchievementType::HaveCoins, 9200);
        EXPECT_EQ(Feat(kOver9000).Progress(), 9001);
        // Stored at once: it survives the app being ended before any save.
        PlayerData::SaveAll();
    });
    Launch([] {
        Mission::LoadAll();
        EXPECT_TRUE(Feat(kOver9000).IsComplete());
        EXPECT_EQ(Feat(kOver9000).Progress(), 9001);
        // The reset for a new run must not take back a feat that is complete.
        Achievements::ResetOneRunAchievements();
        EXPECT_EQ(Feat(kOver9000).Progress(), 9001);
    });
}

TEST_F(LaunchTest, OneRunFeatsRestartEveryRunAndIncrementalOnesAccumulate) {
    Launch([] {
        Mission::LoadAll();
        Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
        Achievements::AddProgressToSpecificAchievements(kAirTime, 12.5f);
        Achievements::AddProgressToAchievements(AchievementType::Crash, 1);
        // Starting a new run drops the one-run counts, here one resurrection and 12.5 seconds, and
        // leaves the incremental crash count at 1.
        Achievements::ResetOneRunAchievements();
        EXPECT_EQ(Feat(kNeverGivesUp).Progress(), 0);
        EXPECT_EQ(Feat(kAirTime).Progress(), 0);
        EXPECT_EQ(Feat(kCrashTestDummy).Progress(), 1);
        Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
        Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
        EXPECT_TRUE(Feat(kNeverGivesUp).IsComplete());
        // 1860 reports of 1/60 add up to about 31 seconds. Progress has to keep fractions, as
        // cutting each report to a whole number would leave it at 0.
        for (int frame = 0; frame < 31 * 60; ++frame) {
            Achievements::AddProgressToSpecificAchievements(kAirTime, 1.0f / 60);
        }
        EXPECT_TRUE(Feat(kAirTime).IsComplete());
        // One past the last index and one before the first: both calls have to return without
        // reaching an entry.
        Achievements::AddProgressToSpecificAchievements(Achievements::AchievementCount, 1);
        Achievements::AddProgressToSpecificAchievements(-1, 1);
        // The crash count is unfinished progress, so the achievements are saved before PlayerData
        // is; the next launch expects the 1 back.
        Achievements::SaveAll();
        PlayerData::SaveAll();
    });
    Launch([] {
        Mission::LoadAll();
        EXPECT_EQ(Feat(kCrashTestDummy).Progress(), 1);
        EXPECT_TRUE(Feat(kNeverGivesUp).IsComplete());
        EXPECT_EQ(Feat(kNeverGivesUp).Progress(), 2);
    });
}
