#pragma once
// The game scene "main" booted by the development driver, with its run, rider and screens, for
// the screens' tests. Statics live for one launch, so each test case runs in a process of its own.
#include "tools/drive/Driver.h"

#include <functional>
#include <memory>
#include <string>

class NMenuManager;
class MenuPlay;
class MenuPause;
class MenuResurrection;
class MenuNotEnoughGems;
class QLMsgBox;

namespace menus_test {

struct Boot {
    int width = 540;
    int height = 960;
    bool tutorialDone = true;
    bool revivedBefore = true;
    int gems = 10;
    int coins = 0;
};

class Game {
public:
    explicit Game(const Boot& boot = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // A drive command, such as "press PauseButton" or "key Escape"; false with the reason.
    bool Run(const std::string& line, std::string* error = nullptr);
    void Frames(long n);
    void Seconds(double seconds);
    // Frames until the condition holds; false after `seconds`.
    bool Until(const std::function<bool()>& done, double seconds);

    // A run started as the play button starts one, without riding into anything yet.
    void StartRun();
    // The rider crashes now, as into a wall, and the death routine runs to its prompt.
    void Crash();
    void Pause();

    NMenuManager& Manager() const;
    MenuPlay& Play() const;
    MenuPause& PauseScreen() const;
    MenuResurrection& Revive() const;
    MenuNotEnoughGems& Gems() const;
    QLMsgBox& Box() const;
    std::string Top() const;
    bool Pressable(const std::string& control) const;
    // Presses the control once it can be pressed (it may still be moving in); false when it
    // cannot be within a few seconds.
    bool Press(const std::string& control);
    bool Shows(const std::string& text) const;

    static constexpr int kFps = 60;

private:
    std::unique_ptr<curbstorm::Driver> driver_;
};

} // namespace menus_test
