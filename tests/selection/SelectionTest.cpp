// The rider selection in the game itself: a character and a board bought with the real buttons
// and ridden, over a restart; the exact price and a coin short of it; the glider that a board
// brings; and the event entries, which are won in events and never sold.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "player/GamePlayer.h"
#include "progression/EventHandler.h"
#include "progression/HoverboardData.h"
#include "screens/EventMenu.h"
#include "screens/MenuCharacterSelect.h"
#include "tests/support/GameLaunch.h"

namespace {

using launch_test::Game;
using launch_test::Launch;
using launch_test::TempFolder;

// Each Launch gets a fixed clock time. The second is a day after the first, so the restart test
// finds the player's choices in the folder on a later day.
constexpr const char* kMonday = "2027-03-01T12:00:00";
constexpr const char* kTuesday = "2027-03-02T12:00:00";
// Both the index in CharacterDataArray and the id that PlayerData and GameData hold, so a press on
// entry [1] and a check against kDeshaun must keep meaning the same rider.
constexpr int32_t kDeshaun = 1;
constexpr int32_t kKitty = 2;

// Looks the screen up on each call, so no pointer is kept from one launch to the next. The manager
// must exist, which is why it is called only inside a Launch callback.
MenuCharacterSelect* Select() {
    return NMenuManager::Manager->MenuCharacterSelect.Get();
}

// Must run before any press on an entry of the selection screen. A failed ASSERT ends only this
// helper, not the test that called it.
void OpenSelect(Game& game) {
    game.Run("press Characters");
    game.Seconds(1);
    ASSERT_TRUE(Game::Top<MenuCharacterSelect>());
}

// An empty reference counts as not shown, so a missing object fails the check instead of being
// dereferenced.
bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->ActiveInHierarchy();
}

std::string ModelName(const engine::Ref<engine::SceneObject>& model) {
    return model ? model->Name() : "<none>";
}

TEST(Selection, ACharacterAndABoardAreBoughtWithTheirButtonsAndRiddenAfterARestart) {
    TempFolder folder;
    // The last argument is the purse at the start. 40,000 pays the 30,000 for the character and
    // leaves 10,000, exactly the board's price, so both purchases together end at 0.
    ASSERT_TRUE(Launch(
        folder.path(), kMonday,
        [](Game& game) {
            OpenSelect(game);
            game.Run("press CharacterDataArray[1].CharacterButton");
            EXPECT_EQ(Select()->SelectedName->Text(), "Deshaun");
            EXPECT_TRUE(Shown(Select()->BuyObject));
            EXPECT_EQ(Select()->PriceOrEquipped->Text(), "30,000");
            game.Shot("select-character");
            game.Run("press CharacterDataArray[1].CharacterButton");
            EXPECT_EQ(PlayerData::Coins(), 40000) << "tapping the entry again buys nothing";
            // One press buys and equips: 40,000 less 30,000 leaves 10,000, and the selected
            // character changes without a further press.
            game.Run("press EquipButton");
            EXPECT_EQ(PlayerData::Coins(), 10000);
            EXPECT_EQ(PlayerData::CharacterSelected(), kDeshaun);
            EXPECT_TRUE(Shown(Select()->EquippedObject));
            EXPECT_TRUE(Select()->CharacterDataArray[kDeshaun].GreenTick->object().ActiveSelf());
            game.Run("press Bikes");
            game.Run("press BikeDataArray[2].BikeButton");
            EXPECT_EQ(Select()->SelectedName->Text(), "Kitty");
            game.Seconds(1);
            game.Shot("select-board");
            // The purse equals the price here, so this press pins the equal side of the
            // affordability check: 10,000 coins buy a board for 10,000.
            game.Run("press EquipButton");
            EXPECT_EQ(PlayerData::Coins(), 0) << "exactly the price";
            EXPECT_EQ(PlayerData::BikeSelected(), kKitty);
            EXPECT_EQ(PlayerData::GliderSelected(), 2) << "the board's glider";
            game.Run("press BackButton");
            game.Seconds(1);
            game.Run("press TapToPlay");
            game.Seconds(1);
            // Read only after TapToPlay, so these show that the choice reached the run and not
            // just the stored player data.
            EXPECT_EQ(GameData::CharacterUsedOnRun, kDeshaun);
            EXPECT_EQ(GameData::BikeUsedOnRun, kKitty);
        },
        40000));
    // Same folder and no purse given: the rider and the board have to come from what the first
    // launch left there.
    ASSERT_TRUE(Launch(folder.path(), kTuesday, [](Game& game) {
        // The hub's showcase may wear a running event's skin: the player's own is kept aside.
        EXPECT_EQ(PlayerData::SetBackUpSkin(), kDeshaun);
        EXPECT_EQ(PlayerData::SetBackUpBoard(), kKitty);
        game.Run("press TapToPlay");
        game.Seconds(1);
        // Stops the callback when no player was made, since the checks below dereference it.
        ASSERT_TRUE(GamePlayer::gamePlayer);
        EXPECT_EQ(GameData::CharacterUsedOnRun, kDeshaun);
        // Only a part of the name is looked for, so the model's full name may hold more than this.
        EXPECT_NE(ModelName(GamePlayer::gamePlayer->playerObject).find("Basketball Kid"),
                  std::string::npos)
            << ModelName(GamePlayer::gamePlayer->playerObject);
        EXPECT_NE(ModelName(GamePlayer::gamePlayer->boardObject).find("CatBoard"),
                  std::string::npos)
            << ModelName(GamePlayer::gamePlayer->boardObject);
    }));
}

TEST(Selection, ACoinShortOfThePriceBuysNothing) {
    TempFolder folder;
    // 29,999 is one below the price of 30,000. Together with the exact purchase in the first test
    // it fixes both sides of the limit.
    ASSERT_TRUE(Launch(
        folder.path(), kMonday,
        [](Game& game) {
            OpenSelect(game);
            game.Run("press CharacterDataArray[1].CharacterButton");
            game.Run("press EquipButton");
            // A refused purchase must leave nothing half done: the coins, the selected character
            // and the offered price all stay as they were.
            EXPECT_EQ(PlayerData::Coins(), 29999);
            EXPECT_NE(PlayerData::CharacterSelected(), kDeshaun);
            EXPECT_TRUE(Shown(Select()->BuyObject)) << "the price still shows";
            EXPECT_FALSE(Select()->Outfits[1]->object().ActiveSelf()) << "one outfit only";
        },
        29999));
}

TEST(Selection, AStandardBoardBringsItsGliderAndAnEventBoardKeepsTheOneThereWas) {
    TempFolder folder;
    ASSERT_TRUE(Launch(
        folder.path(), kMonday,
        [](Game& game) {
            // Unlocked before the screen opens, so the first look at the list already finds board
            // 7 owned while its neighbour 6 is still locked.
            HoverboardData::GetDataForID(7)->Unlock();
            OpenSelect(game);
            game.Run("press Bikes");
            EXPECT_TRUE(Select()->BikeDataArray[7].BikeButton->object().ActiveSelf())
                << "an owned event board shows";
            EXPECT_FALSE(Select()->BikeDataArray[6].BikeButton->object().ActiveSelf())
                << "no event runs: a locked event board does not";
            // Entry 3 is pressed with the list at one end and entry 7 with it at the other. The
            // two frames let the new scroll position take effect before the press.
            Select()->ScrollAreaBike->SetValue(0);
            game.Frames(2);
            game.Run("press BikeDataArray[3].BikeButton");
            game.Run("press EquipButton");
            EXPECT_EQ(PlayerData::BikeSelected(), 3);
            // The glider is not simply the board's own number: board 3 brings glider 6, while
            // board 2 in the first test brings glider 2.
            EXPECT_EQ(PlayerData::GliderSelected(), 6);
            Select()->ScrollAreaBike->SetValue(1);
            game.Frames(2);
            game.Run("press BikeDataArray[7].BikeButton");
            game.Run("press EquipButton");
            EXPECT_EQ(PlayerData::BikeSelected(), 7);
            // Still the 6 from board 3. Had the event board brought or cleared a glider, this
            // would have changed together with BikeSelected.
            EXPECT_EQ(PlayerData::GliderSelected(), 6);
        },
        100000));
}

TEST(Selection, EventEntriesAreWonInTheEventNotSold) {
    TempFolder folder;
    ASSERT_TRUE(Launch(
        folder.path(), kMonday,
        [](Game& game) {
            // The event is made to run before the screen opens, because the entries are checked
            // straight after: 6 belongs to this event and shows, 7 does not.
            EventHandler::SetCurrentEventID(0); // the first event, whose rider is Leon
            EventHandler::SetStartTime();
            EventHandler::SetCurrentEventStarted(true);
            OpenSelect(game);
            EXPECT_TRUE(Select()->CharacterDataArray[6].CharacterButton->object().ActiveSelf())
                << "the running event's character shows";
            EXPECT_FALSE(Select()->CharacterDataArray[7].CharacterButton->object().ActiveSelf());
            Select()->ScrollAreaCharacter->SetValue(1);
            game.Frames(2);
            game.Run("press CharacterDataArray[6].CharacterButton");
            EXPECT_EQ(Select()->SelectedName->Text(), "Leon");
            EXPECT_FALSE(Select()->EquipButton->object().ActiveSelf()) << "not for sale";
            EXPECT_TRUE(Select()->unlockFromEvent->object().ActiveSelf());
            game.Shot("select-event");
            // The hidden button cannot be pressed, so its handler is called directly. With
            // 5,000,000 coins a lack of money cannot be what stops the purchase.
            Select()->EquipOnPress(false);
            EXPECT_EQ(PlayerData::Coins(), 5000000) << "nothing bought, however rich";
            game.Run("press unlockFromEvent");
            game.Seconds(1);
            EXPECT_TRUE(Game::Top<EventMenu>());
        },
        5000000));
}

} // namespace
