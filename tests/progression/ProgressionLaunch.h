#pragma once
// Launches for the progression tests. Statics live for one launch, so every test that changes
// them runs its launch in a child process on a data folder, and a restart is a second child on
// the same folder. The parent never touches the progression state, so each child starts as the
// game does.
#include "core/PlayerData.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace progression_test {

using test_support::TempFolder;

// Runs `launch` in a child process on the folder's store. The child ends without flushing, as a
// phone ends a background app; true when its checks passed.
inline bool RunLaunch(const std::filesystem::path& folder, const std::function<void()>& launch) {
    std::cout.flush();
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        int code = 0;
        try {
            std::string error;
            auto store = engine::PreferenceStore::Open(folder, error);
            if (!store) {
                std::cerr << "cannot open the store: " << error << "\n";
                _exit(3);
            }
            engine::PreferenceStore::SetMain(std::move(store));
            launch();
            code = ::testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& e) {
            std::cerr << "the launch threw: " << e.what() << "\n";
            code = 2;
        }
        std::cout.flush();
        std::fflush(stdout);
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The run controller's first frame: missions, rank and achievements loaded, the set settled.
inline void StartGame() {
    Mission::LoadAll();
    Mission::UpdateCurrentMissionSet();
}

// The rider's end of run: one-run progress dropped, the run saved and flushed, then the run
// counted.
inline void EndRun() {
    Mission::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
    Mission::SaveAll();
    Achievements::SaveAll();
    PlayerData::SaveAll();
    Mission::AddProgressToMissions(MissionType::PlayGame, 1);
}

// The platform sending the app to the background.
inline void SendToBackground() {
    engine::World::Get().NotifyPause(true);
}

// The platform closing the app: paused, the store flushed, the objects told.
inline void QuitApp() {
    engine::World::Get().NotifyPause(true);
    engine::PreferenceStore::Main().Save();
    engine::World::Get().NotifyQuit();
}

inline Mission& InSlotA() {
    return Mission::OneStarMissions[Mission::CurrentMissionA];
}

// Puts the mission of that index into slot A, stored, as a settlement would.
inline void PutInSlotA(int32_t index) {
    Mission::CurrentMissionA = index;
    PlayerData::SetIntSecure("CurrentMissionA", index);
}

class LaunchTest : public ::testing::Test {
protected:
    void Launch(const std::function<void()>& launch) {
        EXPECT_TRUE(RunLaunch(folder_.path(), launch)) << "a launch failed";
    }

private:
    TempFolder folder_;
};

} // namespace progression_test
