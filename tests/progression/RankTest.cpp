// Ranks, stars and mission rotation: every rank walked, settlement order, skips and the cap on
// the levels that new missions are given at.
#include "ProgressionLaunch.h"
#include "core/GameData.h"

#include <algorithm>
#include <climits>
#include <set>

using namespace progression_test;

namespace {

// The rank ladder by the shown number of the last rank of each step.
struct Step {
    // Ranks are counted from 1 here, while Mission::CurrentRank and StepOf count from 0.
    int32_t lastRank;
    int32_t stars;
    int32_t coins;
};
// A row covers the ranks after the previous row's last up to its own, so {8, 5, 400} means ranks 6
// to 8 need 5 stars each and pay 400. Rows must stay in rising order because StepOf takes the
// first that fits.
constexpr Step kLadder[] = {
    {2, 3, 200},    {4, 4, 200},    {5, 4, 400},    {8, 5, 400},    {9, 6, 400},    {11, 6, 600},
    {14, 7, 600},   {17, 8, 800},   {19, 9, 800},   {20, 9, 1000},  {23, 10, 1000}, {24, 11, 1000},
    {26, 11, 1200}, {29, 12, 1200}, {32, 13, 1400}, {34, 14, 1400}, {35, 15, 1500}, {95, 15, 1500},
    {96, 20, 1500}, {97, 25, 1500}, {98, 30, 1500}, {99, 30, 9999},
};
// Counted from 0, so this is the rank shown as 99.
constexpr int32_t kTopRank = 98;
constexpr int32_t kBonusRanks = 35;

// Index 4 is shown as rank 5: rows ending at 2 and 4 are passed over and {5, 4, 400} is returned.
// An index past the table gets the last row.
const Step& StepOf(int32_t rankIndex) {
    for (const Step& step : kLadder) {
        if (rankIndex + 1 <= step.lastRank) {
            return step;
        }
    }
    return kLadder[std::size(kLadder) - 1];
}

// The rank, the stars in it and the coins paid, as the ladder says they must go.
struct Ladder {
    int32_t rank = 0;
    int32_t stars = 0;
    int32_t paidAtTop = 0;

    // Stars are added one by one so that a surplus carries over the rank's edge. With 2 of 3 stars
    // in rank index 0, adding 2 fills it with the first, pays 200 and leaves 1 star in index 1.
    int64_t AddStars(int32_t count) {
        int64_t paid = 0;
        for (int32_t star = 0; star < count; ++star) {
            if (++stars < StepOf(rank).stars) {
                continue;
            }
            // Payment and the count at the top both use the rank just filled, so they must come
            // before the rank is raised. Otherwise filling index 97 would already count as a
            // payment at the top.
            paid += StepOf(rank).coins;
            paidAtTop += rank == kTopRank ? 1 : 0;
            rank = std::min(rank + 1, kTopRank);
            stars = 0;
        }
        return paid;
    }
};

// The highest star value a new mission may have: 1 for rank indexes 0 to 4, 2 for 5 to 9 and 3
// from 10 on. A last level, worth four stars, is above every cap.
int32_t LevelCap(int32_t rank) {
    return rank < 5 ? 1 : rank < 10 ? 2 : 3;
}

// A plain search of the whole table, used to tell whether the game had a choice within the cap
// when it gave out a mission above it.
bool AnyFittingOutside(const std::set<int32_t>& excluded, int32_t cap) {
    for (int32_t index = 0; index < Mission::MissionCount; ++index) {
        const Mission& mission = Mission::OneStarMissions[index];
        if (!excluded.contains(index) && !mission.IsComplete() && mission.Stars() <= cap &&
            mission.TimesCompleted() < Mission::LevelCount - 1) {
            return true;
        }
    }
    return false;
}

// The argument is a mission index, as held in a slot, not a slot number. This just fills the
// progress; stars, coins and the new mission come with UpdateCurrentMissionSet.
void CompleteSlot(int32_t slot) {
    Mission& mission = Mission::OneStarMissions[slot];
    mission.SetProgress(static_cast<float>(mission.Goal()));
    ASSERT_TRUE(mission.IsComplete());
}

void ExpectDistinctOpenSlots() {
    const std::set<int32_t> slots{Mission::CurrentMissionA, Mission::CurrentMissionB,
                                  Mission::CurrentMissionC};
    EXPECT_EQ(slots.size(), 3u);
    for (const int32_t slot : slots) {
        EXPECT_FALSE(Mission::OneStarMissions[slot].IsComplete());
    }
}

// Completes slot A once and checks the payment, the rank, the bonus and the new mission.
void SettleOnce(Ladder& ladder) {
    // Index, stars and coins are read before the settlement, which replaces the mission in slot A
    // and raises the finished one's level, and with it its star value.
    const int32_t completed = Mission::CurrentMissionA;
    const int32_t stars = InSlotA().Stars();
    CompleteSlot(completed);
    const int32_t coinsBefore = PlayerData::Coins();
    Mission::UpdateCurrentMissionSet();
    const int64_t paid = ladder.AddStars(stars);
    ASSERT_EQ(PlayerData::Coins() - coinsBefore, paid) << "rank " << ladder.rank + 1;
    ASSERT_EQ(Mission::CurrentRank, ladder.rank);
    ASSERT_EQ(Mission::StarsInRank, ladder.stars);
    // The bonus follows the rank index up to 35 and stays there: index 20 gives 20, index 60 gives
    // 35.
    ASSERT_EQ(Mission::CurrentMultiplier, std::min(ladder.rank, kBonusRanks));
    ASSERT_EQ(GameData::ScoreMultipluerNoDouble(), 1 + std::min(ladder.rank, kBonusRanks));
    ASSERT_NE(Mission::CurrentMissionA, completed);
    ExpectDistinctOpenSlots();
    const int32_t cap = LevelCap(Mission::CurrentRank);
    // The finished mission is excluded too, since it may not come straight back into the slot. A
    // mission above the cap is accepted only when no other one fits.
    const std::set<int32_t> taken{completed, Mission::CurrentMissionA, Mission::CurrentMissionB,
                                  Mission::CurrentMissionC};
    EXPECT_TRUE(InSlotA().Stars() <= cap || !AnyFittingOutside(taken, cap));
}

} // namespace

TEST_F(LaunchTest, APlayerClimbsEveryRankAndIsPaidForEach) {
    Launch([] {
        StartGame();
        Ladder ladder;
        constexpr int kMostSettlements = 3000;
        // The ladder needs 1339 stars to fill the top rank twice. With at least one star per
        // settlement that takes at most 1339 rounds, so 3000 is a bound that stops a climb that
        // has stalled.
        for (int n = 0; n < kMostSettlements && ladder.paidAtTop < 2; ++n) {
            SettleOnce(ladder);
            // A failed ASSERT leaves just the function it stands in, so the loop has to ask for it
            // and stop. Otherwise one mismatch would be reported again in every later round.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
        }
        EXPECT_EQ(Mission::CurrentRank, kTopRank);
        EXPECT_EQ(ladder.paidAtTop, 2) << "the last rank pays again and stays";
    });
    // The first launch calls no save and its child ends without flushing, so the rank can be found
    // here only if the settlement stored it.
    Launch([] {
        Mission::LoadAll();
        EXPECT_EQ(Mission::CurrentRank, kTopRank);
        EXPECT_EQ(Mission::CurrentMultiplier, kBonusRanks);
    });
}

TEST_F(LaunchTest, TwoCompletedSlotsSettleInOrderWithFreshMissions) {
    Launch([] {
        StartGame();
        const int32_t a = Mission::CurrentMissionA;
        const int32_t b = Mission::CurrentMissionB;
        CompleteSlot(a);
        CompleteSlot(b);
        Mission::UpdateCurrentMissionSet();
        ExpectDistinctOpenSlots();
        EXPECT_NE(Mission::CurrentMissionA, a);
        EXPECT_NE(Mission::CurrentMissionB, b);
        // Slot A's finished mission is open again once settled, yet it must not turn up in slot B
        // within the same settlement.
        EXPECT_NE(Mission::CurrentMissionB, a);
        EXPECT_EQ(Mission::OneStarMissions[a].TimesCompleted(), 1);
        EXPECT_EQ(Mission::OneStarMissions[b].TimesCompleted(), 1);
        // Two first levels give 1 + 1 stars, one short of the 3 that fill the first rank.
        EXPECT_EQ(Mission::StarsInRank, 2);
        EXPECT_EQ(PlayerData::GetIntSecure("CurrentMissionA"), Mission::CurrentMissionA);
    });
}

TEST_F(LaunchTest, ALastLevelRepeatsAndCountsAsACompletedMission) {
    Launch([] {
        StartGame();
        const int32_t a = Mission::CurrentMissionA;
        InSlotA().SetTimesCompleted(Mission::LevelCount - 1);
        CompleteSlot(a);
        Mission::UpdateCurrentMissionSet();
        const Mission& done = Mission::OneStarMissions[a];
        // The level stays at the last one instead of running past the table, and the mission is
        // open again from 0.
        EXPECT_EQ(done.TimesCompleted(), Mission::LevelCount - 1);
        EXPECT_EQ(done.Progress(), 0);
        EXPECT_FALSE(done.IsComplete());
        EXPECT_EQ(Achievements::AchievementsArray[15].Progress(), 1);
        EXPECT_EQ(Mission::StarsInRank, 1) << "four stars: three fill rank 1, one is left";
    });
}

TEST_F(LaunchTest, ASkipAtLevelTwoEarnsTwoStars) {
    Launch([] {
        StartGame();
        Mission& mission = InSlotA();
        // One completion puts the mission at level two, worth two stars. The skip must pay these
        // in full, and 2 of 3 stars leave the rank where it was.
        mission.SetTimesCompleted(1);
        mission.Skip = true;
        mission.SetProgress(static_cast<float>(mission.Goal()));
        EXPECT_FALSE(mission.Skip);
        Mission::UpdateCurrentMissionSet();
        EXPECT_EQ(Mission::StarsInRank, 2);
        EXPECT_EQ(Mission::CurrentRank, 0);
    });
}

TEST_F(LaunchTest, NewMissionsKeepToTheRanksLevelsWhileAnyFit) {
    Launch([] {
        StartGame();
        // Index 4 is the last rank with a cap of one star. It needs 4 stars, and the two
        // settlements here bring 1 and then 2, so the cap holds throughout the test.
        Mission::CurrentRank = 4;
        CompleteSlot(Mission::CurrentMissionA);
        Mission::UpdateCurrentMissionSet();
        EXPECT_EQ(InSlotA().TimesCompleted(), 0);
        // Every mission outside the slots past its first level: a loopable one is taken anyway.
        for (int32_t index = 0; index < Mission::MissionCount; ++index) {
            // The current mission of slot A is raised as well, so after this no mission outside B
            // and C is worth a single star and the cap cannot be kept.
            if (index != Mission::CurrentMissionB && index != Mission::CurrentMissionC) {
                Mission::OneStarMissions[index].SetTimesCompleted(1);
            }
        }
        const int32_t a = Mission::CurrentMissionA;
        CompleteSlot(a);
        Mission::UpdateCurrentMissionSet();
        EXPECT_NE(Mission::CurrentMissionA, a);
        ExpectDistinctOpenSlots();
    });
}

TEST_F(LaunchTest, ARankRewardStopsAtTheTopOfTheWallet) {
    Launch([] {
        StartGame();
        // The third star fills the first rank and pays 200 with room for just 100. The sum would
        // overflow an int, so the wallet must stop at INT_MAX while the rank still rises.
        GameData::SetCoinsToSpend(INT_MAX - 100);
        Mission::StarsInRank = 2;
        CompleteSlot(Mission::CurrentMissionA);
        Mission::UpdateCurrentMissionSet();
        EXPECT_EQ(Mission::CurrentRank, 1);
        EXPECT_EQ(GameData::CoinsToSpend(), INT_MAX);
        EXPECT_EQ(PlayerData::Coins(), INT_MAX);
    });
}

TEST(RankStorage, StoredRanksOutsideTheTableReadAsDefaults) {
    struct Case {
        int32_t stored[3]; // rank, stars, bonus
        int32_t expected[3];
    };
    // A bad rank, star count or bonus is replaced by itself: {5, 3, 1000} keeps rank and stars and
    // takes the bonus that belongs to rank 5. Rank index 40 needs 15 stars, so 14 is the most it
    // can hold, and a stored 15 reads as 0.
    const Case cases[] = {
        {{120, 999, 1000}, {0, 0, 0}}, {{-3, -1, -1}, {0, 0, 0}},   {{5, 3, 1000}, {5, 3, 5}},
        {{40, 14, 35}, {40, 14, 35}},  {{40, 15, 35}, {40, 0, 35}},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        EXPECT_TRUE(RunLaunch(folder.path(), [&] {
            PlayerData::SetIntSecure("CurrentRank", c.stored[0]);
            PlayerData::SetIntSecure("StarsInRank", c.stored[1]);
            PlayerData::SetIntSecure("CurrentMultiplier", c.stored[2]);
            PlayerData::SaveAll();
        }));
        EXPECT_TRUE(RunLaunch(folder.path(), [&] {
            // Loading alone must put the values right, so no settlement runs before the checks.
            Mission::LoadAll();
            EXPECT_EQ(Mission::CurrentRank, c.expected[0]) << c.stored[0];
            EXPECT_EQ(Mission::StarsInRank, c.expected[1]) << c.stored[1];
            EXPECT_EQ(Mission::CurrentMultiplier, c.expected[2]) << c.stored[2];
        }));
    }
}
