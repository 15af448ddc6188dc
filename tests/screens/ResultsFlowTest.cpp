// The hub and the results screens in the game itself, driven as the development driver drives
// the program: the hub's play button starts a run, the rider's end of run opens the results, and
// their buttons lead on and home. With CURBSTORM_SHOTS set to a folder, each step is saved there
// as a picture to look at.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Log.h"
#include "engine/ui/UiControls.h"
#include "menus/IMenu.h"
#include "menus/NMenuManager.h"
#include "player/GamePlayer.h"
#include "progression/EventHandler.h"
#include "progression/Mission.h"
#include "run/csTottergo.h"
#include "run/stCell.h"
#include "screens/MenuDeath.h"
#include "screens/MenuHighScore.h"
#include "screens/MenuMain2.h"
#include "screens/MenuMissionsComplete.h"
#include "screens/ModelStage.h"
#include "tools/drive/Driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace curbstorm;

namespace {

// Boots the whole game through the driver, plays it with text commands and simulated time, and
// checks which menu is on top and what it shows. SetUp leaves a case on the hub with the loading
// bar done and the error count noted, and TearDown demands that no error was added. PlayAndEnd is
// the shared path: it starts a run, lets the case change missions, writes the results and sends
// the rider to the end. The best score and the mission state then decide which screen opens first,
// so cases set those statics beforehand.
constexpr int kBootSeconds = 120;
// The hub's loading bar of its first showing, and its slide-in.
constexpr double kLoadingBar = 6.5;
constexpr float kSlack = 1; // pixels of rounding

// Edges that touch or intrude by up to a pixel do not count: spans 0 to 10 and 9 to 20 are apart,
// since 9 + 1 is not below 10.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width &&
           a.y + kSlack < b.y + b.height && b.y + kSlack < a.y + a.height;
}

class ResultsFlow : public ::testing::Test {
protected:
    void SetUp() override {
        DriveOptions options;
        options.skipTutorial = true;
        options.coins = 20000;
        // The size is written as width, x, height, such as 540x960. Text that does not match
        // leaves the defaults, and a lone number changes only the width.
        if (const char* size = std::getenv("CURBSTORM_SHOTS_SIZE")) {
            std::sscanf(size, "%dx%d", &options.width, &options.height);
        }
        std::string error;
        driver = Driver::Boot(options, error);
        // A fatal failure in SetUp keeps the case's body from running, so the bodies use the
        // driver without checking it.
        ASSERT_TRUE(driver) << error;
        // The game scene loads in the background, for as long as the machine takes.
        for (int second = 0; second < kBootSeconds && !Top<MenuMain2>(); ++second) {
            // Stepping a second at a time ends the wait soon after the hub is on top, with at most
            // 120 steps. The asserts that follow tell a missing manager from a missing hub.
            driver->RunSeconds(1);
        }
        ASSERT_TRUE(NMenuManager::Manager) << "the scene has its screen manager";
        ASSERT_TRUE(Top<MenuMain2>()) << "the hub is the first screen";
        driver->RunSeconds(kLoadingBar);
        // Errors logged while booting are left out: this count is the baseline TearDown compares
        // with.
        errorsAtStart = engine::Log::ErrorCount();
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ErrorCount(), errorsAtStart) << "errors logged on the way";
    }
    void Run(const std::string& line) {
        std::string error;
        std::string output;
        const auto command = ParseDriveCommand(line, error);
        // The parse result is tested first, so an unreadable line is never dereferenced. A failed
        // assert returns from this helper only; the calling case goes on.
        ASSERT_TRUE(command && driver->Run(*command, output, error)) << line << ": " << error;
    }
    // Gives null when there is no manager, no menu, or a menu of another type on top, so it serves
    // both as a test for the current screen and as access to it.
    template <class T> T* Top() const {
        NMenuManager* manager = NMenuManager::Manager.Get();
        return manager ? dynamic_cast<T*>(manager->TopMenu()) : nullptr;
    }
    static bool Pressable(const std::string& name) {
        const engine::Button* button = engine::UiControls::Find(name);
        return button && engine::UiControls::IsPressable(*button);
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("CURBSTORM_SHOTS")) {
            Run("shot " + std::string(folder) + "/" + name + ".png");
        }
    }
    // A run from the hub's play button, ended by the rider with these results.
    void PlayAndEnd(float score, int32_t distance, int32_t coins,
                    const std::function<void()>& duringRun = {}) {
        Run("press TapToPlay");
        driver->RunSeconds(2);
        ASSERT_EQ(GameData::GameState, GameState::Playing);
        // The callback runs after the start and before the end, so what it does to the missions
        // falls within the run.
        if (duringRun) {
            duringRun();
        }
        // The results are written last, so whatever the rider scored or collected in the two
        // seconds of play is overwritten.
        GameData::ScoreThisRun = score;
        GameData::DistanceThisRun = distance;
        GameData::CoinsCollectedOnRun = coins;
        GamePlayer::gamePlayer->SendToDeathMenu();
        // The next screen needs a frame to come up, and callers ask for the top menu right after
        // this.
        driver->RunFrames(1);
    }

    // The run's rider and board stand in the stage's holder, on the layer its camera draws, and
    // the rider's middle falls inside the window rectangle the camera draws into.
    static void ExpectOnStage(const engine::Ref<engine::SceneObject>& rider,
                              const engine::Ref<engine::SceneObject>& board,
                              const engine::Ref<engine::SceneObject>& holder) {
        ASSERT_TRUE(rider) << "a rider model";
        ASSERT_TRUE(board) << "a board model";
        ASSERT_TRUE(holder);
        EXPECT_TRUE(rider->ActiveInHierarchy());
        EXPECT_EQ(rider->transform().Parent(), &holder->transform());
        EXPECT_EQ(board->transform().Parent(), &rider->transform()) << "the board under the rider";
        const auto renderers = rider->GetComponentsInChildren<engine::MeshRenderer>(false);
        EXPECT_FALSE(renderers.empty()) << "something to draw";
        // The board hangs under the rider, so its renderers are in this list too. A part left on
        // another layer would be absent from the stage camera's picture.
        for (const engine::MeshRenderer* renderer : renderers) {
            EXPECT_EQ(renderer->object().Layer(), ModelStage::Layer) << renderer->object().Name();
        }
        // The stage component sits on the holder's parent. A holder without a parent gives null
        // here, and the assert stops before View is used.
        const ModelStage* stage =
            holder->transform().Parent()
                ? holder->transform().Parent()->object().GetComponent<ModelStage>()
                : nullptr;
        ASSERT_TRUE(stage && stage->View);
        const engine::Camera& view = *stage->View;
        EXPECT_TRUE(view.Enabled() && view.object().ActiveInHierarchy());
        EXPECT_TRUE(view.Sees(ModelStage::Layer));
        const engine::Rect pixels = view.PixelRect();
        // An empty rectangle could not contain the rider, so it is reported by itself first.
        ASSERT_GT(pixels.width * pixels.height, 0);
        const engine::Vec3 middle = rider->transform().Position() + engine::Vec3(0, 0.5f, 0);
        const engine::Vec3 seen = view.WorldToScreenPoint(middle);
        EXPECT_TRUE(pixels.Contains({seen.x, seen.y}))
            << "the rider is in the picture: " << seen.x << "," << seen.y;
    }

    // Each round button of the death screen has its word on show under it, centred within its
    // width and clear of every other text (the banner advert's caption too).
    static void ExpectWordsUnderRoundButtons() {
        // Both lists are kept in locals because the iterators and the address comparison below
        // point into them.
        const auto texts = engine::UiControls::Texts();
        const auto controls = engine::UiControls::Controls();
        // Only the first entry names std::pair: it fixes the element type that the plain braces
        // after it are converted to.
        for (const auto& [name, word] : {std::pair{"HomeButton", "HOME"},
                                         {"CharactersButton", "RIDERS"},
                                         {"MissionsButton", "MISSIONS"},
                                         {"ShopButton", "SHOP"}}) {
            // Matching on pressable as well passes over a control of the same name that cannot be
            // pressed.
            const auto button = std::ranges::find_if(
                controls, [&](const auto& c) { return c.name == name && c.pressable; });
            const auto label =
                std::ranges::find_if(texts, [&](const auto& t) { return t.text == word; });
            ASSERT_TRUE(button != controls.end() && label != texts.end()) << word;
            const engine::Rect& b = button->screen;
            const engine::Rect& l = label->screen;
            // Screen y grows upwards, so the word's top edge, y + height, must not rise above the
            // button's bottom edge, y.
            EXPECT_LE(l.y + l.height, b.y + kSlack) << word << " under its button";
            const float middle = l.x + l.width / 2;
            EXPECT_TRUE(middle > b.x && middle < b.x + b.width) << word << " in its column";
            for (const auto& other : texts) {
                // The label is skipped by address, not by its text, so a second text with the same
                // word is still checked against it.
                EXPECT_TRUE(&other == &*label || !Overlap(l, other.screen))
                    << word << " over " << other.text;
            }
        }
    }

    std::unique_ptr<Driver> driver;
    uint64_t errorsAtStart = 0;
};

TEST_F(ResultsFlow, ARunEndsOnTheDeathScreenWithItsTallyAndHomeBringsBackTheHub) {
    Shot("hub");
    // A best score of a hundred million keeps 12,345,678 from being a record, and with the
    // completed flag cleared as well the death screen comes up directly.
    PlayerData::SetBestScore(1e8f);
    Mission::CompletedAMission = false;
    // The longest mission text there is: the score goal at the highest rank bonus, in slot A.
    PlayAndEnd(12345678, 4321, 850, [] {
        Mission::CurrentMultiplier = Mission::MaxMultiplier;
        // The current level is one more than the completions, so LevelCount - 1 puts the mission
        // on its last level.
        Mission::OneStarMissions[14].SetTimesCompleted(Mission::LevelCount - 1);
        Mission::CurrentMissionA = 14;
    });
    MenuDeath* death = Top<MenuDeath>();
    ASSERT_TRUE(death) << "no mission completed and no best score";
    // The tally needs time to finish before its final texts can be compared.
    driver->RunSeconds(3);
    EXPECT_TRUE(GameData::HasSeenDeathScreenThisRun);
    EXPECT_EQ(death->ScoreValue->Text(), "12,345,678");
    EXPECT_EQ(death->DistanceValue->Text(), "4,321m");
    EXPECT_EQ(death->CoinsValue->Text(), "850");
    // The 20,000 coins given at boot plus the 850 of this run.
    EXPECT_EQ(death->TotalCoins->Text(), "20,850");
    Shot("death");
    ExpectWordsUnderRoundButtons();
    ExpectOnStage(death->playerObject, death->playerBikeObject, death->CharacterHolder);
    Run("press HomeButton");
    driver->RunSeconds(1);
    ASSERT_TRUE(Top<MenuMain2>());
    EXPECT_EQ(GameData::GameState, GameState::MainMenu);
    EXPECT_TRUE(Pressable("TapToPlay")) << "the play button faded out with the run's start";
    EXPECT_TRUE(Pressable("Shop"));
    Shot("hub-again");
    // A second start from the same hub shows that coming home left the game able to run again.
    Run("press TapToPlay");
    driver->RunSeconds(1);
    EXPECT_EQ(GameData::GameState, GameState::Playing);
}

TEST_F(ResultsFlow, ABestScoreShowsItselfFirstThenTheTallyEndsBesideABrokenBridge) {
    // No best score is set here, so the same 12,345,678 is a record and its screen comes before
    // the tally.
    Mission::CompletedAMission = false;
    PlayAndEnd(12345678, 100, 10);
    MenuHighScore* best = Top<MenuHighScore>();
    ASSERT_TRUE(best);
    EXPECT_EQ(best->HighScore->Text(), "12345678") << "a plain number";
    driver->RunSeconds(2.5);
    Shot("highscore");
    ExpectOnStage(best->m_PlayerObject, best->m_PlayerBikeObject, best->CharacterHolder);
    Run("press TapToContinue");
    driver->RunFrames(1);
    MenuDeath* death = Top<MenuDeath>();
    ASSERT_TRUE(death);
    // The rider fell at a broken bridge: the tally's hold for the best score still ends.
    auto cell = std::make_shared<stCell>(engine::Vec3(0), enCellDir::North,
                                         enCellType::Broken_Bridge, nullptr);
    GameData::PlayerCurrentCell = cell;
    driver->RunSeconds(3);
    EXPECT_TRUE(GameData::HasSeenDeathScreenThisRun);
    EXPECT_EQ(death->CoinsValue->Text(), "10");
    // Takes the made-up cell out of the static again, so the game is not left pointing at it.
    GameData::PlayerCurrentCell.reset();
}

TEST_F(ResultsFlow, ACompletedMissionIsSettledOnItsOwnScreenBeforeTheDeathScreen) {
    PlayerData::SetBestScore(1e8f);
    Mission* first = nullptr;
    int32_t rankStars = 0;
    PlayAndEnd(500, 50, 5, [&] {
        // Slot A gets a replacement when the run ends, so the mission and the star count are noted
        // while the run is still on.
        first = &Mission::OneStarMissions[static_cast<size_t>(Mission::CurrentMissionA)];
        rankStars = Mission::StarsInRank;
        first->SetProgress(static_cast<float>(first->Goal()));
    });
    MenuMissionsComplete* done = Top<MenuMissionsComplete>();
    ASSERT_TRUE(done);
    EXPECT_NE(Mission::OneStarMissions[static_cast<size_t>(Mission::CurrentMissionA)].Name(),
              first->Name())
        << "the slot holds its replacement";
    // The star is already counted when the screen opens; the row's animation only shows it
    // afterwards.
    EXPECT_EQ(Mission::StarsInRank, rankStars + 1);
    // Just past the half second at which the row starts to animate. Two more seconds see it
    // finish, with the slot's new mission in the row.
    driver->RunSeconds(0.6f);
    EXPECT_TRUE(done->MissionTabs[0].IsAnimating) << "the row pops its star after half a second";
    Shot("missions-complete");
    driver->RunSeconds(2);
    EXPECT_FALSE(done->MissionTabs[0].IsAnimating);
    EXPECT_EQ(done->MissionTabs[0].currentMission,
              &Mission::OneStarMissions[static_cast<size_t>(Mission::CurrentMissionA)]);
    Run("press ContinueButton");
    driver->RunSeconds(0.5);
    EXPECT_TRUE(Top<MenuDeath>());
}

} // namespace

namespace {

TEST_F(ResultsFlow, ARunningEventShowsOnTheHubAndOnlyItsShowcaseWearsTheEventsSkin) {
    ASSERT_TRUE(PlayerData::PlayedBefore()) << "the first-run menu handed over to the hub";
    EXPECT_EQ(PlayerData::CharacterSelected(), 2);
    PlayerData::SetBestScore(1e8f);
    Mission::CompletedAMission = false;
    // The event is started while the hub is already open, and the case then plays a run and comes
    // home, so the hub is checked as the player returns to it.
    EventHandler::SetCurrentEventID(1);
    EventHandler::SetStartTime();
    EventHandler::SetCurrentEventStarted(true);
    // No reward is marked opened, so the first rung, reached with 60 tokens, is still there to
    // claim.
    PlayerData::SetOpenedEventRewards(std::vector<bool>(12, false));
    PlayerData::SetEventCoins(60);
    PlayAndEnd(100, 10, 1);
    ASSERT_TRUE(Top<MenuDeath>());
    Run("press HomeButton");
    driver->RunSeconds(1);
    MenuMain2* hub = Top<MenuMain2>();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(hub->activeEventHolder->ActiveSelf());
    EXPECT_EQ(hub->eventTimerCountdown->Text(), "3 Days");
    EXPECT_TRUE(hub->claimEventReward->ActiveSelf()) << "60 tokens reach the first rung";
    EXPECT_EQ(PlayerData::CharacterSelected(), 7) << "the event's character, while locked";
    EXPECT_EQ(PlayerData::BikeSelected(), 7);
    // The player's own rider, 2, is kept here while the showcase wears 7, and it is what play puts
    // back.
    EXPECT_EQ(PlayerData::SetBackUpSkin(), 2);
    Shot("hub-event");
    Run("press TapToPlay");
    // The swap back has to come before the run notes its rider: CharacterUsedOnRun must be 2, not
    // the showcased 7.
    driver->RunFrames(2);
    EXPECT_EQ(PlayerData::CharacterSelected(), 2) << "runs are on the player's own rider";
    EXPECT_EQ(GameData::CharacterUsedOnRun, 2);
}

} // namespace
