// The rank display of the missions-complete screen: numbers, multipliers, coins and the bar for a
// rank, and the rank-bar animation that carries stars over a rank-up.
#include "ScreenFixture.h"
#include "core/GameData.h"
#include "progression/Mission.h"
#include "screens/MenuMissionsComplete.h"
#include "screens/MenuMissionsCompleteLayout.h"
#include "screens/MissionBadgesLayout.h"

namespace screens_test {
namespace {

// Sets the static rank state in Mission, calls the missions-complete menu's text and bar methods
// directly, and reads back the texts, the badge and the bar's scale. Ranks are stored from zero,
// so a stored 1 is shown as 2. The bar animation is a routine that moves on only while Frames
// steps the scene, which lets a case look at it halfway.
class Rank : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Built(MissionBadgesLayout::Build);
        menu = &Built(MenuMissionsCompleteLayout::Build);
        Frames(1);
    }
    void SetRank(int32_t rank, int32_t stars) {
        Mission::CurrentRank = rank;
        Mission::StarsInRank = stars;
        // The multiplier follows the rank up to its cap, so the three statics describe one
        // consistent player.
        Mission::CurrentMultiplier = std::min(rank, Mission::MaxMultiplier);
    }
    // This is a scale, not a fraction: 2 of 3 stars reads 6, which puts a full bar at 9.
    float Fill() const { return menu->XPBarFill->transform().LocalScale().x; }

    MenuMissionsComplete* menu = nullptr;
};

struct NextCase {
    int32_t rank;
    const char* next;
    const char* nextLevel;
};

// Rank already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class NextMultiplier : public Rank, public ::testing::WithParamInterface<NextCase> {};

// The next rank's text says what reaching it really gives: the bonus stops growing at rank 36.
TEST_P(NextMultiplier, IsWhatTheNextRankGives) {
    SetRank(GetParam().rank, 0);
    menu->SetMultiplierText(GetParam().rank);
    EXPECT_EQ(Text(menu->NextMultiplier), GetParam().next);
    EXPECT_EQ(Text(menu->NextLevel), GetParam().nextLevel);
}

// The next level shown is the stored rank plus 2, as 33 gives 35. The multiplier keeps pace up to
// x36 at stored rank 34 and then stays there, while the level number goes on until 98, which has
// no next.
INSTANTIATE_TEST_SUITE_P(
    Ranks, NextMultiplier,
    ::testing::Values(NextCase{0, "x2 multiplier", "2"}, NextCase{33, "x35 multiplier", "35"},
                      NextCase{34, "x36 multiplier", "36"}, NextCase{35, "x36 multiplier", "37"},
                      NextCase{60, "x36 multiplier", "62"}, NextCase{98, "x36 multiplier", ""}),
    [](const auto& info) { return "Rank" + std::to_string(info.param.rank); });

TEST_F(Rank, TheTextsOfARankFollowTheSettledState) {
    GameData::SetCoinsToSpend(12345678);
    SetRank(1, 2);
    menu->SetBarExternal();
    EXPECT_EQ(Text(menu->CurrentLevel), "2");
    EXPECT_EQ(Text(menu->CurrentMultiplier), "x2 multiplier");
    EXPECT_EQ(Text(menu->CurrentMultiplierStar), "x2");
    EXPECT_EQ(Text(menu->NextMultiplierStar), "x3");
    EXPECT_EQ(Text(menu->NextRankCoinAmount), "200");
    EXPECT_EQ(Text(menu->ProgressToNext), "2/3");
    EXPECT_EQ(Text(menu->CoinAmount), "12,345,678");
    EXPECT_FLOAT_EQ(Fill(), 6);
    EXPECT_EQ(menu->rightBadge->Name(), "RankBadge01") << "rank 3 is in the first band";
}

TEST_F(Rank, TheLastRankHasNoNextNumberAndTheComingSoonBadge) {
    SetRank(98, 10);
    menu->SetBarExternal();
    EXPECT_EQ(Text(menu->NextLevel), "");
    EXPECT_EQ(Text(menu->NextMultiplierStar), "x36");
    EXPECT_EQ(Text(menu->NextRankCoinAmount), "9999");
    EXPECT_EQ(menu->rightBadge->Name(), "RankBadgeMoreComingSoon");
}

TEST_F(Rank, ABarFilledPastItsRankCarriesTheRestIntoTheNext) {
    SetRank(0, 2);
    menu->SetBarExternal();
    // Three stars of a skipped level-3 mission with 2 of 3 in rank 1.
    SetRank(1, 2);
    // The arguments are the stars gained, then the stars and the rank held before. 2 + 3 makes 5
    // stars: 3 fill the first rank and 2 are left for the second, which matches the state set
    // above.
    menu->StartRoutine(menu->UpdateProgressBar(3, 2, 0));
    EXPECT_TRUE(menu->runningCoroutine);
    // 40 frames are two thirds of a second, when the bar has just been emptied; the 80 after them
    // complete two seconds.
    Frames(40);
    EXPECT_FLOAT_EQ(Fill(), 0) << "a full bar starts again at the next rank";
    Frames(80);
    EXPECT_FALSE(menu->runningCoroutine);
    EXPECT_FLOAT_EQ(Fill(), 6) << "2 of the 3 stars of rank 2";
    EXPECT_EQ(Text(menu->CurrentLevel), "2");
}

TEST_F(Rank, ARunStartingCutsTheBarShort) {
    SetRank(0, 0);
    menu->SetBarExternal();
    menu->StartRoutine(menu->UpdateProgressBar(1, 0, 0));
    // The state changes before the routine has had a frame, so the bar must stop short of 3, the
    // mark for one star of three.
    GameData::GameState = GameState::Playing;
    Frames(60);
    EXPECT_LT(Fill(), 3);
    // The game state is static and outlives the scene, so it is put back by hand.
    GameData::GameState = GameState::MainMenu;
}

} // namespace
} // namespace screens_test
