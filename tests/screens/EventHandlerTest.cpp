// The timed events: the remote list read by key or by position, the schedule between launches and
// returns to the foreground, and the paying of ladder rewards. Each test is a launch of its own
// (ctest runs every case in its own process), on the in-memory store and a clock set by the test.
#include "progression/EventHandler.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Clock.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/CharacterData.h"
#include "progression/HoverboardData.h"
#include "services/QLRemoteConfigData.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Drives one handler by hand. Apply gives it a list, Later moves the clock, and Check or Resume
// then lets it act on the new time; moving the clock alone changes nothing in the schedule.
// Progress is read back through the handler's static accessors and PlayerData, which is why every
// case needs a store of its own.
class Events : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::Set(*engine::Clock::Parse("2027-03-01T12:00:00"));
        handler = &engine::World::Get().Create("Events").AddComponent<EventHandler>();
    }
    void TearDown() override { engine::World::Get().ClearScene(); }

    // Sets the processed flag by hand, as no remote configuration is fetched here.
    void Apply(std::string_view list) {
        handler->ApplyEventList(EventHandler::ParseEventList(list));
        handler->hasProcessedRemoteConfig = true;
    }
    // Runs the check alone. Unlike Resume it does not renew the chance to start an event.
    void Check() { handler->StartRoutine(handler->CheckEvent()); }
    // Goes through the world's pause notice, so the handler reacts as it does on a return to the
    // foreground: it may start an event again, and it checks.
    void Resume() { engine::World::Get().NotifyPause(false); }
    void Later(std::chrono::seconds span) { engine::Clock::Set(engine::Clock::Now() + span); }
    // Ids count from 1 while CurrentEventID is an index from 0, so the event with id 2 is current
    // as 1.
    std::vector<int32_t> ActiveIds() const {
        std::vector<int32_t> ids;
        for (const CustomEvent& event : handler->allEvents) {
            if (event.isActive) {
                ids.push_back(event.id);
            }
        }
        return ids;
    }

    EventHandler* handler = nullptr;
};

// One remote list and what should come of it. With no active event the hours and tokens are not
// compared, so those cases hold zeros.
struct ListCase {
    const char* text;
    std::vector<int32_t> active;
    // Hours and tokens of the first active event.
    int32_t hours;
    int32_t tokens;
};

class RemoteList : public Events, public ::testing::WithParamInterface<ListCase> {};

TEST_P(RemoteList, SwitchesOnWhatTheListGives) {
    const ListCase& c = GetParam();
    Apply(c.text);
    EXPECT_EQ(ActiveIds(), c.active) << c.text;
    for (const CustomEvent& event : handler->allEvents) {
        if (event.isActive) {
            EXPECT_EQ(event.duration, c.hours) << c.text;
            EXPECT_EQ(event.tokensPerLevel, c.tokens) << c.text;
            // Only the first active event is compared, since a case carries a single pair of
            // values.
            break;
        }
    }
}

// The lists run from well-formed to unreadable. An id without an event in the table, such as 9,
// switches nothing on, and neither does 99999999999, which does not fit in 32 bits. Cases are
// named by index because gtest allows only letters, digits and underscores in a name, which the
// list texts would break.
INSTANTIATE_TEST_SUITE_P(
    Lists, RemoteList,
    ::testing::Values(
        ListCase{QLRemoteConfigData::kDefaultEvents, {1, 2, 3, 4, 5}, 72, 50},
        ListCase{"[]", {}, 0, 0},
        ListCase{"[{\"id\": 4,\"hours\": 24,\"tokensPerLevel\": 10}]", {4}, 24, 10},
        // Keys are not read: the first three values are id, hours and tokens.
        ListCase{"[{\"hours\": 2,\"id\": 30,\"x\": 4}]", {2}, 30, 4},
        ListCase{"[{\"id\": 9,\"hours\": 1,\"tokensPerLevel\": 1}]", {}, 0, 0},
        // A break in the second entry: the first event of the table, with its own values.
        ListCase{"[{\"id\": 3,\"hours\": 5,\"tokensPerLevel\": 7},{\"id\": 2,\"hours\": 9}]",
                 {1},
                 72,
                 50},
        // Valid JSON with the three keys is read by key, whatever its spacing.
        ListCase{"[ {\"id\": 1,\"hours\": 5,\"tokensPerLevel\": 7}]", {1}, 5, 7},
        ListCase{"[\n{\"id\": 1,\"hours\": 5,\"tokensPerLevel\": 7}]", {1}, 5, 7},
        ListCase{"[{\"id\": 99999999999,\"hours\": 5,\"tokensPerLevel\": 7}]", {}, 0, 0},
        ListCase{"[{\"id\": x,\"hours\": 5,\"tokensPerLevel\": 7}]", {}, 0, 0},
        ListCase{"not a list", {}, 0, 0}, ListCase{"", {}, 0, 0}),
    [](const auto& info) { return "List" + std::to_string(info.index); });

TEST_F(Events, WithoutActiveEventsNothingIsScheduled) {
    Apply("[]");
    handler->SetUpFirstEvent();
    EXPECT_EQ(EventHandler::CurrentEventID(), EventHandler::NoEvent);
    Check();
    EXPECT_FALSE(EventHandler::CurrentEventStarted());
    EXPECT_TRUE(handler->canStartEvent) << "a check without an event leaves the start chance";
}

TEST_F(Events, TheFirstEventStartsAtTheFirstCheckAfterTenMinutesOnAResume) {
    Apply(QLRemoteConfigData::kDefaultEvents);
    handler->SetUpFirstEvent();
    EXPECT_EQ(EventHandler::CurrentEventID(), 0);
    Later(5min);
    Check();
    EXPECT_FALSE(EventHandler::CurrentEventStarted()) << "not before the earliest start";
    // Fifteen minutes have now passed, so the time is no longer the obstacle: the check at five
    // minutes used up the chance, and only Resume gives it back.
    Later(10min);
    Check();
    EXPECT_FALSE(EventHandler::CurrentEventStarted()) << "only the first check of a resume starts";
    // A leftover amount, so that the 0 below proves that the start clears the tokens.
    PlayerData::SetEventCoins(77);
    Resume();
    ASSERT_TRUE(EventHandler::CurrentEventStarted());
    EXPECT_TRUE(EventHandler::ActiveEvent());
    EXPECT_EQ(EventHandler::NumberOfEventsPlayed(), 1);
    EXPECT_EQ(PlayerData::EventCoins(), 0);
    // A start also lays out fresh claim marks, one for each of the ten rungs, and four marks for
    // the items unlocked during the event.
    EXPECT_EQ(PlayerData::OpenedEventRewards(), std::vector<bool>(10, false));
    EXPECT_EQ(PlayerData::UnlockedThisEvent(), std::vector<bool>(4, false));
    // The clock has not moved since the start, so the full 72 hours remain.
    EXPECT_EQ(EventHandler::GetEventTimeRemaining(), 72 * 3600);
}

TEST_F(Events, AnEndedEventHandsOverToTheNextActiveOneAndALoneOneRepeats) {
    Apply("[{\"id\": 2,\"hours\": 1,\"tokensPerLevel\": 10},{\"id\": 4,\"hours\": 2,"
          "\"tokensPerLevel\": 10}]");
    handler->SetUpFirstEvent();
    // The first active event has id 2, which is index 1; index 0 is passed over because its event
    // is not active.
    EXPECT_EQ(EventHandler::CurrentEventID(), 1);
    Later(11min);
    Resume();
    ASSERT_TRUE(EventHandler::CurrentEventStarted());
    // Exactly the event's length, so the remaining time reaches 0 and the next check ends it.
    Later(1h);
    EXPECT_EQ(EventHandler::GetEventTimeRemaining(), 0) << "never below zero";
    Resume();
    EXPECT_FALSE(EventHandler::CurrentEventStarted()) << "ended, and the next waits ten minutes";
    EXPECT_EQ(EventHandler::CurrentEventID(), 3);

    Apply("[{\"id\": 4,\"hours\": 1,\"tokensPerLevel\": 10}]");
    // Leaves id 4 as the only active event, whatever the earlier list switched on.
    for (CustomEvent& event : handler->allEvents) {
        event.isActive = event.id == 4;
    }
    Later(11min);
    Resume();
    ASSERT_TRUE(EventHandler::CurrentEventStarted());
    // Two hours are enough to end the event whether it has the two hours of the first list or the
    // one hour of the second.
    Later(2h);
    Resume();
    EXPECT_EQ(EventHandler::CurrentEventID(), 3) << "a lone active event comes round again";
    Later(11min);
    Resume();
    EXPECT_TRUE(EventHandler::CurrentEventStarted());
    // Event 2 was played once and event 4 twice; a repeat counts like any other start.
    EXPECT_EQ(EventHandler::NumberOfEventsPlayed(), 3);
}

TEST_F(Events, ClaimingTheLastRungEndsTheEventAtTheNextCheck) {
    Apply(QLRemoteConfigData::kDefaultEvents);
    handler->SetUpFirstEvent();
    Later(11min);
    Resume();
    ASSERT_TRUE(EventHandler::ActiveEvent());
    std::vector<bool> opened(10, false);
    // Only the last rung is marked. The nine below it stay unclaimed, and the event still counts
    // as finished.
    opened.back() = true;
    PlayerData::SetOpenedEventRewards(opened);
    EXPECT_FALSE(EventHandler::ActiveEvent());
    // ActiveEvent turns false as soon as the rung is claimed, but moving on to the next index
    // takes a check.
    Resume();
    EXPECT_FALSE(EventHandler::CurrentEventStarted());
    EXPECT_EQ(EventHandler::CurrentEventID(), 1);
}

TEST_F(Events, TheBackgroundPushesTheEarliestStartOnlyOnceItHasPassed) {
    Apply(QLRemoteConfigData::kDefaultEvents);
    handler->SetUpFirstEvent();
    // Reads the stored value directly, because the schedule has to survive the app being closed.
    const auto earliest = [] {
        return engine::PreferenceStore::Main().GetInt(EventHandler::MinimumStartTimeKey);
    };
    const int32_t first = earliest();
    Later(2min);
    handler->OnEventHandlerClose();
    EXPECT_EQ(earliest(), first) << "a start still to come stays";
    // Now 22 minutes after the set-up and past the ten-minute wait, so closing sets a new start
    // 600 s from now. At 2 minutes the wait was still running and the stored time stayed as it
    // was.
    Later(20min);
    handler->OnEventHandlerClose();
    EXPECT_EQ(earliest(), engine::Clock::UnixSeconds() + 600);
}

TEST_F(Events, AStoredIndexOutsideTheTableReadsAsNoEvent) {
    // Written straight to the store to imitate a saved index that the table does not have. The
    // started flag is set as well, so the check meets a running event that cannot be looked up and
    // must still report no time remaining.
    engine::PreferenceStore::Main().SetInt(EventHandler::CurrentEventKey, 17);
    engine::PreferenceStore::Main().SetInt(EventHandler::CurrentEventStartedKey, 1);
    EXPECT_EQ(EventHandler::CurrentEventID(), EventHandler::NoEvent);
    EXPECT_EQ(EventHandler::GetCurrentEvent(), nullptr);
    Apply(QLRemoteConfigData::kDefaultEvents);
    Check();
    EXPECT_EQ(EventHandler::GetEventTimeRemaining(), 0);
}

TEST_F(Events, CountedRewardsGoToTheWalletsAndStocks) {
    // The starting amounts are set in GameData and the totals read from PlayerData, so a reward
    // has to reach the saved wallet too: 100 + 2000 gives 2100 coins, and 3 + 5 gives 8 gems.
    GameData::SetCoinsToSpend(100);
    GameData::GemsToSpend = 3;
    EventHandler::HandleRewardingPlayer(RewardType::Coin, 2000);
    EventHandler::HandleRewardingPlayer(RewardType::Gem, 5);
    EventHandler::HandleRewardingPlayer(RewardType::Helmet, 5);
    EventHandler::HandleRewardingPlayer(RewardType::DeathRocket, 2);
    EventHandler::HandleRewardingPlayer(RewardType::SuperBoost, 1);
    EXPECT_EQ(PlayerData::Coins(), 2100);
    EXPECT_EQ(PlayerData::Gems(), 8);
    EXPECT_EQ(PlayerData::Helmet(), GameData::HelmetQuantity());
    EXPECT_EQ(GameData::HelmetQuantity(), 5);
    EXPECT_EQ(PlayerData::DeathRocket(), 2);
    EXPECT_EQ(PlayerData::SuperBoost(), 1);
}

TEST_F(Events, AnItemIsUnlockedOnceAndPaysItsGemsWhenOwned) {
    PlayerData::SetUnlockedThisEvent(std::vector<bool>(4, false));
    const HoverboardData& cactus = *HoverboardData::GetDataForID(6);
    ASSERT_FALSE(cactus.IsUnlocked());
    EXPECT_FALSE(EventHandler::CheckIfShouldGiveAlternativeReward(RewardType::BoardCactus));
    EventHandler::HandleRewardingPlayer(RewardType::BoardCactus, 1);
    EXPECT_TRUE(cactus.IsUnlocked());
    EXPECT_EQ(PlayerData::BikeSelected(), 6);
    // Mark 1 of the four belongs to this board. It tells an item won in this event from one owned
    // before.
    EXPECT_TRUE(PlayerData::UnlockedThisEvent()[1]);
    EXPECT_FALSE(EventHandler::CheckIfShouldGiveAlternativeReward(RewardType::BoardCactus))
        << "unlocked by this very event, it shows as the item";

    const int32_t gems = PlayerData::Gems();
    // Brings the spendable gems level with the saved ones, so that the 25 paid for an owned board
    // is counted from the same base.
    GameData::GemsToSpend = gems;
    EventHandler::HandleRewardingPlayer(RewardType::BoardCactus, 1);
    EXPECT_EQ(PlayerData::Gems(), gems + 25);

    // With the marks cleared, an owned item counts as owned from before the event, so the
    // character unlocked next calls for the alternative reward.
    PlayerData::SetUnlockedThisEvent(std::vector<bool>(4, false));
    CharacterData::GetDataForID(10)->Unlock(0);
    EXPECT_TRUE(EventHandler::CheckIfShouldGiveAlternativeReward(RewardType::CharAustin))
        << "Austin is character 10";
    // A character not yet owned is given as itself, and a counted reward such as gems has no
    // alternative.
    EXPECT_FALSE(EventHandler::CheckIfShouldGiveAlternativeReward(RewardType::CharDave));
    EXPECT_FALSE(EventHandler::CheckIfShouldGiveAlternativeReward(RewardType::Gem));
}

} // namespace
