#pragma once
// Launches for the tests of the game's core. Statics live for one launch, so a test of a launch
// runs one step of this program in a new process on a data folder, and a restart is a second
// step on the same folder. Steps are disabled tests of the suite Launch, run only when asked.
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace core_test {

inline constexpr const char* kFolderVariable = "CURBSTORM_TEST_FOLDER";

using test_support::TempFolder;

// Runs the step Launch.DISABLED_<step> in a new process on the folder; its exit code.
inline int RunLaunch(const std::string& step, const std::filesystem::path& folder) {
    const std::string filter = "--gtest_filter=Launch.DISABLED_" + step;
    const std::string variable = std::string(kFolderVariable) + "=" + folder.string();
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        env.push_back(*e);
    }
    env.push_back(const_cast<char*>(variable.c_str()));
    env.push_back(nullptr);
    char all[] = "--gtest_also_run_disabled_tests";
    char name[] = "test-core";
    char* argv[] = {name, const_cast<char*>(filter.c_str()), all, nullptr};
    const pid_t pid = fork();
    if (pid == 0) {
        execve("/proc/self/exe", argv, env.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a step: opens the launch's folder as the program does.
inline void OpenLaunchFolder() {
    const char* folder = std::getenv(kFolderVariable);
    ASSERT_NE(folder, nullptr) << "a step runs only through RunLaunch";
    std::string error;
    auto store = engine::PreferenceStore::Open(folder, error);
    ASSERT_TRUE(store) << error;
    engine::PreferenceStore::SetMain(std::move(store));
    engine::DataFolder::SetMain(folder);
}

// An empty store in memory, for tests that need no launch of their own.
inline engine::PreferenceStore& FreshStore() {
    engine::PreferenceStore::SetMain(std::make_unique<engine::PreferenceStore>());
    return engine::PreferenceStore::Main();
}

} // namespace core_test
