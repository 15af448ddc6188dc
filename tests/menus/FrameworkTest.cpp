// The screen stack, its routing, the overlays, the back key and the focus rule, in the game scene.
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"
#include "menus/IMenuManager.h"
#include "menus/MenuPause.h"
#include "menus/MenuPlay.h"
#include "menus/MenuResurrection.h"
#include "menus/NMenuManager.h"
#include "menus/NotImplementedError.h"
#include "menus/QLMsgBox.h"
#include "tests/menus/MenusFixture.h"

#include <functional>
#include <gtest/gtest.h>

using namespace menus_test;

namespace {

// Drives the screen manager in a booted game, partly by calling it directly and partly through
// script commands such as "key Escape" or "suspend", then reads back the top screen, the stack
// depth and the game state. StartRun puts MenuPlay on show, and the tests stack MenuPause or
// MenuResurrection over it. Depth is compared with a value taken beforehand, so a test does not
// depend on how many screens the game starts with. Input takes effect through the frame loop, so
// several checks run a frame or two first. Active counts a null reference as not active.
bool Active(const engine::Ref<engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

// Tells whether the application was asked to quit.
class QuitWatch : public engine::Component {
public:
    // Static, so a test can read it without holding the component. It stays true once set, so the
    // check that no quit came has to precede the pop that causes one.
    static inline bool quit = false;

protected:
    void OnApplicationQuit() override { quit = true; }
};

} // namespace

TEST(Framework, PushingTheTopAgainNeitherHidesNorShowsIt) {
    Game game;
    game.StartRun();
    NMenuManager& manager = game.Manager();
    const size_t depth = manager.MenuStack.size();
    // Hidden by hand while it stays on top of the stack: had any of the three pushes shown the
    // screen again, the panel would be back at the last check.
    game.Play().Panel->SetActive(false);
    manager.PushMenu(manager.MenuPlay.Get());
    manager.PushMenuNoHide(manager.MenuPlay.Get());
    manager.PushDontShowMenu(manager.MenuPlay.Get());
    EXPECT_EQ(manager.MenuStack.size(), depth);
    EXPECT_FALSE(game.Play().IsPanelShowing()) << "not shown again";
}

// A screen pushed hidden shows, with its own overlays, once the screen over it pops.
TEST(Framework, AHiddenScreenShowsWithItsOverlaysWhenTheOneAboveItPops) {
    Game game;
    game.StartRun();
    NMenuManager& manager = game.Manager();
    manager.PushDontShowMenu(manager.MenuPause.Get());
    EXPECT_FALSE(game.PauseScreen().IsPanelShowing());
    EXPECT_TRUE(game.Play().IsPanelShowing()) << "pushing hidden leaves the top on show";
    // With its own shadow switched off, the revive prompt takes the shadow away. The shadow seen
    // after the pop can then only come from the pause screen's settings, not be left over from the
    // prompt.
    manager.MenuResurrection->RequiresShadowBackground = false;
    manager.PushMenu(manager.MenuResurrection.Get());
    EXPECT_FALSE(Active(manager.ShadowBackgroundObject));
    manager.PopMenu();
    EXPECT_TRUE(game.PauseScreen().IsPanelShowing());
    EXPECT_TRUE(Active(manager.ShadowBackgroundObject));
    EXPECT_TRUE(engine::AudioListener::LowPassEnabled()) << "the pause screen's filter";
    manager.PopMenu();
    EXPECT_FALSE(engine::AudioListener::LowPassEnabled());
    EXPECT_TRUE(game.Play().IsPanelShowing());
}

TEST(Framework, AScreenWithoutMusicMutesItUntilAScreenWithMusicShows) {
    Game game;
    game.StartRun();
    NMenuManager& manager = game.Manager();
    engine::AudioSource* music = AudioManager::MusicSource();
    ASSERT_NE(music, nullptr);
    // Changed before the push, since the mute follows the screen being shown. Popping back to the
    // play screen lifts it again.
    manager.MenuPause->ShouldPlayMusic = false;
    manager.PushMenu(manager.MenuPause.Get());
    EXPECT_TRUE(music->mute);
    manager.PopMenu();
    EXPECT_FALSE(music->mute);
}

TEST(Framework, PoppingTheLastScreenQuitsOnlyWhenTheNextIsToBeShown) {
    Game game;
    engine::World::Get().Create("QuitWatch").AddComponent<QuitWatch>();
    NMenuManager& manager = game.Manager();
    // Emptied so that MenuPlay becomes the only entry and the next pop takes the last screen.
    manager.MenuStack.clear();
    manager.PushMenu(manager.MenuPlay.Get());
    manager.PopMenu(false);
    // Gives a quit request time to reach QuitWatch; without these frames the check for no quit
    // could pass too early.
    game.Frames(2);
    EXPECT_FALSE(QuitWatch::quit);
    // The stack is already empty here, so this also covers a pop with nothing to remove. The push
    // that follows must still work.
    manager.PopMenu(false);
    manager.PushMenu(manager.MenuPlay.Get());
    manager.PopMenu();
    game.Frames(2);
    EXPECT_TRUE(QuitWatch::quit);
}

TEST(Framework, TheFreeVideoOffersAskFirstAndPushNothing) {
    Game game;
    NMenuManager& manager = game.Manager();
    const size_t depth = manager.MenuStack.size();
    manager.DisplayShopMenu(NMenuManager::gem, "Missions");
    game.Frames(2);
    EXPECT_EQ(manager.MenuStack.size(), depth);
    // ShowingTitle is empty when no box is up, and value_or turns that into a plain mismatch
    // instead of an error.
    EXPECT_EQ(QLMsgBox::ShowingTitle().value_or(""), "WATCH A VIDEO");
    EXPECT_TRUE(game.Shows("Do You Want To Watch\nA Video For A Free Gem?"));
    // Answers the gem offer first, so that the text checked next belongs to the coin offer.
    ASSERT_TRUE(game.Run("press ButtonNo"));
    manager.DisplayShopMenu(NMenuManager::coin, "Missions");
    game.Frames(2);
    EXPECT_TRUE(game.Shows("Do You Want To Watch\nA Video For A Free 1000 Coins?"));
}

// A manager that overrides nothing: each operation names itself in its error.
TEST(Framework, TheBaseOperationsRaiseTheirNotImplementedErrors) {
    struct Bare : IMenuManager {};
    Bare bare;
    // Texts are compared whole, and some name the operation differently from the method:
    // DisplaySettingsMenu reports DisplayOptionsMenu. Rewording a message means changing its entry
    // here.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[&] { bare.PopMenu(); }, "IMenuManager: PopMenu Not Implemented"},
        {[&] { bare.DisplaySettingsMenu(); }, "IMenuManager: DisplayOptionsMenu Not Implemented"},
        {[&] { bare.DisplayAchievementsMenu(); },
         "IMenuManager: DisplayAchievementsMenu Not Implemented"},
        {[&] { bare.DisplayShopMenu(0, ""); }, "IMenuManager: DisplayShopMenu Not Implemented"},
        {[&] { bare.DisplayNotEnoughGemsMenu(); },
         "IMenuManager: DisplayNotEnoughGems Not Implemented"},
        {[&] { bare.DisplayCharacterSelect(); }, "IMenuManager: CharacterSelect Not Implemented"},
        {[&] { bare.DisplayFreeCoinsGemsMenu(); }, "IMenuManager: FreeCoinsGems Not Implemented"},
        {[&] { bare.DisplayMonthlyPopup(); }, "IMenuManger: DisplayMonthlyPopup Not Implemented"},
        {[&] { bare.DisplayMenuCardCharacterUnlock(Tokens::TokenType::SANTA); },
         "IMenuManger: DisplayMenuCardCharacterUnlock Not Implemented"},
    };
    for (const auto& [call, text] : cases) {
        try {
            call();
            // Reached only when the call returns normally. An exception of another type passes the
            // catch by and fails the test through the framework.
            ADD_FAILURE() << "no error for " << text;
        } catch (const NotImplementedError& e) {
            EXPECT_EQ(e.what(), text);
        }
    }
    Game game;
    // The game's own manager raises the same error for these two operations, so callers must not
    // expect a screen from them.
    EXPECT_THROW(game.Manager().DisplayAchievementsMenu(), NotImplementedError);
    EXPECT_THROW(game.Manager().DisplayGetJarMenu(), NotImplementedError);
}

TEST(Framework, LosingFocusDuringARunPausesItOnce) {
    Game game;
    game.StartRun();
    game.Seconds(0.5);
    ASSERT_TRUE(game.Run("suspend"));
    ASSERT_TRUE(game.Run("resume"));
    game.Frames(1);
    EXPECT_EQ(game.Top(), "MenuPause");
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    const size_t depth = game.Manager().MenuStack.size();
    // The second loss of focus finds MenuPause already on top. Another push would leave the top
    // screen's name the same, so the depth is compared instead.
    ASSERT_TRUE(game.Run("suspend"));
    EXPECT_EQ(game.Manager().MenuStack.size(), depth) << "already paused: nothing more";
}

TEST(Framework, LosingFocusOverTheRevivePromptOrOutsideARunDoesNothing) {
    Game game;
    // No run has started yet, so losing focus must not bring up the pause screen.
    ASSERT_TRUE(game.Run("suspend"));
    ASSERT_TRUE(game.Run("resume"));
    EXPECT_NE(game.Top(), "MenuPause") << "no run";
    game.StartRun();
    game.Crash();
    ASSERT_TRUE(game.Run("suspend"));
    ASSERT_TRUE(game.Run("resume"));
    EXPECT_EQ(game.Top(), "MenuResurrection");
    // The state is still Playing under the revive prompt, so a check of the state alone could not
    // tell the prompt from a run in progress.
    EXPECT_EQ(GameData::GameState, GameState::Playing);
}

// One press of Escape does one thing: with a box on show only the box answers.
TEST(Framework, EscapeOverAMessageBoxAnswersOnlyTheBox) {
    Game game;
    game.StartRun();
    game.Pause();
    ASSERT_TRUE(game.Press("HomeButton"));
    game.Frames(1);
    // The box must be up before Escape is sent, or the key would go to the pause screen and resume
    // the run.
    ASSERT_EQ(QLMsgBox::ShowingTitle().value_or(""), "MAIN MENU");
    ASSERT_TRUE(game.Run("key Escape"));
    game.Frames(1);
    EXPECT_FALSE(QLMsgBox::IsShowingDialog()) << "answered NO";
    EXPECT_EQ(game.Top(), "MenuPause") << "the pause screen did not resume";
    EXPECT_EQ(GameData::GameState, GameState::Pause);
    ASSERT_TRUE(game.Run("key Escape"));
    EXPECT_EQ(game.Top(), "MenuPlay") << "the next press resumes";
}

TEST(Framework, PKeyIsTheBackKeyOfTheScreensButNotOfTheBox) {
    Game game;
    game.StartRun();
    game.Pause();
    // Shown over the pause screen, which would take P as its back key. Box and screen must both
    // still be there after the press; once OK closes the box, the same key resumes.
    QLMsgBox::Show("Note", "Waiting.");
    game.Frames(1);
    ASSERT_TRUE(game.Run("key P"));
    EXPECT_TRUE(QLMsgBox::IsShowingDialog());
    EXPECT_EQ(game.Top(), "MenuPause");
    ASSERT_TRUE(game.Run("press ButtonOk"));
    game.Frames(1);
    ASSERT_TRUE(game.Run("key P"));
    EXPECT_EQ(game.Top(), "MenuPlay");
}
