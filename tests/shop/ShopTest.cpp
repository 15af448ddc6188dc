// The shop in the game itself, over launches on one data folder: every consumable bought with
// the real buttons and then used in a run, each power-up upgraded to its top level, and what was
// bought still there after a restart.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/QLMsgBox.h"
#include "player/GamePlayer.h"
#include "screens/MenuMysteryCard.h"
#include "screens/MenuShop.h"
#include "tests/support/GameLaunch.h"

#include <fmt/format.h>

namespace {

using launch_test::Game;
using launch_test::Launch;
using launch_test::TempFolder;

// One day for each launch on the same folder, in rising order, so that the clock moves forward
// across the restarts.
constexpr const char* kMonday = "2027-03-01T12:00:00";
constexpr const char* kTuesday = "2027-03-02T12:00:00";
constexpr const char* kWednesday = "2027-03-03T12:00:00";

// Asks the manager anew at each call. The shop belongs to the running game, so this may be used
// only inside a launch body.
MenuShop* Shop() {
    return NMenuManager::Manager->MenuShop.Get();
}

void OpenShop(Game& game) {
    game.Run("press Shop");
    game.Seconds(1);
    ASSERT_TRUE(Game::Top<MenuShop>());
}

// The rows are numbered from zero: super boost, helmet, death rocket. The mystery card is row 3.
std::string StockText(size_t row) {
    return Shop()->ConsumableItems[row].itemAmount->Text();
}

// Scrolls the list so that a row's button can be touched.
void ScrollTo(float value, Game& game) {
    Shop()->itemScrollArea->SetValue(value);
    game.Frames(2);
}

TEST(Shop, EachConsumableIsBoughtWithItsButtonUsedInARunAndKeptOverRestarts) {
    TempFolder folder;
    // Starts with 10,000 coins. The first three buys cost 5,500 together and leave 4,500, of which
    // the helmet is 500, as the next test shows. The mystery card takes another 500 and leaves
    // 4,000.
    ASSERT_TRUE(Launch(
        folder.path(), kMonday,
        [](Game& game) {
            OpenShop(game);
            EXPECT_EQ(StockText(1), "6") << "a fresh install has six helmets";
            game.Run("press ConsumableItems[0].BuyButton");
            game.Run("press ConsumableItems[1].BuyButton");
            game.Run("press ConsumableItems[2].BuyButton");
            EXPECT_EQ(StockText(0), "1");
            EXPECT_EQ(StockText(1), "7");
            EXPECT_EQ(StockText(2), "1");
            EXPECT_EQ(Shop()->CoinAmount->Text(), "4,500");
            EXPECT_EQ(PlayerData::Coins(), 4500) << "paid and saved at once";
            game.Shot("shop-bought");
            game.Run("press ConsumableItems[3].BuyButton");
            game.Seconds(1);
            EXPECT_TRUE(Game::Top<MenuMysteryCard>()) << "the card screen takes over";
            EXPECT_EQ(PlayerData::Coins(), 4000) << "saved before the card is turned";
        },
        10000));
    ASSERT_TRUE(Launch(folder.path(), kTuesday, [](Game& game) {
        EXPECT_EQ(PlayerData::SuperBoost(), 1);
        EXPECT_EQ(PlayerData::Helmet(), 7);
        EXPECT_EQ(PlayerData::DeathRocket(), 1);
        game.Run("press TapToPlay");
        game.Seconds(1.5);
        // The buttons of a run are not numbered like the shop rows: Powerup2 is the death rocket,
        // row 2 of the shop, while Powerup1 is the super boost, row 0.
        game.Run("press Powerup2.PowerupButton");
        EXPECT_EQ(GameData::DeathRocketQuantity(), 0);
        EXPECT_TRUE(GameData::ShouldDeathRocket);
        game.Run("press Powerup1.PowerupButton");
        EXPECT_EQ(GameData::SuperBoostQuantity(), 0);
        EXPECT_TRUE(GameData::IsSuperBoosting);
        game.Seconds(12);
        game.Run("doubletap");
        game.Seconds(0.5);
        EXPECT_EQ(GameData::HelmetQuantity(), 6) << "a double tap puts a helmet on";
        // Ends the run directly instead of waiting for a crash. The next launch then shows that
        // the amounts used in it were saved.
        GamePlayer::gamePlayer->SendToDeathMenu();
        game.Seconds(1);
    }));
    ASSERT_TRUE(Launch(folder.path(), kWednesday, [](Game& game) {
        // Bought minus used: 1 - 1 for the boost, 7 - 1 for the helmets and 1 - 1 for the rocket.
        EXPECT_EQ(PlayerData::SuperBoost(), 0);
        EXPECT_EQ(PlayerData::Helmet(), 6);
        EXPECT_EQ(PlayerData::DeathRocket(), 0);
        OpenShop(game);
        EXPECT_EQ(StockText(1), "6");
    }));
}

TEST(Shop, ShortOfCoinsNothingIsBoughtAndTheCoinVideoIsOffered) {
    TempFolder folder;
    ASSERT_TRUE(Launch(
        folder.path(), kMonday,
        [](Game& game) {
            OpenShop(game);
            // The wallet holds 500 coins, the price itself, so a balance equal to the price must
            // be enough.
            game.Run("press ConsumableItems[1].BuyButton");
            EXPECT_EQ(PlayerData::Coins(), 0) << "exactly a helmet's price";
            EXPECT_EQ(StockText(1), "7");
            // With nothing left, the same press must leave the stock at 7 and bring up a dialog
            // instead.
            game.Run("press ConsumableItems[1].BuyButton");
            game.Seconds(0.5);
            EXPECT_EQ(StockText(1), "7");
            EXPECT_TRUE(QLMsgBox::IsShowingDialog()) << "the offer of the 1000-coin video";
        },
        500));
}

TEST(Shop, EveryPowerupIsUpgradedToItsTopLevelWhichStaysOverARestart) {
    TempFolder folder;
    // The four upgrade ladders together: 167,000 + 98,500 + 132,750 * 2.
    constexpr int kCoins = 531000;
    // The wallet is the exact sum of the ladders, 265,500 + 265,500. Charging too much anywhere
    // would leave a later level unpaid, and charging too little would leave coins over at the end.
    ASSERT_TRUE(Launch(
        folder.path(), kMonday,
        [](Game& game) {
            OpenShop(game);
            // The upgrade rows lie at the end of the list and cannot be touched until it is
            // scrolled there.
            ScrollTo(1, game);
            for (size_t row = 0; row < Shop()->PowerupItems.size(); ++row) {
                const std::string button = fmt::format("press PowerupItems[{}].BuyButton", row);
                // One press buys one level, so starting from nothing this many presses reach the
                // top level, 7.
                for (int level = 0; level < PlayerData::MaxUpgradeLevel; ++level) {
                    game.Run(button);
                }
                MenuShop::ShopPowerup& item = Shop()->PowerupItems[row];
                EXPECT_EQ(item.PriceTextFront->Text(), "Max");
                EXPECT_EQ(item.LevelText->Text(), "Level 7");
                for (const auto& pip : item.FullLevels) {
                    EXPECT_TRUE(pip->object().ActiveSelf());
                }
                // One press beyond the top. For every row but the last the wallet still holds
                // coins at this point, so a charge made here would leave a later row short.
                game.Run(button);
            }
            game.Shot("shop-upgraded");
            EXPECT_EQ(PlayerData::Coins(), 0) << "the top level costs nothing more";
            // The level the game plays with must have risen as well as the saved one, which the
            // next launch reads back.
            EXPECT_EQ(GameData::MagnetLevel, 7);
        },
        kCoins));
    ASSERT_TRUE(Launch(folder.path(), kTuesday, [](Game& game) {
        EXPECT_EQ(PlayerData::Magnet(), 7);
        EXPECT_EQ(PlayerData::DoubleJump(), 7);
        EXPECT_EQ(PlayerData::ScoreDoubler(), 7);
        EXPECT_EQ(PlayerData::Glider(), 7);
        OpenShop(game);
        EXPECT_EQ(Shop()->PowerupItems[0].PriceTextFront->Text(), "Max");
    }));
}

} // namespace
