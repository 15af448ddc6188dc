#pragma once
// The whole program from its loading screen on, driven as curbstorm-drive drives it: controls are
// pressed where they are drawn, and the rider crashes by riding into the course. Every error
// logged since launch is kept, so that a test can say that the road was clean. Statics live for
// one launch, so each case is a process of its own, as ctest runs it.
#include "tools/drive/Driver.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mainroad_test {

struct Launch {
    bool skipTutorial = true;
    int coins = 0;
    int gems = 10;
    // False: no advert can be had, from the first request on.
    bool advertFill = true;
};

class MainRoad : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Boots the program and waits for the hub's play button.
    void Open(const Launch& launch = {});

    // A drive command; the test fails with the driver's reason when it does.
    void Run(const std::string& line);
    void Seconds(double seconds) { driver_->RunSeconds(seconds); }
    bool Until(const std::function<bool()>& done, double seconds);
    // Presses the control once it can be pressed.
    void Press(const std::string& control, double seconds = 10);
    bool Pressable(const std::string& control) const;
    bool Shows(const std::string& text) const;
    std::string Top() const;
    std::vector<std::string> Stack() const;
    std::optional<std::string> Box() const;
    // The button that the keyboard's focus is on, or empty.
    std::string Focused() const;

    // From the hub: the play button, then riding on until the course stops the rider.
    void PlayUntilCrash();
    void RideUntilCrash();
    // Gives each tutorial prompt its gesture until the tutorial is done.
    void FollowTutorial();
    void AnswerBox(const std::string& button);

    // How many lines of the log so far hold `part`.
    int Logged(std::string_view part) const;

    std::vector<std::string> errors;
    std::vector<std::string> messages;

private:
    std::unique_ptr<curbstorm::Driver> driver_;
    int logHandler_ = 0;
};

} // namespace mainroad_test
