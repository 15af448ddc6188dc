#pragma once
// Launches of the real game for the end-to-end tests of the screens (hub, cards, events, shop,
// selection, settings). Statics live for one launch, so each launch is a child process that boots
// the game on a data folder at a wall clock of its own, drives it through its controls and quits as
// a closed window does; a restart is the next child on the same folder. With CURBSTORM_SHOTS set
// to a folder, Shot saves the frame there (at CURBSTORM_SHOTS_SIZE, "WxH").
#include "core/PlayerData.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiControls.h"
#include "menus/IMenu.h"
#include "menus/NMenuManager.h"
#include "screens/MenuMain2.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace launch_test {

constexpr int kBootSeconds = 120;
// The hub's loading bar of its first showing, its slide-in and its event check.
constexpr double kHubSettles = 7;

using test_support::TempFolder;

// The game of one launch, booted to its hub.
class Game {
public:
    explicit Game(curbstorm::DriveOptions options) {
        if (const char* size = std::getenv("CURBSTORM_SHOTS_SIZE")) {
            std::sscanf(size, "%dx%d", &options.width, &options.height);
        }
        std::string error;
        driver_ = curbstorm::Driver::Boot(options, error);
        EXPECT_TRUE(driver_) << error;
        for (int second = 0; driver_ && second < kBootSeconds && !Top<MenuMain2>(); ++second) {
            driver_->RunSeconds(1);
        }
        EXPECT_TRUE(Top<MenuMain2>()) << "the hub is the first screen";
        Seconds(kHubSettles);
    }

    bool Ready() const { return driver_ && Top<MenuMain2>(); }
    void Seconds(double seconds) {
        if (driver_) {
            driver_->RunSeconds(seconds);
        }
    }
    void Frames(long frames) {
        if (driver_) {
            driver_->RunFrames(frames);
        }
    }
    // One drive command; a failure fails the test with the command and why.
    bool Run(const std::string& line) {
        std::string error;
        std::string output;
        const auto command = curbstorm::ParseDriveCommand(line, error);
        const bool done = driver_ && command && driver_->Run(*command, output, error);
        EXPECT_TRUE(done) << line << ": " << error;
        return done;
    }
    void Shot(const std::string& name) {
        if (const char* folder = std::getenv("CURBSTORM_SHOTS")) {
            std::filesystem::create_directories(folder);
            Run("shot " + std::string(folder) + "/" + name + ".png");
        }
    }
    template <class T> static T* Top() {
        NMenuManager* manager = NMenuManager::Manager.Get();
        return manager ? dynamic_cast<T*>(manager->TopMenu()) : nullptr;
    }
    static bool Pressable(const std::string& name) {
        const engine::Button* button = engine::UiControls::Find(name);
        return button && engine::UiControls::IsPressable(*button);
    }

private:
    std::unique_ptr<curbstorm::Driver> driver_;
};

// A player past the onboarding, whom the hub's first showing offers every screen.
inline void PastOnboarding(const std::filesystem::path& folder) {
    std::string error;
    engine::PreferenceStore::SetMain(engine::PreferenceStore::Open(folder, error));
    if (PlayerData::OnboardingCompleted() <= MenuMain2::OnboardingDone) {
        PlayerData::SetOnboardingCompleted(MenuMain2::OnboardingDone + 1);
    }
    engine::PreferenceStore::Main().Save();
    // Let go of the folder for the game to open.
    engine::PreferenceStore::SetMain(nullptr);
}

// Runs one launch in a child process; true when its checks passed.
inline bool Launch(const std::filesystem::path& folder, const char* clock,
                   const std::function<void(Game&)>& play, int coins = 0) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        setenv("TZ", "UTC", 1);
        tzset();
        curbstorm::DriveOptions options;
        options.dataDir = folder;
        options.clock = engine::Clock::Parse(clock);
        options.skipTutorial = true;
        if (coins > 0) {
            options.coins = coins;
        }
        PastOnboarding(folder);
        {
            Game game(options);
            if (game.Ready()) {
                play(game);
            }
        }
        std::fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace launch_test
