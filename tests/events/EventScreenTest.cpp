// The event screen in a bare scene: an event that asks for no tokens or lasts no hours shows an
// empty bar and dial and nothing to claim, and the screen is not offered while no event runs.
#include "core/PlayerData.h"
#include "engine/scene/Clock.h"
#include "menus/NMenuManager.h"
#include "progression/EventHandler.h"
#include "screens/EventMenu.h"
#include "screens/EventMenuLayout.h"
#include "screens/RewardUIElement.h"
#include "services/QLRemoteConfigData.h"
#include "tests/screens/EventFixture.h"

namespace {

class EventScreen : public screens_test::EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        menu = &Built(EventMenuLayout::Build);
        Frames(1);
    }
    int ClaimButtonsShown() const {
        int shown = 0;
        for (const auto& tile : menu->rewardedElementList) {
            shown += tile && tile->btnClaimReward->object().ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    EventMenu* menu = nullptr;
};

TEST_F(EventScreen, TokensWithinTheRungFillTheBarAndOnlyReachedRungsCanBeClaimed) {
    Run(0, 130);
    menu->Show();
    Frames(1);
    EXPECT_EQ(Text(menu->collectedTokens), "30/50");
    EXPECT_FLOAT_EQ(menu->progressBar->transform().LocalScale().x, 0.6f);
    EXPECT_EQ(Text(menu->eventTitle), "Cactus Event");
    // The countdown takes its first second off at once: 71:59:59 left.
    EXPECT_EQ(Text(menu->eventTimeRemaining), "2 Days");
    ASSERT_EQ(menu->rewardedElementList.size(), 10u);
    EXPECT_EQ(ClaimButtonsShown(), 1) << "level 2 waits for level 1";
    EXPECT_TRUE(menu->rewardedElementList[2]->levelObject->ActiveSelf());
}

TEST_F(EventScreen, NoTokensPerRungOrNoHoursNeverDivideByZero) {
    Run(0, 500);
    events->allEvents[0].tokensPerLevel = 0;
    events->allEvents[0].duration = 0;
    menu->Show();
    Frames(1);
    EXPECT_EQ(Text(menu->collectedTokens), "0/0");
    EXPECT_FLOAT_EQ(menu->progressBar->transform().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(menu->CountdownTimerSpriteMat->FillAmount(), 0);
    EXPECT_EQ(EventHandler::RewardLevel(), 0);
    EXPECT_EQ(ClaimButtonsShown(), 0);
    EXPECT_FALSE(EventHandler::CanClaimRung(0));
    EXPECT_TRUE(errors.empty());
}

TEST_F(EventScreen, ClaimFlagsOfAnotherLadderAreNeverReadPastTheirEnd) {
    Run(3, 400);
    PlayerData::SetOpenedEventRewards({true, true});
    menu->Show();
    Frames(1);
    ASSERT_EQ(menu->rewardedElementList.size(), 20u);
    EXPECT_FALSE(EventHandler::CanClaimRung(2)) << "the stored flags end before this rung";
    EXPECT_FALSE(EventHandler::ClaimRung(19, RewardType::BoardRocket, 1));
    EXPECT_FALSE(EventHandler::ClaimRung(-1, RewardType::Coin, 100));
    EXPECT_FALSE(EventHandler::ClaimRung(20, RewardType::Coin, 100));
}

} // namespace
