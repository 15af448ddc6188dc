/*
 * Gives each test a level server on a folder of its own and drives the engine's frames by hand, so
 * that network answers reach the data store. SetUp starts recording the log, StartServer points
 * the shared data store at the new server, and Download and Settle pump frames until the store
 * reports that it is done. TearDown undoes this in a fixed order, since writes, server, log
 * handler and folder depend on one another.
 */
#include "tests/editor/LevelServerFixture.h"

#include "engine/net/Http.h"
#include "engine/platform/FrameLoop.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"

#include <chrono>
#include <mutex>
#include <unistd.h>

namespace editor_test {

namespace {

// Game time per pumped frame, whatever the real time it takes.
constexpr double kFrameSeconds = 1.0 / 60;

// Guards the recorded lines and errors, which the log handler writes while a test may be reading
// them.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

void LevelServerFixture::SetUp() {
    // Process id and test name together keep tests run side by side out of each other's folders.
    folder = std::filesystem::temp_directory_path() /
             ("curbstorm-editor-test-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Every message goes into the lines; errors and exceptions go into the errors as well.
    logHandler_ = engine::Log::AddHandler(
        [this](engine::LogType type, std::string_view message, std::string_view) {
            const std::lock_guard lock(LogMutex());
            lines.emplace_back(message);
            if (type == engine::LogType::Error || type == engine::LogType::Exception) {
                errors.emplace_back(message);
            }
        });
}

void LevelServerFixture::TearDown() {
    // Writes still under way are given their chance while the server can answer. Its result is not
    // checked, so a write that never ends only delays the teardown.
    Settle();
    engine::Http::Shutdown();
    if (server) {
        server->Stop();
        server.reset();
    }
    // The handler holds this fixture's address, so it must go before the fixture does, yet late
    // enough to record the shutdown.
    engine::Log::RemoveHandler(logHandler_);
    std::filesystem::remove_all(folder);
}

std::string LevelServerFixture::ShippedTiles() {
    return engine::Resources::ReadText("JSON/LevelData/ServerData_tiles").value_or("");
}

std::string LevelServerFixture::ShippedSegments() {
    return engine::Resources::ReadText("JSON/LevelData/ServerData_segments").value_or("");
}

void LevelServerFixture::StartServer(const std::string& tiles, const std::string& segments) {
    LevelServer::Options options;
    options.folder = folder / "server";
    options.seedTiles = tiles;
    options.seedSegments = segments;
    std::string error;
    server = LevelServer::Start(options, error);
    // A failed assertion leaves only this function; a caller that must not go on has to check for
    // a fatal failure.
    ASSERT_TRUE(server) << error;
    TWDataStore::Instance().SetServer(server->Address(), server->Token());
}

// The limit is in real time, as the server answers in real time, while each frame advances the
// game by a fixed step. The condition is tested first, so one that already holds runs no frame.
bool LevelServerFixture::Pump(const std::function<bool()>& done, double seconds) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >
            seconds) {
            return false;
        }
        engine::FrameLoop::BeginTime(kFrameSeconds);
        engine::FrameLoop::BeginInput();
        engine::FrameLoop::Logic();
        engine::FrameLoop::Finish();
    }
    return true;
}

bool LevelServerFixture::Download(TWLevelData& data) {
    data.SubscribeTo(TWDataStore::Instance());
    bool ended = false;
    bool succeeded = false;
    // Subscribed before Load, so that even a download ending at once is noticed.
    const int32_t id = TWDataStore::Instance().OnDownloadEnded.Subscribe([&](bool ok) {
        ended = true;
        succeeded = ok;
    });
    TWDataStore::Instance().Load();
    const bool finished = Pump([&] { return ended; });
    // The callback refers to locals of this function, so it is removed on a timeout too.
    TWDataStore::Instance().OnDownloadEnded.Unsubscribe(id);
    return finished && succeeded && !TWDataStore::IsDownloadingNewData();
}

bool LevelServerFixture::Settle() {
    return Pump([] { return TWDataStore::Instance().WritesInFlight() == 0; });
}

// Matches any part of a recorded error, and never a plain message or warning; LogMentions searches
// those too.
bool LevelServerFixture::ErrorLogged(const std::string& part) const {
    const std::lock_guard lock(LogMutex());
    for (const std::string& error : errors) {
        if (error.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool LevelServerFixture::LogMentions(const std::string& part) const {
    const std::lock_guard lock(LogMutex());
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace editor_test
