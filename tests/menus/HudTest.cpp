// The heads-up display during a run: consumable buttons, power-up slots, the helmet's blink, the
// counters and the resume countdown.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuPause.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "player/GamePlayer.h"
#include "player/HelmetController.h"
#include "tests/menus/MenusFixture.h"

#include <gtest/gtest.h>

using namespace menus_test;

namespace {

// Starts runs with chosen stocks, distances and tutorial state, lets game time pass with Seconds,
// and compares what MenuPlay shows with the values in GameData and PlayerData. Stocks are set
// before StartRun where the consumable buttons depend on them. Power-up slots live in a row with
// static state, PowerupFill::ActivePowerups and NumberActive, which Reset clears. Many waits fall
// just before or just after a timed change, so altering a duration in the display means reworking
// the sums here. Shown also requires the object's parents to be active.
bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

std::string TextOf(const engine::Ref<engine::TextMesh>& text) {
    return text ? text->Text() : "";
}

// Counts by each slot's Active flag, independently of the static NumberActive that the display
// keeps.
int ActiveSlots(const MenuPlay& play) {
    int n = 0;
    for (const auto& slot : play.PowerupFills) {
        n += slot->Active ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(Hud, OneSuperBoostButtonShowsItsStockAndBoostsOnce) {
    Game game;
    GameData::SetSuperBoostQuantity(2);
    // With no death rockets in stock, the super boost takes the first button and the second stays
    // hidden.
    GameData::SetDeathRocketQuantity(0);
    PlayerData::SetSuperBoost(2);
    PlayerData::SetDeathRocket(0);
    game.StartRun();
    MenuPlay& play = game.Play();
    EXPECT_TRUE(Shown(play.Powerup1.PowerupButtonObject));
    EXPECT_FALSE(Shown(play.Powerup2.PowerupButtonObject));
    EXPECT_TRUE(play.Powerup1.SuperBoost->object().ActiveSelf());
    EXPECT_FALSE(play.Powerup1.DeathRocket->object().ActiveSelf());
    EXPECT_EQ(TextOf(play.Powerup1.PowerupAmount), "2");
    game.Seconds(0.6);
    ASSERT_TRUE(game.Press("Powerup1.PowerupButton"));
    EXPECT_EQ(TextOf(play.Powerup1.PowerupAmount), "1");
    EXPECT_TRUE(GameData::IsSuperBoosting);
    // The press itself still succeeds, so it is the running boost, not a missing button, that
    // keeps the stock at 1.
    ASSERT_TRUE(game.Press("Powerup1.PowerupButton"));
    EXPECT_EQ(GameData::SuperBoostQuantity(), 1) << "a second press during the boost";
}

TEST(Hud, TheTutorialRunOffersNoConsumables) {
    Game game({.tutorialDone = false});
    // Both consumables are in stock, so their absence comes from the tutorial and not from an
    // empty stock.
    PlayerData::SetSuperBoost(3);
    PlayerData::SetDeathRocket(3);
    game.StartRun();
    EXPECT_FALSE(game.Play().PowerupsActive());
    EXPECT_FALSE(game.Pressable("PauseButton"));
}

TEST(Hud, APowerupTakenAgainRestartsItsSlot) {
    Game game;
    game.StartRun();
    MenuPlay& play = game.Play();
    play.ActivatePowerup(PowerUpType::Magnet, 8);
    game.Seconds(1);
    play.ActivatePowerup(PowerUpType::Magnet, 8);
    EXPECT_EQ(ActiveSlots(play), 1);
    EXPECT_EQ(play.PowerupFills[0]->Animator->CurrentFrame(), 0) << "the fill starts over";
    // The second pick-up, 1 s in, sets a fresh 8 s, so the slot should end 9 s after the first;
    // this wait reaches 9.5 s.
    game.Seconds(8.5);
    EXPECT_EQ(ActiveSlots(play), 0) << "it runs out with the power-up";
}

// The slots behind a freed one slide toward the start of the row.
TEST(Hud, SlotsCloseUpWhenTheFirstRunsOut) {
    Game game;
    game.StartRun();
    MenuPlay& play = game.Play();
    play.ActivatePowerup(PowerUpType::Magnet, 1);
    play.ActivatePowerup(PowerUpType::DoubleJump, 10);
    play.ActivatePowerup(PowerUpType::ScoreMultiplier, 10);
    // Taken while all three slots are filled, so the same two slots are followed as they move from
    // places 1 and 2 to places 0 and 1.
    MenuPlay::PowerupFill& second = *play.PowerupFills[1];
    MenuPlay::PowerupFill& third = *play.PowerupFills[2];
    EXPECT_EQ(second.Holder->transform().LocalPosition(), second.PlaceOf(1));
    // Just past the magnet's 1 s, with the other two far from their 10 s. The count drops at once,
    // while the slide needs the further 0.45 s before positions are compared.
    game.Seconds(1.1);
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 2);
    game.Seconds(0.45);
    EXPECT_NEAR(second.Holder->transform().LocalPosition().x, second.PlaceOf(0).x, 1e-4f);
    EXPECT_NEAR(third.Holder->transform().LocalPosition().x, third.PlaceOf(1).x, 1e-4f);
}

TEST(Hud, TheHelmetSlotShowsItsStockSmallerFromAHundred) {
    Game game;
    game.StartRun();
    MenuPlay& play = game.Play();
    for (const auto& [stock, scale] : {std::pair{120, 0.7f}, std::pair{99, 1.0f}}) {
        GameData::SetHelmetQuantity(stock);
        play.ActivatePowerup(PowerUpType::Helmet, 30);
        const MenuPlay::PowerupFill& slot = *play.PowerupFills[0];
        EXPECT_EQ(TextOf(slot.HelmetAmount), std::to_string(stock));
        EXPECT_FLOAT_EQ(slot.HelmetAmount->transform().LocalScale().x, scale);
        // Empties the row, so that the stock of 99 is shown by a newly filled first slot rather
        // than by the one left from 120.
        MenuPlay::PowerupFill::Reset();
    }
}

// A run-out helmet's slot blinks for 5 s of play, and no helmet goes on meanwhile.
TEST(Hud, NoNewHelmetForFiveSecondsOfPlayAfterOneRunsOut) {
    Game game;
    game.StartRun();
    GameData::SetHelmetQuantity(3);
    HelmetController* helmet = GamePlayer::gamePlayer->GetHelmet();
    ASSERT_NE(helmet, nullptr);
    ASSERT_TRUE(helmet->ShowHelmet());
    helmet->HideHelmet();
    game.Seconds(0.6);
    EXPECT_TRUE(game.Play().PowerupFills[0]->Pulse) << "the slot blinks";
    EXPECT_FALSE(helmet->ShowHelmet());
    game.Seconds(2);
    game.Manager().DisplayPauseMenu();
    game.Seconds(4);
    game.PauseScreen().BackButtonOnClick();
    // The first 2.1 s are the countdown. Play since the helmet was hidden is then 0.6 + 2 + 2.8 =
    // 5.4 s, still too early, and the next half second brings it to 5.9 s. Had the 4 s of pause
    // counted, the helmet would already be allowed.
    game.Seconds(2.1 + 2.8);
    EXPECT_FALSE(GameData::CanUseHelmet) << "neither the pause nor the countdown counts";
    game.Seconds(0.5);
    EXPECT_TRUE(GameData::CanUseHelmet);
    EXPECT_TRUE(helmet->ShowHelmet());
}

TEST(Hud, TheEventCounterShowsTheTokensTowardTheNextLevel) {
    Game game;
    game.StartRun();
    PlayerData::SetEventCoins(7);
    GameData::SetEventCoinsCollected(5);
    // The counter adds the 7 tokens held to the 5 collected in this run, then takes off the
    // argument: 12 - 10 = 2, and with 0 the whole 12.
    game.Play().ShowEventCoins(10);
    EXPECT_EQ(TextOf(game.Play().eventCoinText), "2");
    game.Play().ShowEventCoins(0);
    EXPECT_EQ(TextOf(game.Play().eventCoinText), "12");
}

// The first two fields set up the run; the last two are what must be back on show after the
// countdown.
struct ResumeCase {
    bool tutorialDone;
    int32_t distance;
    bool pauseButton;
    bool consumables;
};

class HudResume : public ::testing::TestWithParam<ResumeCase> {};

// The countdown runs 0.7 s a digit while the game stays paused; then what comes back depends on
// how far the run has gone.
TEST_P(HudResume, TheCountdownRestartsTheRunAndBringsBackItsButtons) {
    const ResumeCase c = GetParam();
    Game game({.tutorialDone = c.tutorialDone});
    // Gives the consumables a stock, so that where they stay away the cause is the distance or the
    // tutorial.
    PlayerData::SetSuperBoost(2);
    game.StartRun();
    game.Seconds(0.3);
    game.Manager().DisplayPauseMenu();
    // Written under the pause, so the distance is in place before the countdown ends and the
    // buttons are chosen.
    GameData::DistanceThisRun = c.distance;
    game.PauseScreen().BackButtonOnClick();
    EXPECT_EQ(game.Top(), "MenuPlay");
    EXPECT_TRUE(game.Shows("3"));
    // Three digits of 0.7 s make 2.1 s: at 2.05 s the game must still be paused, and at 2.15 s it
    // must be playing.
    game.Seconds(2.05);
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    EXPECT_FALSE(game.Pressable("PauseButton"));
    game.Seconds(0.1);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
    game.Frames(1);
    EXPECT_EQ(game.Play().PauseButton->object().ActiveSelf(), c.pauseButton);
    // The pause button is checked one frame after play resumes, the consumables only after this
    // further wait.
    game.Seconds(0.6);
    EXPECT_EQ(game.Play().PowerupsActive(), c.consumables);
}

// At 12 the consumables return without the pause button, at 25 the pause button without the
// consumables, and in the tutorial at 12 neither does.
INSTANTIATE_TEST_SUITE_P(Distances, HudResume,
                         ::testing::Values(ResumeCase{true, 12, false, true},
                                           ResumeCase{true, 25, true, false},
                                           ResumeCase{false, 12, false, false}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info) {
                             // Yields RunAt12, RunAt25 and TutorialAt12. Test names must be unique
                             // and free of spaces, so a new case needs its own pair of tutorial
                             // state and distance.
                             return std::string(info.param.tutorialDone ? "Run" : "Tutorial") +
                                    "At" + std::to_string(info.param.distance);
                         });

TEST(Hud, AMessageBoxDuringPlayPausesTheRunButNotAPausedOne) {
    Game game;
    game.StartRun();
    QLMsgBox::Show("Note", "Something happened.");
    game.Frames(2);
    EXPECT_EQ(game.Top(), "MenuPause");
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    const size_t depth = game.Manager().MenuStack.size();
    // Closing the box leaves the pause screen up, so the second box opens over a paused run and
    // must not push another one.
    ASSERT_TRUE(game.Press("ButtonOk"));
    QLMsgBox::Show("Note", "Again.");
    game.Frames(2);
    EXPECT_EQ(game.Manager().MenuStack.size(), depth);
}

// The row of slots is shared; a display that goes away, as the game scene does when the editor
// opens, takes its slots with it, so that the next run's reset touches nothing that is gone.
TEST(Hud, ADisplayThatGoesAwayLeavesTheSharedRowEmpty) {
    Game game;
    game.StartRun();
    game.Play().ActivatePowerup(PowerUpType::Magnet, 8);
    game.Play().ActivatePowerup(PowerUpType::DoubleJump, 8);
    ASSERT_EQ(MenuPlay::PowerupFill::ActivePowerups.size(), 2u);
    engine::Destroy(game.Play().object());
    // Destroy takes effect with the frame loop, so the row is looked at only after a frame has
    // run.
    game.Frames(1);
    EXPECT_TRUE(MenuPlay::PowerupFill::ActivePowerups.empty());
    EXPECT_EQ(MenuPlay::PowerupFill::NumberActive, 0);
    // Has no expectation of its own: it must simply return, with no slot of the destroyed display
    // left to touch.
    MenuPlay::PowerupFill::Reset();
}
