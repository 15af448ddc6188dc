#pragma once
// What the service tests share: a fresh data folder, launches of the program as child processes
// (the services' state is static and lives for one launch), frames driven as the frame loop
// drives them, the event journal read back, and the log captured.
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "services/ServiceSettings.h"
#include "standins/DesktopServices.h"
#include "standins/EventJournal.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace services_test {

using Json = nlohmann::json;
using namespace std::chrono_literals;

// A temporary folder with its files read and written whole.
class TempFolder : public test_support::TempFolder {
public:
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path() / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream file(path() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

// Every message logged while it lives, from any thread.
class LogCapture {
public:
    LogCapture() {
        id_ = engine::Log::AddHandler(
            [this](engine::LogType, std::string_view message, std::string_view) {
                std::lock_guard lock(mutex_);
                messages_.emplace_back(message);
            });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() { engine::Log::RemoveHandler(id_); }

    int Count(std::string_view part) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(
            std::count_if(messages_.begin(), messages_.end(), [part](const std::string& m) {
                return m.find(part) != std::string::npos;
            }));
    }
    bool Has(std::string_view part) const { return Count(part) > 0; }

private:
    int id_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
};

inline void RunFrame() {
    engine::FrameLoop::BeginTime(1.0 / 60);
    engine::FrameLoop::Logic();
    engine::FrameLoop::ResumeEndOfFrameRoutines();
    engine::FrameLoop::RunDestruction();
    engine::FrameLoop::ApplyScenes();
}

// Frames, a millisecond apart, until `done` holds or the time is up; whether it holds.
inline bool RunFramesUntil(const std::function<bool()>& done,
                           std::chrono::milliseconds limit = 5000ms) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < end) {
        RunFrame();
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

// The journal's lines as JSON, the moved-aside file first.
inline std::vector<Json> ReadJournal(const std::filesystem::path& folder) {
    std::vector<Json> lines;
    for (const char* name : {EventJournal::kPreviousName, EventJournal::kFileName}) {
        std::ifstream file(folder / name);
        for (std::string line; std::getline(file, line);) {
            lines.push_back(Json::parse(line, nullptr, false));
        }
    }
    return lines;
}

// The journal's lines of one service.
inline std::vector<Json> Journal(const std::filesystem::path& folder, const std::string& service) {
    std::vector<Json> lines;
    for (Json& line : ReadJournal(folder)) {
        if (line.value("service", "") == service) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

// Opens the folder's preference store and data folder, as the program does at start.
inline void OpenFolder(const std::filesystem::path& folder) {
    std::string error;
    auto store = engine::PreferenceStore::Open(folder, error);
    ASSERT_TRUE(store) << error;
    engine::PreferenceStore::SetMain(std::move(store));
    engine::DataFolder::SetMain(folder);
}

// One launch of the program on `folder`: a child process, so that every static starts afresh,
// which runs `body` and ends as the program ends. The launch passes when its checks pass.
inline void Launch(const std::filesystem::path& folder, const std::function<void()>& body) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int code = 0;
        try {
            setenv("TZ", "UTC", 1);
            tzset();
            OpenFolder(folder);
            body();
            DesktopServices::Stop();
            engine::PreferenceStore::Main().Save();
            code = testing::Test::HasFailure() ? 1 : 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "launch failed: %s\n", e.what());
            code = 2;
        }
        std::fflush(stdout);
        std::fflush(stderr);
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the launch's checks failed (status " << status << ")";
}

} // namespace services_test
