// The program as a user starts it: a process with flags and an environment.
#include "app/Version.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;

struct Finished {
    int exitCode = -1;
    std::string output; // standard output and error together
};

// The strings as the null-ended array of pointers that a spawn takes.
std::vector<char*> NullEnded(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program; its output goes to `outputFile`.
pid_t Start(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::filesystem::path& outputFile) {
    std::vector<std::string> all{CURBSTORM_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv = NullEnded(all);
    std::vector<std::string> envStrings = env;
    // A sanitized build's settings go on to the program.
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        if (entry.find("SAN_OPTIONS=") != std::string_view::npos) {
            envStrings.emplace_back(entry);
        }
    }
    std::vector<char*> envp = NullEnded(envStrings);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = -1;
    posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::string text;
    if (FILE* f = std::fopen(file.c_str(), "rb")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) {
            text.append(buffer, n);
        }
        std::fclose(f);
    }
    return text;
}

// Waits for the program to end, killing it after `limit`.
int Wait(pid_t pid, std::chrono::seconds limit = 30s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(10ms);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ProgramTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "program-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    Finished Run(const std::vector<std::string>& args, const std::vector<std::string>& env) {
        const pid_t pid = Start(args, env, folder_ / "output.txt");
        const int code = Wait(pid);
        return {code, ReadFile(folder_ / "output.txt")};
    }
    std::string DataArg() const { return "--data-dir=" + (folder_ / "data").string(); }

    std::filesystem::path folder_;
    const std::vector<std::string> offscreen_{"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
                                              "HOME=/nonexistent"};
};

} // namespace

TEST_F(ProgramTest, VersionHelpAndWrongFlags) {
    const Finished version = Run({"--version"}, offscreen_);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "curbstorm " + std::string(curbstorm::Version()) + "\n");
    const Finished help = Run({"--help"}, offscreen_);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--data-dir DIR"), std::string::npos);
    const Finished wrong = Run({"--size", "big"}, offscreen_);
    EXPECT_NE(wrong.exitCode, 0);
    EXPECT_EQ(wrong.output.find("curbstorm: --size needs"), 0u) << wrong.output;
    EXPECT_EQ(std::count(wrong.output.begin(), wrong.output.end(), '\n'), 1);
}

TEST_F(ProgramTest, NoDisplayIsOneLineAndExitOne) {
    const Finished run = Run({DataArg()}, {"ALSOFT_DRIVERS=null", "HOME=/nonexistent"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "curbstorm: cannot open a window: no display (DISPLAY and "
                          "WAYLAND_DISPLAY are not set)\n");
}

TEST_F(ProgramTest, RunsUntilTerminatedAndRefusesASecondCopy) {
    const pid_t first = Start({DataArg(), "--size", "200x300"}, offscreen_, folder_ / "first.txt");
    // Probing the lock would race the program for it, so wait for its file instead.
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (!std::filesystem::exists(folder_ / "data" / "lock") &&
           std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(20ms);
    }
    std::this_thread::sleep_for(200ms);
    const Finished second = Run({DataArg()}, offscreen_);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.output.find("in use by another running copy"), std::string::npos)
        << second.output;

    // Its loading scene's first frame logs the onboarding step: the window, and with it the
    // handling of SIGTERM, is up by then. Before it the signal kills, on a slow machine too.
    const auto running = std::chrono::steady_clock::now() + 30s;
    while (ReadFile(folder_ / "first.txt").find("Onboarding Step") == std::string::npos &&
           std::chrono::steady_clock::now() < running) {
        std::this_thread::sleep_for(20ms);
    }
    kill(first, SIGTERM); // closes as the window's close button does
    EXPECT_EQ(Wait(first), 0) << ReadFile(folder_ / "first.txt");
}
