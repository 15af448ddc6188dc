// Mission rows and rank badges: what a row shows of a mission, where it stands after a fill, and
// which badge a rank number gets.
#include "ScreenFixture.h"
#include "progression/Mission.h"
#include "progression/MissionBadges.h"
#include "progression/MissionTabObject.h"
#include "screens/MissionBadgesLayout.h"
#include "screens/MissionRowLayout.h"

namespace screens_test {
namespace {

// Fills a single mission row and reads back its texts, stars, stamp, position and animation flag,
// then builds the rank badges and asks which one a rank gets. The row cases work on the static
// Mission::OneStarMissions, so Coins first brings a mission to a known level and progress for
// UpdateWithMission to show. The badge cases need a frame between building and asking, because
// until then each rank asked for gets the coming-soon badge.
class Rows : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        MissionRowLayout::Build(ScreenKit::Root().transform(), 0, {0, 0.3f}, 1.0f, row, 10);
    }
    // "Mission 5": coins over many runs, 2,500 / 5,000 / 8,000 / 10,000.
    Mission& Coins(int32_t level, float progress) {
        Mission& mission = Mission::OneStarMissions[6];
        // Levels count from 1 and completions from 0, so level 3 means two completions and the
        // third goal, 8,000.
        mission.SetTimesCompleted(level - 1);
        // The flag is cleared before the progress is set, so that a value that meets the goal,
        // such as 2,500 at level 1, can still complete the mission.
        mission.SetIsComplete(false);
        mission.SetProgress(0);
        mission.SetProgress(progress);
        return mission;
    }
    std::vector<bool> StarsShown() const {
        std::vector<bool> shown;
        shown.reserve(row.Stars.size());
        for (const auto& star : row.Stars) {
            shown.push_back(star->ActiveSelf());
        }
        return shown;
    }

    MissionTabObject row;
};

TEST_F(Rows, AMissionBelowItsGoalShowsItsLevelProgressAndSkip) {
    row.UpdateWithMission(&Coins(3, 1250), true);
    EXPECT_EQ(Text(row.Description), "Collect 8,000 coins.");
    EXPECT_EQ(Text(row.Progress), "1,250 / 8,000");
    EXPECT_EQ(Text(row.Skip), "SKIP");
    // Only the entry at level - 1 is lit, and activeStars holds that index: level 3 gives 2.
    EXPECT_EQ(StarsShown(), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(row.activeStars, 2);
    EXPECT_TRUE(row.SkipMission->ActiveSelf());
    EXPECT_FALSE(row.CompleteMission->ActiveSelf());
}

TEST_F(Rows, ACompleteMissionShowsItsGoalAndTheStamp) {
    // 2,500 is exactly the goal of level 1, so reaching the goal is enough to complete it.
    row.UpdateWithMission(&Coins(1, 2500), true);
    EXPECT_EQ(Text(row.Progress), "2,500 / 2,500");
    EXPECT_EQ(Text(row.Skip), "COMPLETE");
    EXPECT_FALSE(row.SkipMission->ActiveSelf());
    EXPECT_TRUE(row.CompleteMission->ActiveSelf());
    EXPECT_EQ(StarsShown(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(Rows, AFillKeepsWhereTheRowIsUnlessAskedToPutItHome) {
    Mission& mission = Coins(2, 10);
    row.UpdateWithMission(&mission, true);
    const engine::Vec3 home = row.ParentObject->transform().LocalPosition();
    EXPECT_EQ(row.startPos, home) << "the home is captured on the first fill";
    // Moves the row off its home and marks it as animating, so the two fills below can be told
    // apart: false leaves both alone, true restores the position and clears the flag.
    row.ParentObject->transform().SetLocalPosition(engine::Vec3(-5, 0.3f, 0));
    row.IsAnimating = true;
    row.UpdateWithMission(&mission, false);
    EXPECT_EQ(row.ParentObject->transform().LocalPosition().x, -5);
    EXPECT_TRUE(row.IsAnimating);
    row.UpdateWithMission(&mission, true);
    EXPECT_EQ(row.ParentObject->transform().LocalPosition(), home);
    EXPECT_FALSE(row.IsAnimating);
}

TEST_F(Rows, WithoutARunControllerACompletedRowShowsItsReplacementAtOnce) {
    row.UpdateWithMission(&Coins(1, 2500), true);
    Mission& next = Mission::OneStarMissions[2];
    // No frame is run after this call, so the replacement has to be in the row when it returns.
    row.AnimateComplete(&next);
    EXPECT_EQ(row.currentMission, &next);
    EXPECT_FALSE(row.IsAnimating);
}

class Badges : public ScreenTest {
protected:
    std::string BadgeOf(int32_t rank) {
        // Instance() is dereferenced unchecked, so a case must build the badges before it asks for
        // one.
        engine::SceneObject* badge = MissionBadges::Instance()->GetBadgeAtLevel(rank);
        return badge ? badge->Name() : "<none>";
    }
};

TEST_F(Badges, EveryRankHasItsBandsBadgeAndTheRestComeSoon) {
    MissionBadgesLayout::Build();
    EXPECT_EQ(BadgeOf(1), "RankBadgeMoreComingSoon") << "before the first frame";
    Frames(1);
    EXPECT_EQ(BadgeOf(1), "RankBadge01");
    // Ranks 5 and 6 are the two sides of the first band's edge; 99 is the last rank with a
    // numbered badge, and 0 and 100 lie just outside the range.
    EXPECT_EQ(BadgeOf(5), "RankBadge01");
    EXPECT_EQ(BadgeOf(6), "RankBadge02");
    EXPECT_EQ(BadgeOf(36), "RankBadge08");
    EXPECT_EQ(BadgeOf(99), "RankBadge10");
    EXPECT_EQ(BadgeOf(100), "RankBadgeMoreComingSoon");
    EXPECT_EQ(BadgeOf(0), "RankBadgeMoreComingSoon");
}

TEST_F(Badges, ARankListedTwiceIsAnErrorAndStopsTheMap) {
    MissionBadges& badges = MissionBadgesLayout::Build();
    // Rank 3 already belongs to the first badge. Placed at the front of the second list, before
    // the frame that builds the map, it is met ahead of that list's own ranks, so 3 keeps its
    // first badge and 7 is never entered.
    badges.AllBadges[1].LevelsShownAt.insert(badges.AllBadges[1].LevelsShownAt.begin(), 3);
    Frames(1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("rank 3"), std::string::npos) << errors[0];
    EXPECT_EQ(BadgeOf(3), "RankBadge01");
    EXPECT_EQ(BadgeOf(7), "RankBadgeMoreComingSoon");
}

} // namespace
} // namespace screens_test
