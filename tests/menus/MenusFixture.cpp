/*
 * Boots the scene through driver_ and gives a test the means to act on it, wait for it and read
 * it. Run hands the driver one parsed command, Frames and Seconds advance it, and Until alternates
 * a check with single frames, so each wait is counted in game time. The screen accessors
 * dereference static managers, so they hold only once the constructor has booted the scene. Crash
 * and Pause act on a run, so StartRun comes before them.
 */
#include "tests/menus/MenusFixture.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/ui/UiControls.h"
#include "menus/IMenu.h"
#include "menus/MenuNotEnoughGems.h"
#include "menus/MenuPause.h"
#include "menus/MenuPlay.h"
#include "menus/MenuResurrection.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "player/GamePlayer.h"

#include <gtest/gtest.h>

namespace menus_test {

Game::Game(const Boot& boot) {
    curbstorm::DriveOptions options;
    options.coins = boot.coins;
    options.gems = boot.gems;
    options.fps = kFps;
    options.width = boot.width;
    options.height = boot.height;
    options.scene = "main";
    std::string error;
    driver_ = curbstorm::Driver::Boot(options, error);
    EXPECT_TRUE(driver_) << error;
    Frames(2);
    EXPECT_TRUE(NMenuManager::Manager) << "the scene has its screen manager";
    // Written after the boot frames, so that these values replace whatever the scene's start left
    // in the player data.
    PlayerData::SetCompletedTutorial(boot.tutorialDone);
    PlayerData::SetRevived(boot.revivedBefore);
}

Game::~Game() = default;

bool Game::Run(const std::string& line, std::string* error) {
    std::string why;
    std::string output;
    const auto command = curbstorm::ParseDriveCommand(line, why);
    // The && stops a line that does not parse from reaching the driver; why then still holds the
    // parser's reason.
    const bool done = command && driver_->Run(*command, output, why);
    if (error) {
        *error = why;
    }
    return done;
}

void Game::Frames(long n) {
    driver_->RunFrames(n);
}

void Game::Seconds(double seconds) {
    driver_->RunSeconds(seconds);
}

bool Game::Until(const std::function<bool()>& done, double seconds) {
    // At 60 frames a second, 0.5 s gives 30 checks with a frame after each; the cast drops a part
    // of a frame.
    for (long i = 0; i < static_cast<long>(seconds * kFps); ++i) {
        if (done()) {
            return true;
        }
        Frames(1);
    }
    // The last frame may have met the condition, so it is checked once more; with zero seconds
    // this is the only check.
    return done();
}

// Nothing on the course harms the rider, so that a test decides when it crashes.
void Game::StartRun() {
    GameData::IsInvincible = true;
    Manager().PlayGame();
    Frames(1);
}

void Game::Crash() {
    GameData::ShouldDeathRocket = false;
    GamePlayer::gamePlayer->KillPlayer(false, nullptr, true);
    EXPECT_TRUE(Until([this] { return Revive().IsPanelVisible(); }, 5)) << "the revive prompt";
}

void Game::Pause() {
    ASSERT_TRUE(Until([this] { return Pressable("PauseButton"); }, 10)) << "the pause button";
    ASSERT_TRUE(Run("press PauseButton"));
    ASSERT_TRUE(Until([this] { return PauseScreen().IsAtRest(); }, 2)) << "the pause screen";
}

NMenuManager& Game::Manager() const {
    return *NMenuManager::Manager;
}

MenuPlay& Game::Play() const {
    return *Manager().MenuPlay;
}

MenuPause& Game::PauseScreen() const {
    return *Manager().MenuPause;
}

MenuResurrection& Game::Revive() const {
    return *Manager().MenuResurrection;
}

MenuNotEnoughGems& Game::Gems() const {
    return *Manager().MenuNotEnoughGems;
}

QLMsgBox& Game::Box() const {
    return *QLMsgBox::Instance;
}

std::string Game::Top() const {
    const IMenu* top = Manager().TopMenu();
    return top ? IMenu::ClassName(*top) : "";
}

bool Game::Pressable(const std::string& control) const {
    for (const engine::ControlView& view : engine::UiControls::Controls()) {
        // The search goes on past a namesake that cannot be pressed, so one pressable control of
        // that name is enough.
        if (view.name == control && view.pressable) {
            return true;
        }
    }
    return false;
}

bool Game::Press(const std::string& control) {
    // The command is sent only after the wait has succeeded, so a control that stays unpressable
    // for 180 frames gives false without a press.
    return Until([&] { return Pressable(control); }, 3) && Run("press " + control);
}

bool Game::Shows(const std::string& text) const {
    for (const engine::TextView& view : engine::UiControls::Texts()) {
        if (view.text == text) {
            return true;
        }
    }
    return false;
}

} // namespace menus_test
