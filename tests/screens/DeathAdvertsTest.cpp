// The death screen's run-end advert decision and the 1000-coin video's lock-out text.
#include "ScreenFixture.h"
#include "core/GameData.h"
#include "screens/MenuDeath.h"
#include "screens/MenuDeathLayout.h"

namespace screens_test {
namespace {

using namespace std::chrono_literals;

class DeathAdverts : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        death = &Built(MenuDeathLayout::Build);
        Frames(1);
    }
    MenuDeath* death = nullptr;
};

// Every 8 run ends the cycle comes round: interstitial slots at the 2nd, 4th and 6th, the house
// advert at the 8th; 115 quiet seconds move the cycle on to the slot after the last one.
TEST_F(DeathAdverts, RunEndsWalkTheCycleAndAQuietSpellBringsTheNextAdvertForward) {
    const std::vector<int32_t> slots{0, 1, 1, 2, 2, 3, 3, 3};
    for (size_t run = 0; run < slots.size(); ++run) {
        death->ProcessAds();
        EXPECT_EQ(GameData::NumberOfRuns, static_cast<int32_t>(run) + 1);
        EXPECT_EQ(death->lastAdShown, slots[run]) << "after run end " << run + 1;
        Frames(1, 10);
    }
    Frames(1, 60);
    death->ProcessAds();
    EXPECT_EQ(GameData::NumberOfRuns, 3 * 2 + 2) << "115 s since start-up";
    death->ProcessAds();
    EXPECT_EQ(GameData::NumberOfRuns, 9);
}

TEST(LockOut, WritesHoursMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(MenuDeath::LockOutText(65s), "00:01:05");
    EXPECT_EQ(MenuDeath::LockOutText(119s), "00:01:59");
    EXPECT_EQ(MenuDeath::LockOutText(3725s), "01:02:05");
}

} // namespace
} // namespace screens_test
