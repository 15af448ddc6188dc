// The mystery card in the game itself: three cards are dealt, taps before the deal is done turn
// nothing, the first tap after it turns one card and pays its prize before Continue shows, and
// the back key leaves only then. The free-card offer, which nothing in the game opens yet, shows
// and closes.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "screens/MenuMysteryCard.h"
#include "screens/MenuMysteryCardPopup.h"
#include "tests/support/GameLaunch.h"

namespace {

using launch_test::Game;

// Everything a card can pay, as one number that any prize raises.
int64_t Wealth() {
    return int64_t{PlayerData::Coins()} + PlayerData::Gems() + PlayerData::Helmet() +
           PlayerData::SuperBoost() + PlayerData::DeathRocket();
}

TEST(MysteryCard, OneCardIsTurnedAndPaidThenTheScreenLeaves) {
    launch_test::TempFolder folder;
    ASSERT_TRUE(launch_test::Launch(folder.path(), "2027-03-01T12:00:00", [](Game& game) {
        const int64_t before = Wealth();
        NMenuManager::Manager->DisplayMenuMysteryCard();
        game.Frames(2);
        MenuMysteryCard* card = Game::Top<MenuMysteryCard>();
        ASSERT_TRUE(card);
        game.Seconds(0.5);
        EXPECT_FALSE(card->canClick) << "still dealing";
        card->CardButton1OnClick();
        EXPECT_EQ(Wealth(), before) << "a tap while dealing turns nothing";
        game.Run("key Escape");
        game.Frames(2);
        EXPECT_TRUE(Game::Top<MenuMysteryCard>()) << "the back key waits for a card";
        game.Seconds(1);
        game.Shot("card-dealt");
        game.Run("press CardButton2");
        game.Frames(2);
        EXPECT_GT(Wealth(), before) << "paid at the tap";
        EXPECT_FALSE(Game::Pressable("TapToContinue"));
        EXPECT_FALSE(card->PrizeText->Text().empty());
        EXPECT_EQ(card->PrizeTextBack->Text(), card->PrizeText->Text());
        const int64_t paid = Wealth();
        card->CardButton1OnClick();
        EXPECT_EQ(Wealth(), paid) << "one card a showing";
        game.Seconds(0.5);
        EXPECT_EQ(card->CardHolders[2]->transform().LocalPosition(), card->CenterCardPosition)
            << "a side card moves to the centre";
        game.Seconds(0.8);
        EXPECT_TRUE(Game::Pressable("TapToContinue"));
        game.Shot("card-won");
        game.Run("key Escape");
        game.Seconds(0.5);
        EXPECT_TRUE(Game::Top<MenuMain2>());
    }));
}

TEST(MysteryCard, TheAmountOnACardShrinksWithItsLength) {
    EXPECT_FLOAT_EQ(MenuMysteryCard::AmountScale("x2 "), 0.07f);
    EXPECT_FLOAT_EQ(MenuMysteryCard::AmountScale("x1k "), 0.06f);
    EXPECT_FLOAT_EQ(MenuMysteryCard::AmountScale("x10 "), 0.06f);
    EXPECT_FLOAT_EQ(MenuMysteryCard::AmountScale("x500 "), 0.04f);
    EXPECT_FLOAT_EQ(MenuMysteryCard::AmountScale("x250k "), 0.04f);
}

TEST(MysteryCard, TheFreeCardOfferGrowsInAndItsCloseButtonShrinksItAway) {
    launch_test::TempFolder folder;
    ASSERT_TRUE(launch_test::Launch(folder.path(), "2027-03-01T12:00:00", [](Game& game) {
        NMenuManager::Manager->DisplayMenuMysteryCardPopup(false);
        game.Seconds(0.5);
        ASSERT_TRUE(Game::Top<MenuMysteryCardPopup>());
        EXPECT_TRUE(Game::Pressable("BuyNow"));
        game.Shot("card-offer");
        game.Run("press Close");
        game.Seconds(0.5);
        EXPECT_TRUE(Game::Top<MenuMain2>());
    }));
}

} // namespace
