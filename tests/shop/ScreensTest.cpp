// The settings, the what's-new popup, the unlock card, the offers and the free-currency screens in
// the game itself, each opened as the game would open it (or, for those nothing opens, pushed on
// the stack) with eight-digit wallets, and saved as a picture when CURBSTORM_SHOTS is set.
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "screens/MenuCardCharacterUnlock.h"
#include "screens/MenuCharacterSelect.h"
#include "screens/MenuDaredevilPopup.h"
#include "screens/MenuDeath.h"
#include "screens/MenuFreeCoinGem.h"
#include "screens/MenuFreeGemsInfoPanel.h"
#include "screens/MenuGetJar.h"
#include "screens/MenuMonthlyPopup.h"
#include "screens/MenuOptions.h"
#include "screens/MenuSantaPopup.h"
#include "screens/MenuShop.h"
#include "screens/SocialPopup.h"
#include "services/LinkOpener.h"
#include "tests/support/GameLaunch.h"

namespace {

using launch_test::Game;
using launch_test::Launch;
using launch_test::TempFolder;

// 1 March 2027 really is a Monday. Each launch in these tests is given this one moment, so what a
// screen derives from the date does not change with the day the tests are run.
constexpr const char* kMonday = "2027-03-01T12:00:00";
// The eight digits need two thousands separators, 98,765,432, which is the text the shop and offer
// wall labels are compared with. The value is well below the 2,147,483,647 limit of a 32-bit
// signed integer, so adding a gift to it cannot overflow.
constexpr int kRich = 98765432;

// Push depends on this finding a screen that has not been opened yet. The pointer is only borrowed
// from the world.
template <class T> T* Find() {
    return engine::World::Get().FindObjectOfType<T>(true);
}

// Each currency is held twice, as the amount to spend in GameData and as the player's amount in
// PlayerData. Both are set so that a screen shows the same wallet whichever of the two it reads.
// It has to be called inside a launch, before the screen under test opens.
void SetRich() {
    GameData::SetCoinsToSpend(kRich);
    PlayerData::SetCoins(kRich);
    GameData::GemsToSpend = kRich;
    PlayerData::SetGems(kRich);
}

// A missing tab, sprite or frame gives an empty string, not a crash. Two empty names would compare
// equal, so the test that uses this also demands that each tab's name changes between open and
// closed, which fails if nothing could be read.
std::string TabFrame(const engine::Ref<engine::Button>& tab) {
    const auto* sprite = tab ? tab->object().GetComponent<engine::Sprite>() : nullptr;
    return sprite && sprite->Frame() ? sprite->Frame()->name : std::string();
}

// Opens a screen that has no button leading to it here. A failed ASSERT returns from this helper
// alone, so the calling test body still runs its next line.
template <class T> void Push(Game& game) {
    NMenuManager::Manager->PushMenu(Find<T>());
    game.Seconds(1);
    ASSERT_TRUE(Game::Top<T>());
}

TEST(Screens, TheSettingsShowTheSavedSwitchesAndCloseOnceHoweverOftenClosed) {
    TempFolder folder;
    ASSERT_TRUE(Launch(folder.path(), kMonday, [](Game& game) {
        // Music is muted through the manager before the screen exists on the stack, so a switch
        // that shows off must have taken its state from the manager and not from a press.
        AudioManager::Manager->MuteMusic(true);
        game.Run("press Settings");
        game.Seconds(1);
        MenuOptions* settings = Game::Top<MenuOptions>();
        ASSERT_TRUE(settings);
        EXPECT_FALSE(settings->MusicToggle->IsOn()) << "music is muted";
        EXPECT_TRUE(settings->SoundToggle->IsOn());
        EXPECT_EQ(settings->VersionNumberText->Text(), "v1.0.0");
        game.Shot("settings");
        // The switches show sound as on, so pressing one that is on mutes. The pair of presses
        // puts the effects back as they were, while the single press on the music switch undoes
        // the mute made above.
        game.Run("press SoundToggle");
        EXPECT_TRUE(AudioManager::SFXMuted);
        game.Run("press SoundToggle");
        EXPECT_FALSE(AudioManager::SFXMuted);
        game.Run("press MusicToggle");
        EXPECT_FALSE(AudioManager::MusicMuted);
        game.Run("press CloseButton");
        game.Frames(6);
        // The handler is called directly, six frames after the button press, to act as a second
        // close while the first is still under way. If it popped the stack again, the main menu
        // underneath would go too and the check for MenuMain2 would fail.
        settings->CloseButtonOnClick();
        game.Seconds(1);
        EXPECT_FALSE(Game::Top<MenuOptions>());
        EXPECT_TRUE(Game::Top<MenuMain2>()) << "one close, one pop";
        // The fallback passed is true, the opposite of what is expected, so a setting that was
        // never stored cannot pass for a saved unmute.
        EXPECT_TRUE(PlayerData::GetBoolSecure(AudioManager::MUSIC_MUTED, true) == false);
    }));
}

TEST(Screens, TheContactMailEscapesItsSubjectAndBodyForALink) {
    // No launch is needed, because the link is built from the four arguments alone. The separators
    // of the link itself, the question mark, the ampersand and the equals signs, stay bare, while
    // a colon in the text becomes %3A and a line break %0A.
    const std::string link =
        MenuOptions::ContactLink("help@example.com", "x86_64", "Linux 6.1", "1.0.0");
    EXPECT_EQ(link, "mailto:help@example.com?subject=What%20I%20think%20of%20Curbstorm&body="
                    "%0A%0A%0A%0A%0A%0A%0AModel%3A%20x86_64%0AOperating%20System%3A%20Linux%206.1"
                    "%0AApp%20Version%3A%201.0.0");
    // A space has to become %20 and not a plus, because a mail link does not turn a plus back into
    // a space. The plus in the text becomes %2B, so the two cannot be mixed up.
    EXPECT_EQ(MenuOptions::MyEscapeURL("a+b c"), "a%2Bb%20c") << "a plus of the text stays escaped";
}

TEST(Screens, PopupsIgnoreTheirButtonsWhileTheyGrowAndOffersOnlyReportABuy) {
    TempFolder folder;
    ASSERT_TRUE(Launch(folder.path(), kMonday, [](Game& game) {
        SetRich();
        game.Run("press WhatsNewButton");
        // Stepping one frame at a time catches the popup on the first frame it is on top, while it
        // is still growing. Waiting a whole second would let the growth finish and the ignored
        // press could not be tested. After 60 frames without a popup the assertion below ends the
        // body.
        for (int frame = 0; frame < 60 && !Game::Top<MenuMonthlyPopup>(); ++frame) {
            game.Frames(1);
        }
        MenuMonthlyPopup* news = Game::Top<MenuMonthlyPopup>();
        ASSERT_TRUE(news);
        news->LetsGoButtonOnClick();
        game.Seconds(1);
        EXPECT_TRUE(Game::Top<MenuMonthlyPopup>()) << "still growing: ignored";
        game.Shot("whats-new");
        // The same button works now that the popup has had its second to grow, which shows that
        // the earlier press was ignored because of its timing.
        game.Run("press LetsGoButton");
        game.Seconds(1);
        EXPECT_TRUE(Game::Top<MenuMain2>());
        NMenuManager::Manager->DisplayDaredevilPopup(false);
        game.Frames(3);
        // Three frames are enough for the popup to be on top but not for it to finish growing. The
        // later Escape, sent after the growth, does close it.
        game.Run("key Escape");
        game.Seconds(1);
        ASSERT_TRUE(Game::Top<MenuDaredevilPopup>()) << "the back key while it grows is ignored";
        // Pressed twice in a row, so that a repeated buy is covered too: the offer stays open and
        // the coins are still exactly kRich.
        game.Run("press BuyButton");
        game.Run("press BuyButton");
        game.Seconds(1);
        EXPECT_TRUE(Game::Top<MenuDaredevilPopup>()) << "buying only reports";
        EXPECT_EQ(PlayerData::Coins(), kRich);
        game.Shot("offer-resource-pack");
        game.Run("key Escape");
        game.Seconds(1);
        EXPECT_TRUE(Game::Top<MenuMain2>());
        NMenuManager::Manager->DisplaySantaPopup(false);
        game.Seconds(1);
        MenuSantaPopup* santa = Game::Top<MenuSantaPopup>();
        ASSERT_TRUE(santa);
        EXPECT_EQ(santa->BoxAmountFront->Text(), "0/100");
        EXPECT_EQ(santa->TimeRemainFront->Text(), "ONLY 0 DAYS REMAINING!");
        game.Shot("offer-holiday-pack");
    }));
}

TEST(Screens, TheUnlockCardShowsACharacterOrABoardAndATapAfterSantaClearsIt) {
    TempFolder folder;
    ASSERT_TRUE(Launch(folder.path(), kMonday, [](Game& game) {
        SetRich();
        // Set by hand, since no run has unlocked anything here. The tap further down must clear it
        // again.
        GameData::UnlockedSanta = true;
        NMenuManager::Manager->DisplayMenuCardCharacterUnlock(Tokens::TokenType::SANTA);
        game.Seconds(1.5);
        MenuCardCharacterUnlock* card = Game::Top<MenuCardCharacterUnlock>();
        ASSERT_TRUE(card);
        EXPECT_FALSE(card->isBike);
        ASSERT_TRUE(card->m_PlayerObject);
        // Only part of the name is compared, so whatever else the created object carries in its
        // name does not matter.
        EXPECT_NE(card->m_PlayerObject->Name().find("Austin"), std::string::npos);
        game.Shot("unlock-character");
        game.Run("press TapToContinue");
        game.Frames(2);
        EXPECT_FALSE(GameData::UnlockedSanta) << "the next run's end opens no card";
        EXPECT_TRUE(Game::Top<MenuMain2>());
        // The second card is shown in the same launch, so it must replace both the isBike flag and
        // the model that the first one left behind.
        NMenuManager::Manager->DisplayMenuCardCharacterUnlock(Tokens::TokenType::COREY_BIKE);
        game.Seconds(1.5);
        card = Game::Top<MenuCardCharacterUnlock>();
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->isBike);
        ASSERT_TRUE(card->m_PlayerObject);
        EXPECT_NE(card->m_PlayerObject->Name().find("SharkBoard"), std::string::npos);
        game.Shot("unlock-board");
    }));
}

TEST(Screens, TheFreeGemGiftIsGivenOncePerInstall) {
    TempFolder folder;
    ASSERT_TRUE(Launch(folder.path(), kMonday, [](Game& game) {
        // The starting balance is read and not assumed, so the test holds whatever a fresh install
        // is given.
        const int32_t gems = PlayerData::Gems();
        Push<MenuFreeGemsInfoPanel>(game);
        game.Shot("free-gems-gift");
        game.Run("press ButtonGetFreeGems");
        game.Frames(2);
        // The gift has to reach both copies of the balance. If only one rose, the screens and the
        // save would disagree about the gems.
        EXPECT_EQ(PlayerData::Gems(), gems + MenuFreeGemsInfoPanel::GiftGems);
        EXPECT_EQ(GameData::GemsToSpend, gems + MenuFreeGemsInfoPanel::GiftGems);
        EXPECT_TRUE(Game::Top<MenuMain2>());
        // On the second visit the total must still be one gift above the start. The panel also
        // stays on top this time, whereas giving the gift closed it.
        Push<MenuFreeGemsInfoPanel>(game);
        game.Run("press ButtonGetFreeGems");
        game.Frames(2);
        EXPECT_EQ(PlayerData::Gems(), gems + MenuFreeGemsInfoPanel::GiftGems);
        EXPECT_TRUE(Game::Top<MenuFreeGemsInfoPanel>()) << "nothing given, the panel stays";
    }));
}

// Pictures of the screens that nothing else here shows, each left with the back key.
TEST(Screens, TheStoreScreensShowWithEightDigitWallets) {
    TempFolder folder;
    ASSERT_TRUE(Launch(folder.path(), kMonday, [](Game& game) {
        SetRich();
        game.Run("press Shop");
        game.Seconds(1);
        ASSERT_TRUE(Game::Top<MenuShop>());
        EXPECT_EQ(Game::Top<MenuShop>()->CoinAmount->Text(), "98,765,432");
        game.Shot("shop");
        // The value 1 scrolls the list to the upgrades at its end, and the two frames let the rows
        // move before the picture is taken.
        Game::Top<MenuShop>()->itemScrollArea->SetValue(1);
        game.Frames(2);
        game.Shot("shop-upgrades");
        game.Run("key Escape");
        game.Seconds(1);
        game.Run("press Characters");
        game.Seconds(1.5);
        ASSERT_TRUE(Game::Top<MenuCharacterSelect>());
        game.Shot("select-riders");
        MenuCharacterSelect* select = Game::Top<MenuCharacterSelect>();
        // The names are copied as strings while the riders are showing, so they keep their values
        // when the tabs change. Index 0 is the Characters tab and index 1 the Bikes tab, here and
        // in boardsOpen.
        const std::string ridersOpen[] = {TabFrame(select->Characters), TabFrame(select->Bikes)};
        game.Run("press Bikes");
        game.Seconds(1);
        game.Shot("select-boards");
        // Each tab looks different open and closed, and a closed tab looks like the other closed.
        const std::string boardsOpen[] = {TabFrame(select->Characters), TabFrame(select->Bikes)};
        EXPECT_NE(ridersOpen[0], boardsOpen[0]);
        EXPECT_NE(ridersOpen[1], boardsOpen[1]);
        EXPECT_EQ(ridersOpen[1], boardsOpen[0]);
        game.Run("key Escape");
        game.Seconds(1);
        Push<MenuFacebookPopupMainMenu>(game);
        game.Shot("social-main-menu");
        game.Run("key Escape");
        game.Seconds(1);
        Push<MenuFreeCoinGem>(game);
        EXPECT_EQ(Game::Top<MenuFreeCoinGem>()->VideoAdRewardFront->Text(), "Get 1");
        EXPECT_EQ(Game::Top<MenuFreeCoinGem>()->FacebookRewardFront->Text(), "Get 750");
        game.Shot("free-coins-gems");
        game.Run("key Escape");
        game.Seconds(1);
        Push<MenuGetJar>(game);
        EXPECT_EQ(Game::Top<MenuGetJar>()->CurrentCoinsLabel->Text(), "98,765,432");
        game.Shot("offer-wall");
        game.Run("key Escape");
        game.Seconds(1);
        // Five screens have been opened and left by now. The main menu on top shows that each back
        // key popped just one of them.
        EXPECT_TRUE(Game::Top<MenuMain2>());
        // Offered after a run, it goes on to the results when closed.
        Push<MenuFacebookPopup>(game);
        game.Shot("social-after-run");
        game.Run("key Escape");
        game.Seconds(1);
        EXPECT_TRUE(Game::Top<MenuDeath>());
    }));
}

} // namespace

namespace {

TEST(Links, OnlyWholeHttpsStoreAndMailLinksReachThePlatformsOpener) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c :
         {Case{"https://example.com/privacy.php", true},
          Case{"market://details?id=com.example.game", true},
          Case{"mailto:help@example.com?subject=Hi", true}, Case{"http://example.com/", false},
          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"https://a b", false}, Case{"https://", false}, Case{"", false}}) {
        EXPECT_EQ(LinkOpener::IsAllowed(c.url), c.allowed) << c.url;
    }
    EXPECT_TRUE(LinkOpener::IsHostName("www.example.com"));
    EXPECT_FALSE(LinkOpener::IsHostName("example.com/evil?x=")) << "a host, not a path";
    EXPECT_TRUE(LinkOpener::IsMailAddress("help@example.com"));
    // A question mark would begin the query of the mail link early and add a second recipient
    // before the subject.
    EXPECT_FALSE(LinkOpener::IsMailAddress("help@example.com?cc=else@example.com"));
}

} // namespace
