// A timed event in the game itself, from its start to its last rung and on to the next, across
// launches on one data folder with the wall clock moved between them. Tokens come from runs that
// end with event coins collected; every rung is claimed through the event screen's tiles.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "player/GamePlayer.h"
#include "progression/CharacterData.h"
#include "progression/EventHandler.h"
#include "progression/HoverboardData.h"
#include "progression/Mission.h"
#include "screens/EventMenu.h"
#include "screens/EventRewardMenu.h"
#include "screens/MenuDeath.h"
#include "screens/MenuMain2.h"
#include "screens/MenuMysteryCard.h"
#include "screens/RewardUIElement.h"
#include "tests/support/GameLaunch.h"

#include <fmt/format.h>

namespace {

using launch_test::Game;

// The rung numbers count from zero, so the claims below run from 0 to 9.
constexpr int32_t kCactusRungs = 10;
constexpr int32_t kCharacterRung = 4;
constexpr int32_t kMysteryCardRung = 6;

EventMenu* Events() {
    return NMenuManager::Manager->MenuEvent.Get();
}

EventRewardMenu* Banner() {
    return EventHandler::instance->eventRewardMenu.Get();
}

// One means that the hub is alone on the stack, which is how the tests notice a screen left open
// or a second hub.
size_t StackSize() {
    return NMenuManager::Manager->MenuStack.size();
}

// A run from the hub that ends with these event coins picked up, and home again.
void RunCollecting(Game& game, int32_t eventCoins) {
    game.Run("press TapToPlay");
    game.Seconds(2);
    ASSERT_EQ(GameData::GameState, GameState::Playing);
    // Set once the run is under way and just before it ends, so that the collected amount is
    // exactly this.
    GameData::SetEventCoinsCollected(eventCoins);
    // Straight to the death screen: no best score and no mission completed.
    PlayerData::SetBestScore(1e8f);
    Mission::CompletedAMission = false;
    // Ends the run directly instead of waiting for a collision, so the outcome does not depend on
    // the track.
    GamePlayer::gamePlayer->SendToDeathMenu();
    game.Seconds(4);
    game.Run("until MenuDeath 20");
    game.Run("press HomeButton");
    game.Seconds(1.5);
    // A failed assertion here leaves this helper only; the caller goes on unless it checks for
    // itself.
    ASSERT_TRUE(Game::Top<MenuMain2>());
}

// Shows a rung's tile in the list, presses its claim button and answers what the claim opened.
void Claim(Game& game, int32_t rung, bool backKey) {
    EventMenu* events = Events();
    // The list scrolls until the rung's claim button is in view.
    const std::string button = fmt::format("rewardedElementList[{}].btnClaimReward", rung);
    // The button is tested before each move, so a rung already in view is not scrolled away. The
    // two frames let the list settle at its new place before the next test.
    for (float value = 0; value <= 1 && !Game::Pressable(button); value += 0.05f) {
        events->scrollRect->SetValue(value);
        game.Frames(2);
    }
    // A press that finds no usable button gives false. The picture and the offset then show where
    // the list had stopped.
    if (!game.Run("press " + button)) {
        game.Shot(fmt::format("event-unpressable-{}", rung));
        FAIL() << "rung " << rung << " at offset " << events->scrollRect->Offset();
    }
    game.Frames(2);
    // A card rung takes another path: it opens the card screen, where a card is picked and then
    // dismissed, and the banner is not involved.
    if (rung == kMysteryCardRung) {
        ASSERT_TRUE(Game::Top<MenuMysteryCard>()) << "a card rung opens the card screen";
        game.Seconds(1.5);
        game.Run("press CardButton1");
        game.Seconds(1.5);
        game.Shot("event-card");
        game.Run("press TapToContinue");
        game.Seconds(0.6);
    } else {
        ASSERT_TRUE(Banner()->IsPanelShowing()) << "rung " << rung;
        if (rung == kCharacterRung) {
            game.Shot("event-banner");
        }
        EXPECT_FALSE(events->IsPanelShowing()) << "the banner hides the event screen";
        // The back key must close the banner just as a tap does, and lead to the same screen.
        game.Run(backKey ? "key Escape" : "press tapToContinue");
        game.Frames(2);
        EXPECT_FALSE(Banner()->IsPanelShowing());
    }
    ASSERT_TRUE(Game::Top<EventMenu>());
    EXPECT_TRUE(events->IsPanelShowing()) << "rung " << rung << " leads back to the event";
    // The claim is checked in the saved player data too, not just by the screen that comes back.
    EXPECT_TRUE(PlayerData::OpenedEventRewards()[static_cast<size_t>(rung)]);
}

// Four launches share one folder, so what one of them saved is all the next one knows; the clock
// given to each decides whether an event is waiting, running or over.
TEST(EventJourney, AnEventRunsFromItsStartToItsLastRungAndHandsOverToTheNext) {
    launch_test::TempFolder folder;
    ASSERT_TRUE(launch_test::Launch(folder.path(), "2027-03-01T12:00:00", [](Game& game) {
        EXPECT_FALSE(NMenuManager::Manager->MenuMain2->activeEventHolder->ActiveSelf());
        // Asked for directly, past the hidden button, to show that the screen itself refuses to
        // open without an event.
        NMenuManager::Manager->ShowEventMenu();
        EXPECT_TRUE(Game::Top<MenuMain2>()) << "no event runs: the event screen is not offered";
        // The pause chooses the event; the start time it sets lies in the future, so nothing runs
        // yet in this launch.
        game.Run("suspend");
        game.Run("resume");
        game.Seconds(1);
        EXPECT_EQ(EventHandler::CurrentEventID(), 0) << "the first pause chose the first event";
        EXPECT_FALSE(EventHandler::CurrentEventStarted()) << "it starts ten minutes later";
    }));
    // Eleven minutes after the first launch, one more than the ten-minute delay.
    ASSERT_TRUE(launch_test::Launch(folder.path(), "2027-03-01T12:11:00", [](Game& game) {
        ASSERT_TRUE(EventHandler::ActiveEvent()) << "the hub's check after a launch started it";
        ASSERT_TRUE(NMenuManager::Manager->MenuMain2->activeEventHolder->ActiveSelf());
        // Enough for all ten rungs: 520 is ten times 50 with 20 left over, which agrees with the
        // "20/50" shown on the event screen.
        RunCollecting(game, 520);
        EXPECT_EQ(PlayerData::EventCoins(), 520);
        game.Run("press btnEventPressed");
        game.Seconds(1);
        ASSERT_TRUE(Game::Top<EventMenu>());
        EXPECT_EQ(Events()->eventTitle->Text(), "Cactus Event");
        EXPECT_EQ(Events()->collectedTokens->Text(), "20/50");
        game.Shot("event");
        // Read before the first claim, so that the rise is measured against it and not against a
        // fixed balance.
        const int32_t coins = PlayerData::Coins();
        for (int32_t rung = 0; rung < kCactusRungs; ++rung) {
            // The second rung alone is closed with the back key, the others by tapping.
            Claim(game, rung, rung == 1);
            // A fatal failure inside the helper does not stop this loop, and the remaining claims
            // would start from the wrong screen.
            if (::testing::Test::HasFatalFailure()) {
                return;
            }
            if (rung == 3) {
                game.Shot("event-claimed");
            }
        }
        // A lower bound, so that coins from another rung would not fail the test.
        EXPECT_GE(PlayerData::Coins(), coins + 7000) << "the two coin rungs, paid once each";
        EXPECT_TRUE(CharacterData::GetDataForID(6)->IsUnlocked(0)) << "Leon is won, not sold";
        EXPECT_TRUE(HoverboardData::GetDataForID(6)->IsUnlocked());
        EXPECT_TRUE(EventHandler::CollectedAllRewards());
        // Claiming the last rung ends the event's active state, although its time has not run out.
        EXPECT_FALSE(EventHandler::ActiveEvent());
        game.Run("press btnHome");
        game.Seconds(1);
        ASSERT_TRUE(Game::Top<MenuMain2>());
        EXPECT_EQ(StackSize(), 1u) << "home is the hub at the bottom, not a second one";
    }));
    // The hub's check at this launch closes the finished event and chooses the following one,
    // which again has to wait for its start.
    ASSERT_TRUE(launch_test::Launch(folder.path(), "2027-03-01T14:00:00", [](Game&) {
        EXPECT_FALSE(EventHandler::CurrentEventStarted()) << "the claimed-out event ended";
        EXPECT_EQ(EventHandler::CurrentEventID(), 1);
        EXPECT_FALSE(NMenuManager::Manager->MenuMain2->activeEventHolder->ActiveSelf());
    }));
    ASSERT_TRUE(launch_test::Launch(folder.path(), "2027-03-01T14:11:00", [](Game& game) {
        ASSERT_TRUE(EventHandler::ActiveEvent()) << "the next event starts ten minutes on";
        // The 520 coins of the first event are not carried over.
        EXPECT_EQ(PlayerData::EventCoins(), 0);
        // The list of claimed rungs is not just cleared but resized, from ten entries to the
        // twelve of this event.
        EXPECT_EQ(PlayerData::OpenedEventRewards(), std::vector<bool>(12, false));
        game.Run("press btnEventPressed");
        game.Seconds(1);
        ASSERT_TRUE(Game::Top<EventMenu>());
        EXPECT_EQ(Events()->eventTitle->Text(), "Hot Dog Event");
        EXPECT_EQ(Events()->rewardedElementList.size(), 12u);
        // Whole days, rounded down: 95 hours are 3 days and 23 hours.
        EXPECT_EQ(Events()->eventTimeRemaining->Text(), "3 Days") << "95 hours and more";
        // Leaves by the other button than before; it too must lead to the one hub and not stack a
        // second.
        game.Run("press btnResume");
        game.Seconds(1);
        ASSERT_TRUE(Game::Top<MenuMain2>());
        EXPECT_EQ(StackSize(), 1u);
    }));
}

} // namespace
