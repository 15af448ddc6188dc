// The heads-up display's tutorial prompts, notifications, glider meter and tilt prompt.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/ui/TextMesh.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "player/PlayerState.h"
#include "progression/DailyTaskManager.h"
#include "run/QLTile.h"
#include "run/stCell.h"
#include "tests/menus/MenusFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace menus_test;

namespace {

// A null reference counts as not shown, so it is never dereferenced.
bool Shown(const engine::Ref<engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

// The prompt is chosen by the tile's name, so a cell with a fresh tile and only its Name set is
// enough to stand under the rider.
std::shared_ptr<stCell> CellNamed(const std::string& name, enCellType type = enCellType::Run) {
    auto cell = stCell::Make(engine::Vec3(0), enCellDir::North, type, nullptr);
    cell->TileDefinition = std::make_shared<QLTile>();
    cell->TileDefinition->Name = name;
    return cell;
}

// The notice drops by lowering this value and leaves by raising it, which is how the tests tell
// the two movements apart.
float NoticeY(const MenuPlay& play) {
    return play.NotificationObject->transform().LocalPosition().y;
}

} // namespace

// An empty text differs from a null one: "Tutorial Grind" expects the prompt to be shown with
// blank text, while "Straight empty" expects it hidden and leaves its text unchecked.
struct TutorialCase {
    const char* tile;
    const char* text; // null: no prompt
    const char* hint; // field of the hint shown, or null
};

TEST(Prompts, TheTileUnderTheRiderChoosesTheTutorialPrompt) {
    Game game;
    game.StartRun();
    MenuPlay& play = game.Play();
    GameData::GameState = GameState::MainMenu; // the rider leaves the current cell alone
    // All rows run on one screen, so their order tests clearing too: "Tutorial Coins" must remove
    // the down arrow left by the sliding row before it. "Tutorial Anything" stands for a tutorial
    // name without a prompt of its own, which falls back to "Totally Rad!".
    const std::vector<TutorialCase> cases{
        {"Tutorial Introduction", "Bike Time!", nullptr},
        {"Tutorial Swipe Left", "Swipe Left!", "TutorialLeftArrow"},
        {"Tutorial Swipe Right", "Swipe Right!", "TutorialRightArrow"},
        {"Tutorial Jumping", "Swipe Up To Jump!", "TutorialUpArrow"},
        {"Tutorial Jumping 2", "Swipe Up To Grind!", "TutorialUpArrow"},
        {"Tutorial Sliding 2", "Swipe Down To Slide!", "TutorialDownArrow"},
        {"Tutorial Coins", "Collect Coins!", nullptr},
        {"Tutorial DoubleTap", "Double Tap For A Helmet!", "FingerTap"},
        {"Tutorial End", "Totally Rad!", nullptr},
        {"Tutorial Grind", "", nullptr},
        {"Tutorial Anything", "Totally Rad!", nullptr},
        {"Straight empty", nullptr, nullptr},
    };
    const std::vector<std::pair<std::string, engine::Ref<engine::SceneObject>>> hints{
        {"TutorialLeftArrow", play.TutorialLeftArrow},
        {"TutorialRightArrow", play.TutorialRightArrow},
        {"TutorialUpArrow", play.TutorialUpArrow},
        {"TutorialDownArrow", play.TutorialDownArrow},
        {"FingerTap", play.FingerTap}};
    for (const TutorialCase& c : cases) {
        GameData::PlayerCurrentCell = CellNamed(c.tile);
        play.UpdateTutorialPrompts();
        EXPECT_EQ(Shown(play.tutorial), c.text != nullptr) << c.tile;
        if (c.text) {
            EXPECT_EQ(play.tutorialText->Text(), c.text) << c.tile;
        }
        for (const auto& [name, hint] : hints) {
            // The null check comes first because comparing a std::string with a null pointer is
            // undefined. A row without a hint therefore expects all five to be hidden.
            EXPECT_EQ(Shown(hint), c.hint && name == c.hint) << c.tile << ": " << name;
        }
    }
}

// The first drops down at once and stays about 3 s; the second drops 0.8 s after the first
// started back up.
TEST(Prompts, NotificationsDropDownOneAfterAnother) {
    Game game;
    game.StartRun();
    MenuPlay& play = game.Play();
    game.Manager().SendNotification("Mission Complete", "Jump 30 times");
    game.Manager().SendNotification("Daily Task Complete", "200 coin reward!");
    // Minus one marks a moment not seen yet. If neither comes, the difference checked below is 0
    // and misses 0.8, so the test fails instead of passing by accident.
    double rising = -1;
    double second = -1;
    float lowest = play.OrigNotificationPos.y;
    // The limit is 360 frames, or 6 s, and the loop ends early once the second notice has its
    // title up.
    for (int frame = 1; frame <= 6 * Game::kFps && second < 0; ++frame) {
        const float before = NoticeY(play);
        game.Frames(1);
        const double now = static_cast<double>(frame) / Game::kFps;
        lowest = std::min(lowest, NoticeY(play));
        // Only the first increase is recorded. The drop lowers the height, so it cannot be taken
        // for the start of the way back up.
        if (rising < 0 && NoticeY(play) > before) {
            rising = now;
        }
        if (play.NotificationTitle->Text() == "Daily Task Complete") {
            second = now;
        }
    }
    EXPECT_FLOAT_EQ(lowest, play.NotificationDropDownPos.y);
    EXPECT_NEAR(rising, 3.0, 0.25);
    // The margin is three frames: if the first notice starts up at 3.0 s, the second title has to
    // appear between 3.75 s and 3.85 s.
    EXPECT_NEAR(second - rising, 0.8, 0.05);
}

TEST(Prompts, ALetterNotificationLaysTheCollectedLettersOverTheWord) {
    Game game;
    game.StartRun();
    DailyTaskManager& task = *DailyTaskManager::Manager;
    // The word and the count are set directly so that the expected text is fixed: an index of 3
    // means three collected letters, and "skaterly" gives "SKA" in upper case.
    task.m_CurrentWord = "skaterly";
    task.m_WordLetterIndex = 3;
    game.Manager().SendLetterNotification();
    game.Frames(1);
    const MenuPlay& play = game.Play();
    EXPECT_EQ(play.WordBlack->Text(), "SKATERLY");
    EXPECT_EQ(play.WordWhite->Text(), "SKA");
    EXPECT_EQ(play.NotificationTitle->Text(), "");
    EXPECT_EQ(play.WordWhite->transform().LocalPosition(),
              play.WordBlack->transform().LocalPosition());
}

TEST(Prompts, APauseDropsTheWaitingNotifications) {
    Game game;
    game.StartRun();
    game.Manager().SendNotification("One", "");
    game.Manager().SendNotification("Two", "");
    // A notice stays for about 3 s, so after one second the first is still down and the second
    // still waits; the pause has to clear both.
    game.Seconds(1);
    game.Manager().DisplayPauseMenu();
    game.Manager().PopMenu();
    // No frame runs after the menu calls, so the notice must be back at its resting height through
    // those calls alone, not by an animation.
    EXPECT_FLOAT_EQ(NoticeY(game.Play()), game.Play().OrigNotificationPos.y);
    EXPECT_TRUE(game.Play().notificationQueue.empty());
    EXPECT_FALSE(game.Play().currentlyShowingNotification);
}

// Each tap adds a sixteenth; a full meter holds on the hill; a half meter empties in 5 s.
TEST(Prompts, TheGliderMeterFillsWithTapsAndDrainsWithoutThem) {
    Game game;
    game.StartRun();
    MenuPlay& play = game.Play();
    play.ShowGliderMeter();
    GameData::GliderPower = 0;
    // Sixteen taps of 1/16 add up to exactly 1, since a sixteenth has an exact binary form.
    for (int i = 0; i < 16; ++i) {
        play.TapGlider(PlayerState::OnHill);
    }
    play.UpdateGliderDisplay(PlayerState::OnHill, 0);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 1);
    EXPECT_TRUE(Shown(play.MaxBoostText));
    // The flame's height follows the meter: a full one lifts it 1.5 above its starting height.
    EXPECT_NEAR(play.FireEffect->transform().LocalPosition().y, play.initGliderY + 1.5f, 1e-4f);
    play.UpdateGliderDisplay(PlayerState::OnHill, 0);
    EXPECT_FLOAT_EQ(GameData::GliderPower, 1) << "a full meter does not decay";
    // Frame by frame of 1/60 s; the rider's own step is left out, since it runs on level track.
    GameData::GliderPower = 0.5f;
    // Emptying 0.5 in 5 s takes 1/600 from the meter per call, so 300 calls reach zero; the extra
    // one absorbs rounding.
    for (int i = 0; i < 5 * Game::kFps + 1; ++i) {
        play.UpdateGliderDisplay(PlayerState::OnHill, 0);
    }
    EXPECT_FLOAT_EQ(GameData::GliderPower, 0);
    EXPECT_FALSE(Shown(play.MaxBoostText));
}

TEST(Prompts, AGlideDrainsTheMeterWithItsTimeLeft) {
    Game game;
    game.StartRun();
    MenuPlay& play = game.Play();
    play.ShowGliderMeter();
    GameData::GliderPower = 1;
    play.UpdateGliderDisplay(PlayerState::OnHill, 0);
    // Read after the update on the hill and used as the glide's full length. Half of it left puts
    // the bar at 0.75, half of the 1.5 range, and none left puts the flame back at its start.
    const float length = play.timeTick;
    play.UpdateGliderDisplay(PlayerState::Flying, length / 2);
    EXPECT_NEAR(play.gliderBarY, 0.75f, 1e-4f);
    play.UpdateGliderDisplay(PlayerState::Flying, 0);
    EXPECT_NEAR(play.FireEffect->transform().LocalPosition().y, play.initGliderY, 1e-4f);
}

// A first glide's large tilt prompt shrinks 3 s of play in, not over a broken bridge.
TEST(Prompts, TheLargeTiltPromptShrinksAwayAfterThreeSecondsOfPlay) {
    Game game;
    game.StartRun();
    // This saved flag picks the prompt: before the first glide the large one in the centre shows,
    // afterwards the one at the side.
    PlayerData::SetGlided(false);
    MenuPlay& play = game.Play();
    play.ShowGliderTutorial();
    EXPECT_TRUE(Shown(play.TiltGliderCenter));
    EXPECT_FALSE(Shown(play.TiltGliderSide));
    // The pause lasts 3.5 s, longer than the prompt's 3 s, so a timer that counted paused time
    // would have shrunk it before the next check.
    GameData::GameState = GameState::Pause;
    game.Seconds(3.5);
    GameData::GameState = GameState::Playing;
    game.Seconds(2);
    EXPECT_FLOAT_EQ(play.TiltGliderCenter->transform().LocalScale().x, MenuPlay::GlideTutorialScale)
        << "paused time does not count";
    // Together with the 2 s before, this makes 3.5 s of play: 3 s of waiting and half a second for
    // the shrinking.
    game.Seconds(1.5);
    EXPECT_LT(play.TiltGliderCenter->transform().LocalScale().x, 0.01f);
    play.HideGliderTutorial();
    PlayerData::SetGlided(true);
    play.ShowGliderTutorial();
    EXPECT_FALSE(Shown(play.TiltGliderCenter));
    EXPECT_TRUE(Shown(play.TiltGliderSide));
}
