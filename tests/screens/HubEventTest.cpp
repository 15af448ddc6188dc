// The hub's timed-event badge and the event's character and board on the showcase rider.
#include "EventFixture.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Clock.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/CharacterData.h"
#include "progression/EventHandler.h"
#include "progression/HoverboardData.h"
#include "screens/MenuMain2.h"
#include "screens/MenuMain2Layout.h"
#include "services/QLRemoteConfigData.h"

namespace screens_test {
namespace {

// Feeds a table of times to the static CountdownText, then builds the hub from its layout and
// checks its event badge and showcase. The hub cases set the event and player state first, through
// the fixture's Run and the static setters, and then call UpdateEventStuff by hand. That call has
// to be repeated after a later change of state, since the badge, the backups and the selected
// rider or board are read right after it.
struct CountdownCase {
    int32_t hours, minutes, seconds;
    const char* text;
};

class Countdown : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(Countdown, WritesDaysHoursOrMinutesAndSeconds) {
    const CountdownCase& c = GetParam();
    EXPECT_EQ(MenuMain2::CountdownText(c.hours, c.minutes, c.seconds), c.text);
}

// Days are rounded down: 47:59:59 is still 1 Day and 48:00:00 turns to 2 Days, while exactly 24
// hours stays in hours. With no hours left, minutes and seconds show, each padded to two digits.
INSTANTIATE_TEST_SUITE_P(
    Times, Countdown,
    ::testing::Values(CountdownCase{30, 0, 0, "1 Day"}, CountdownCase{47, 59, 59, "1 Day"},
                      CountdownCase{48, 0, 0, "2 Days"}, CountdownCase{24, 0, 0, "24 Hours"},
                      CountdownCase{1, 59, 0, "1 Hour"}, CountdownCase{0, 5, 9, "05 : 09"}),
    [](const auto& info) {
        // Test names may not hold spaces or punctuation, so letters join the numbers: 30, 0, 0
        // becomes H30M0S0.
        const CountdownCase& c = info.param;
        return "H" + std::to_string(c.hours) + "M" + std::to_string(c.minutes) + "S" +
               std::to_string(c.seconds);
    });

class Hub : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        hub = &Built(MenuMain2Layout::Build);
        // One frame puts the hub through its start and update passes before a case calls its
        // methods directly.
        Frames(1);
    }
    // A null reference counts as not shown, and only the object's own flag is read, not its
    // parents'.
    bool Shown(const engine::Ref<engine::SceneObject>& object) const {
        return object && object->ActiveSelf();
    }

    MenuMain2* hub = nullptr;
};

TEST_F(Hub, TheBadgeShowsTheRunningEventItsTimeAndAnUnclaimedRung) {
    hub->UpdateEventStuff();
    EXPECT_FALSE(Shown(hub->activeEventHolder));
    Run(2, 120);
    hub->UpdateEventStuff();
    EXPECT_TRUE(Shown(hub->activeEventHolder));
    EXPECT_TRUE(Shown(hub->eventIcons[2]));
    EXPECT_FALSE(Shown(hub->eventIcons[0]));
    EXPECT_EQ(Text(hub->eventTimerCountdown), "4 Days");
    EXPECT_TRUE(Shown(hub->claimEventReward)) << "120 tokens reach two rungs of 50";
    EXPECT_FALSE(Shown(hub->timeRemainingText));
    // 120 tokens at 50 a rung reach two rungs, and exactly those two are marked opened, so nothing
    // is left to claim.
    PlayerData::SetOpenedEventRewards({true, true, false, false});
    hub->UpdateEventStuff();
    EXPECT_FALSE(Shown(hub->claimEventReward));
}

TEST_F(Hub, ATokenCountOfZeroPerRungNeverShowsTheMarker) {
    Run(0, 500);
    events->allEvents[0].tokensPerLevel = 0;
    hub->UpdateEventStuff();
    EXPECT_FALSE(Shown(hub->claimEventReward));
    EXPECT_FALSE(MenuMain2::HasUnclaimedReward(0));
}

TEST_F(Hub, TheShowcaseWearsTheEventsLockedBoardAndPlayRestoresTheOwnOne) {
    PlayerData::SetBikeSelected(3);
    HoverboardData::GetDataForID(3)->Unlock();
    // With 13 and 14 owned as well, 15 is the event's first board still locked.
    HoverboardData::GetDataForID(13)->Unlock();
    HoverboardData::GetDataForID(14)->Unlock();
    Run(4, 0);
    hub->UpdateEventStuff();
    EXPECT_EQ(PlayerData::BikeSelected(), 15) << "the first of the shark boards not owned";
    EXPECT_EQ(PlayerData::SetBackUpBoard(), 3);
    hub->SwapBackToSelectedSkin();
    EXPECT_EQ(PlayerData::BikeSelected(), 3);
}

TEST_F(Hub, AnOwnedEventCharacterIsNeverTakenForTheBackUp) {
    CharacterData::GetDataForID(6)->Unlock(0);
    PlayerData::SetCharacterSelected(2);
    Run(0, 0);
    hub->UpdateEventStuff();
    EXPECT_EQ(PlayerData::CharacterSelected(), 2) << "Leon is owned: nothing to showcase";
    // The player now wears the event's own character, and the update must leave 2 as the backup
    // instead of storing 6.
    PlayerData::SetCharacterSelected(6);
    hub->UpdateEventStuff();
    EXPECT_EQ(PlayerData::SetBackUpSkin(), 2);
}

} // namespace
} // namespace screens_test
