// Skipping a mission for coins on every screen that offers it, in the game itself: the missions
// hub, the pause screen, the missions-complete screen and the death screen. Each skip is asked
// for with the row's skip button and answered yes in the message box.
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuPause.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"
#include "player/GamePlayer.h"
#include "progression/Mission.h"
#include "screens/MenuDailyTask.h"
#include "screens/MenuDeath.h"
#include "screens/MenuMissions.h"
#include "screens/MenuMissionsComplete.h"
#include "tests/support/GameLaunch.h"

#include <fmt/format.h>

namespace {

using launch_test::Game;

// Eight digits in the wallet, as the widest counter the layout must hold.
constexpr int kRichCoins = 12345678;

// Slot 0 is mission A, 1 is B, and every other value falls to C. The result refers to the shared
// mission table, so setters called on it change the game's own mission, and a call after a skip
// returns the replacement.
Mission& InSlot(int32_t slot) {
    const int32_t index = slot == 0   ? Mission::CurrentMissionA
                          : slot == 1 ? Mission::CurrentMissionB
                                      : Mission::CurrentMissionC;
    return Mission::OneStarMissions[static_cast<size_t>(index)];
}

// Skips the slot's mission on the screen in front; true when it was paid and replaced.
void Skip(Game& game, int32_t slot) {
    // Mission, price and coins are all read before the press, because the skip changes the slot
    // and the wallet. The reference stays on the old table entry, which lets the last check
    // compare addresses.
    const Mission& before = InSlot(slot);
    const int32_t price = before.Stars() * GameConstants::PricePerMissionStar;
    const int32_t coins = PlayerData::Coins();
    game.Run(fmt::format("press MissionTabs[{}].SkipMissionButton", slot));
    game.Seconds(0.5);
    // Returns from Skip only, so the calling test continues with its next step after a failure
    // here.
    ASSERT_TRUE(QLMsgBox::IsShowingDialog()) << "asked first";
    game.Run("press ButtonYes");
    game.Seconds(0.5);
    EXPECT_EQ(PlayerData::Coins(), coins - price);
    EXPECT_NE(&InSlot(slot), &before) << "the slot holds the mission's replacement";
}

TEST(Skip, EveryScreenWithMissionRowsSkipsOneForCoins) {
    launch_test::TempFolder folder;
    ASSERT_TRUE(launch_test::Launch(
        folder.path(), "2027-03-01T12:00:00",
        [](Game& game) {
            // The longest mission text: the score goal at the highest rank bonus.
            Mission::CurrentMultiplier = Mission::MaxMultiplier;
            Mission::OneStarMissions[14].SetTimesCompleted(Mission::LevelCount - 1);
            Mission::CurrentMissionC = 14;
            game.Run("press Daily");
            game.Seconds(1);
            MenuMissions* hub = Game::Top<MenuMissions>();
            ASSERT_TRUE(hub);
            EXPECT_EQ(hub->CoinAmount->Text(), "12,345,678");
            game.Shot("missions");
            EXPECT_FALSE(Game::Pressable("Achievements")) << "the game service does nothing yet";
            // The button cannot be pressed at this point, so its handler is called directly.
            hub->AchievementsButtonOnClick();
            EXPECT_TRUE(hub->pressedSignIn) << "wired: it asks the service to sign in";
            const int32_t stars = Mission::StarsInRank;
            const int32_t rank = Mission::CurrentRank;
            Skip(game, 0);
            // A skip that completes a rank can leave fewer stars than before, so a higher rank
            // counts as progress too.
            EXPECT_TRUE(Mission::StarsInRank > stars || Mission::CurrentRank > rank);
            EXPECT_EQ(hub->CoinAmount->Text(), NumberFormat::N0(PlayerData::Coins()));
            game.Seconds(2);
            game.Shot("missions-skipped");
            game.Run("press DailyTask");
            game.Seconds(1);
            ASSERT_TRUE(Game::Top<MenuDailyTask>());
            EXPECT_FALSE(hub->pressedSignIn) << "hiding forgets the sign-in";
            // The stack holds the main menu and one tab. Had the tab been pushed on top of the hub
            // there would be three entries, and Back would lead to the hub instead of the main
            // menu.
            EXPECT_EQ(NMenuManager::Manager->MenuStack.size(), 2u) << "the tab replaces the hub";
            game.Run("press Missions");
            game.Seconds(1);
            ASSERT_TRUE(Game::Top<MenuMissions>());
            game.Run("press Back");
            game.Seconds(1);
            ASSERT_TRUE(Game::Top<MenuMain2>());
            EXPECT_EQ(NMenuManager::Manager->MenuStack.size(), 1u);

            game.Run("press TapToPlay");
            // The run takes a while to offer its pause button, so the script waits for it before
            // pressing.
            game.Run("until PauseButton 20");
            game.Run("press PauseButton");
            game.Seconds(1);
            ASSERT_TRUE(Game::Top<MenuPause>());
            Skip(game, 1);
            game.Shot("pause-skip");
            game.Seconds(2);

            // Reaching slot C's goal gives the run a finished mission, which brings up the
            // missions-complete screen ahead of the death screen. The best score is set far above
            // anything this short run can reach.
            InSlot(2).SetProgress(static_cast<float>(InSlot(2).Goal()));
            PlayerData::SetBestScore(1e8f);
            // The run is ended by a direct call from the pause screen, with no resume and no crash
            // to wait for.
            GamePlayer::gamePlayer->SendToDeathMenu();
            game.Seconds(3);
            ASSERT_TRUE(Game::Top<MenuMissionsComplete>());
            Skip(game, 0);
            game.Seconds(2);
            game.Run("press ContinueButton");
            game.Seconds(4);
            ASSERT_TRUE(Game::Top<MenuDeath>());
            Skip(game, 2);
        },
        kRichCoins));
}

TEST(Skip, TooFewCoinsOpenTheFreeCoinsOfferStraightAway) {
    launch_test::TempFolder folder;
    ASSERT_TRUE(launch_test::Launch(
        folder.path(), "2027-03-01T12:00:00",
        [](Game& game) {
            // One completion makes this a two-star mission at 5,000 coins. At one star it would
            // cost 2,500, which the wallet of 3,000 could pay, and the offer would not appear.
            InSlot(0).SetTimesCompleted(1);
            InSlot(0).SetProgress(0);
            game.Run("press Daily");
            game.Seconds(1);
            ASSERT_TRUE(Game::Top<MenuMissions>());
            game.Run("press MissionTabs[0].SkipMissionButton");
            game.Seconds(0.5);
            game.Run("press ButtonYes");
            game.Seconds(0.5);
            EXPECT_EQ(PlayerData::Coins(), 3000) << "5,000 for two stars: nothing is taken";
            // The dialog showing now is the offer and no longer the question, which the yes just
            // answered.
            ASSERT_TRUE(QLMsgBox::IsShowingDialog());
            EXPECT_TRUE(Game::Pressable("ButtonYes")) << "the free-coins video is offered";
            // The offer is declined first, so that the back key then reaches the hub and not the
            // dialog.
            game.Run("press ButtonNo");
            game.Seconds(0.5);
            game.Run("key Escape");
            game.Seconds(1);
            EXPECT_TRUE(Game::Top<MenuMain2>()) << "the back key slides the hub out";
        },
        3000));
}

} // namespace
