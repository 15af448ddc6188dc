// The screen manager's game operations: purchases, the video rewards and the revive flash.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/ui/Sprite.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "tests/menus/MenusFixture.h"

#include <gtest/gtest.h>

using namespace menus_test;

namespace {

using Result = NMenuManager::PurchaseResult;

float FlashAlpha(const NMenuManager& manager) {
    return manager.ResurrectionWhiteBack->GetComponent<engine::Sprite>()->Alpha();
}

} // namespace

// The exact balance pays; a coin more, or a negative amount that would pay the player, does not.
TEST(GameOperations, APurchaseTakesCoinsOnlyWhenTheyCoverIt) {
    Game game({.coins = 500});
    NMenuManager& manager = game.Manager();
    EXPECT_EQ(manager.CanSpendAmountAndPurchase(501), Result::NO_CURRENCY);
    EXPECT_EQ(manager.CanSpendAmountAndPurchase(-100), Result::NO_CURRENCY);
    EXPECT_EQ(PlayerData::Coins(), 500);
    EXPECT_EQ(manager.CanSpendAmountAndPurchase(500), Result::HAS_ENOUGH_GOLD);
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(GameData::CoinsToSpend(), 0);
    EXPECT_EQ(manager.CanSpendGemAmountAndPurchase(-1), Result::NO_CURRENCY);
}

TEST(GameOperations, NoToTheGemOfferShowsNoVideoAndKeepsTheLastScreen) {
    Game game;
    NMenuManager& manager = game.Manager();
    manager.fromScreen = "Menu Death";
    manager.DisplayShopMenu(NMenuManager::gem, "Shop Screen");
    game.Frames(1);
    ASSERT_TRUE(game.Press("ButtonNo"));
    game.Seconds(1);
    EXPECT_EQ(manager.fromScreen, "Menu Death");
    EXPECT_FALSE(QLMsgBox::IsShowingDialog());
}

TEST(GameOperations, AVideoRewardPaysBothWalletsAndSaysSoUnlessABoxShows) {
    Game game({.gems = 3, .coins = 100});
    NMenuManager& manager = game.Manager();
    manager.fromScreen = "Pause";
    manager.FreeGemsVideoWatched();
    EXPECT_EQ(PlayerData::Gems(), 4);
    EXPECT_EQ(GameData::GemsToSpend, 4);
    game.Frames(1);
    EXPECT_EQ(QLMsgBox::ShowingTitle().value_or(""), "REWARD ");
    EXPECT_TRUE(game.Shows("You earned 1 Gem(s)!"));
    manager.FreeCoinsVideoWatched();
    EXPECT_EQ(PlayerData::Coins(), 1100);
    EXPECT_EQ(GameData::CoinsToSpend(), 1100);
    ASSERT_TRUE(game.Press("ButtonOk"));
    game.Frames(1);
    EXPECT_FALSE(QLMsgBox::IsShowingDialog())
        << "the second reward, paid under a box, asked nothing";
}

// The fade holds while paused and ends 0.2 s of play after it began.
TEST(GameOperations, TheReviveFlashFadesOnPlayTimeOnly) {
    Game game;
    game.StartRun();
    NMenuManager& manager = game.Manager();
    manager.OpenResurrectionWhiteBack();
    game.Seconds(0.1);
    manager.DisplayPauseMenu();
    const float held = FlashAlpha(manager);
    EXPECT_GT(held, 0.3f);
    EXPECT_LT(held, 0.8f);
    game.Seconds(1);
    EXPECT_FLOAT_EQ(FlashAlpha(manager), held);
    GameData::GameState = GameState::Playing;
    game.Seconds(0.15);
    EXPECT_NEAR(FlashAlpha(manager), 1, 0.05f);
    manager.CloseResurrectionWhiteBack();
    game.Seconds(0.3);
    EXPECT_FALSE(manager.ResurrectionWhiteBack->ActiveSelf());
}

// Leaving the run during the flash used to leave the white screen over the main menu.
TEST(GameOperations, AFlashCutShortByTheEndOfTheRunIsHidden) {
    Game game;
    game.StartRun();
    NMenuManager& manager = game.Manager();
    manager.OpenResurrectionWhiteBack();
    game.Frames(3);
    manager.CloseResurrectionWhiteBack();
    manager.EndGame();
    game.Frames(2);
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_FALSE(manager.ResurrectionWhiteBack->ActiveSelf());
}

// The listeners of the advert service may fire before the scene has its manager, or after it.
TEST(GameOperations, TheOverlaySwitchesCopeWithoutAManager) {
    NMenuManager::SetAdvertBlockerActive(true);
    NMenuManager::SetGenericBlockerActive(true);
    NMenuManager::SetBannerLabelActive(true);
    Game game;
    game.StartRun();
    ASSERT_TRUE(game.Until([&] { return game.Pressable("PauseButton"); }, 10));
    NMenuManager::SetAdvertBlockerActive(true);
    EXPECT_FALSE(game.Pressable("PauseButton")) << "an advert on show takes the touches";
    NMenuManager::SetAdvertBlockerActive(false);
    EXPECT_TRUE(game.Pressable("PauseButton"));
}
