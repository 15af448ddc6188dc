// The revive prompt after a crash and the not-enough-gems popup over it.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuNotEnoughGems.h"
#include "menus/MenuResurrection.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "player/GamePlayer.h"
#include "services/GameAdverts.h"
#include "services/QLAdMobManager.h"
#include "standins/DesktopPlatformServices.h"
#include "tests/menus/MenusFixture.h"

#include <gtest/gtest.h>

using namespace menus_test;

namespace {

// Waits up to 2 s, because the rider may leave the Dead state only some frames after the revive
// was asked for.
bool RiderRunsAgain(Game& game) {
    return game.Until(
        [] { return GamePlayer::gamePlayer->currentPlayerState != PlayerState::Dead; }, 2);
}

bool RunEnded() {
    return GameData::GameState == GameState::Death;
}

} // namespace

// The first revive ever is free, and only it is offered; its bar does not end the run.
TEST(Revive, TheFirstCrashOffersOneFreeReviveThatWaits) {
    Game game({.revivedBefore = false});
    game.StartRun();
    game.Crash();
    EXPECT_TRUE(game.Pressable("ButtonTutorial"));
    EXPECT_FALSE(game.Pressable("ButtonSaveMe"));
    EXPECT_FALSE(game.Pressable("ButtonVideo"));
    EXPECT_FALSE(game.Pressable("TapToSkip"));
    ASSERT_TRUE(game.Run("key Escape"));
    // The paid prompt's bar ends a run within 3.5 s, as other tests here show, so 4 s are enough
    // to prove that this one waits.
    game.Seconds(4);
    EXPECT_EQ(game.Top(), "MenuResurrection") << "neither the bar nor the back key ends it";
    EXPECT_FALSE(RunEnded());
    ASSERT_TRUE(game.Press("ButtonTutorial"));
    EXPECT_TRUE(PlayerData::Revived());
    EXPECT_EQ(game.Top(), "MenuPlay");
    EXPECT_TRUE(RiderRunsAgain(game));
}

TEST(Revive, EachBoughtReviveDoublesTheNextPrice) {
    Game game({.gems = 10});
    game.StartRun();
    for (const char* price : {"1", "2", "4"}) {
        game.Crash();
        EXPECT_EQ(game.Revive().GemsCostTextFront->Text(), price);
        ASSERT_TRUE(game.Press("ButtonSaveMe"));
        ASSERT_TRUE(RiderRunsAgain(game)) << "revived for " << price;
        ASSERT_TRUE(game.Until([] { return !GameData::IsResurrectionActive; }, 10))
            << "past the revive's protection";
    }
    // The three revives cost 1 + 2 + 4 = 7 of the ten gems. The saved balance and GemsToSpend are
    // both checked, since a purchase has to lower them together.
    EXPECT_EQ(PlayerData::Gems(), 10 - 7);
    EXPECT_EQ(GameData::GemsToSpend, 3);
}

// Past thirty doublings the price no longer fits an integer: it stops growing instead.
TEST(Revive, ThePriceStopsGrowingBeforeItOverflows) {
    // The price is two to the power of the revives bought, with the count held between 0 and 30:
    // 10 gives 1024, 31 and 1000 stay at the price of 30, and -3 counts as 0 and gives 1. Two to
    // the power of 31 would not fit into int32_t.
    const std::vector<std::pair<int32_t, int32_t>> cases{
        {0, 1}, {1, 2}, {10, 1024}, {30, 1 << 30}, {31, 1 << 30}, {1000, 1 << 30}, {-3, 1}};
    for (const auto& [bought, price] : cases) {
        EXPECT_EQ(MenuResurrection::CostFor(bought), price) << bought << " bought";
    }
}

TEST(Revive, TooFewGemsLetTheBarRunOutAndTheRunEnd) {
    Game game({.gems = 1});
    game.StartRun();
    // One revive already bought raises the price to 2, one more than the wallet holds.
    GameData::BoughtResurrectionsThisRun = 1;
    game.Crash();
    // Called directly, without the wait for a pressable button that Press makes. Even so the run
    // must end within the bar's time and the gem must stay.
    game.Revive().ButtonSaveMeOnClick();
    game.Seconds(3.5);
    EXPECT_TRUE(RunEnded());
    EXPECT_EQ(PlayerData::Gems(), 1);
}

TEST(Revive, TappingToSkipEndsThePaidPromptAtOnce) {
    Game game;
    game.StartRun();
    game.Crash();
    game.Seconds(0.5);
    ASSERT_TRUE(game.Press("TapToSkip"));
    game.Frames(2);
    EXPECT_TRUE(RunEnded());
}

// A box over the paid prompt hides its body and silences it; the bar goes on after it.
TEST(Revive, ABoxOverThePromptHoldsTheCountdown) {
    Game game;
    game.StartRun();
    game.Crash();
    game.Seconds(1);
    const float before = game.Revive().timeInCountdown;
    QLMsgBox::Show("Note", "Hold on.");
    // Five seconds exceed the whole countdown, so the run survives only if the bar stands still
    // under the box.
    game.Seconds(5);
    EXPECT_FALSE(game.Revive().ScaleParent->ActiveSelf());
    // The margin leaves room for the frame that a queued box needs before it is on show and holds
    // the bar.
    EXPECT_NEAR(game.Revive().timeInCountdown, before, 0.05f);
    EXPECT_FALSE(RunEnded());
    ASSERT_TRUE(game.Press("ButtonOk"));
    game.Frames(2);
    EXPECT_TRUE(game.Revive().ScaleParent->ActiveSelf());
    // With the second that passed before the box, this makes 3.5 s of running countdown, enough
    // for the bar to run out.
    game.Seconds(2.5);
    EXPECT_TRUE(RunEnded());
}

// The video's revive comes first; the gem purchase waiting its 0.1 s then takes nothing.
TEST(Revive, GemsThenTheVideoAtOnceReviveOnceForNothing) {
    Game game({.gems = 5});
    // The services start before the adverts are created, and the rewarded video is awaited before
    // the crash, so that the prompt's video button has one to play.
    DesktopPlatformServices::Start(engine::DataFolder::Main());
    GameAdverts::CreateAdverts();
    ASSERT_TRUE(game.Until([] { return QLAdMobManager::Rewarded().IsReady(); }, 10));
    game.StartRun();
    game.Crash();
    ASSERT_TRUE(game.Press("ButtonSaveMe"));
    ASSERT_TRUE(game.Press("ButtonVideo"));
    // The video takes the app's focus: the revived run waits under the pause screen, which
    // closes itself once the reward is in, and the countdown starts it again.
    EXPECT_TRUE(game.Until([&] { return game.Top() == "MenuPause"; }, 2));
    ASSERT_TRUE(game.Until([&] { return game.Top() == "MenuPlay"; }, 15)) << "the reward";
    // The advert's close button may already be gone by now, so it is pressed only if it is there.
    if (game.Pressable("AdClose")) {
        ASSERT_TRUE(game.Run("press AdClose"));
    }
    EXPECT_TRUE(game.Until([] { return GameData::GameState == GameState::Playing; }, 5));
    EXPECT_EQ(game.Top(), "MenuPlay");
    EXPECT_TRUE(RiderRunsAgain(game));
    EXPECT_EQ(PlayerData::Gems(), 5);
    // The count is one and not two: the waiting gem purchase neither took its price nor counted as
    // a second revive.
    EXPECT_EQ(GameData::BoughtResurrectionsThisRun, 1);
}

TEST(NotEnoughGems, ThePopupCountsTheMissingGemsAndClosesOnceTheyAreThere) {
    Game game({.gems = 1});
    game.StartRun();
    // Two revives bought make the price 4; with one gem in the wallet, three are missing.
    GameData::BoughtResurrectionsThisRun = 2;
    game.Crash();
    ASSERT_TRUE(game.Press("ButtonSaveMe")) << "the gem button asks for gems";
    game.Frames(1);
    ASSERT_TRUE(game.Gems().IsPanelShowing());
    EXPECT_TRUE(game.Shows("You Need 3 More Gems"));
    game.Seconds(4);
    EXPECT_FALSE(RunEnded()) << "the prompt's bar holds under the popup";
    // Both balances are raised. With GemsToSpend alone the purchase would wait for the saved
    // wallet, as the last test shows.
    GameData::GemsToSpend = 4;
    PlayerData::SetGems(4);
    game.Frames(1);
    EXPECT_FALSE(game.Gems().IsPanelShowing());
    ASSERT_TRUE(game.Press("ButtonSaveMe"));
    EXPECT_TRUE(RiderRunsAgain(game));
    EXPECT_EQ(PlayerData::Gems(), 0);
}

TEST(NotEnoughGems, ThePopupOpenedWithEnoughGemsClosesAtOnce) {
    Game game({.gems = 3});
    game.StartRun();
    game.Crash();
    // Opened directly, because with three gems and a price of 1 the gem button would buy the
    // revive instead of bringing up the popup.
    game.Manager().DisplayNotEnoughGemsMenu();
    game.Frames(1);
    EXPECT_FALSE(game.Gems().IsPanelShowing());
}

TEST(NotEnoughGems, ACoinPackBuysGemsThatPayTheRevive) {
    Game game({.gems = 0, .coins = 6000});
    game.StartRun();
    game.Crash();
    ASSERT_TRUE(game.Press("ButtonSaveMe"));
    // This pack trades 5000 coins for five gems: 6000 coins leave 1000, and the revive then takes
    // one of the gems.
    ASSERT_TRUE(game.Press("ButtonBuy2"));
    EXPECT_EQ(PlayerData::Coins(), 1000);
    game.Frames(1);
    EXPECT_FALSE(game.Gems().IsPanelShowing()) << "the wallet covers the revive now";
    ASSERT_TRUE(game.Press("ButtonSaveMe"));
    EXPECT_TRUE(RiderRunsAgain(game));
    EXPECT_EQ(PlayerData::Gems(), 4) << "five bought, one paid";
}

// The saved wallet pays: while it lies below the price the purchase waits, and no balance goes
// below zero.
TEST(Revive, AGemRevivePaysOnlyFromTheSavedWallet) {
    Game game({.gems = 0});
    game.StartRun();
    game.Crash();
    game.Seconds(0.4);
    // Only the spendable count is raised, so the two balances disagree: it covers the price of 1
    // while the saved wallet is empty.
    GameData::GemsToSpend = 5;
    game.Revive().ButtonSaveMeOnClick();
    // One second is far longer than the purchase's delay of 0.1 s, so a revive that ignored the
    // saved wallet would have happened by now.
    game.Seconds(1);
    EXPECT_EQ(PlayerData::Gems(), 0);
    EXPECT_EQ(GameData::GemsToSpend, 0) << "taken from the saved wallet";
    EXPECT_EQ(game.Top(), "MenuResurrection");
    PlayerData::SetGems(2);
    GameData::GemsToSpend = 2;
    // The button is not pressed again: the purchase still waiting goes through once the saved
    // wallet covers it, and 2 - 1 leaves one gem.
    game.Seconds(0.5);
    EXPECT_EQ(PlayerData::Gems(), 1);
    EXPECT_TRUE(RiderRunsAgain(game));
}
