/*
 * Carries out a level export from start to finish without a window and returns the exit code. Run
 * makes the folder, connects to the level server and subscribes a TWLevelData to the shared store;
 * Download then turns the frame loop until the store reports the end or the time is up. Only a
 * download that succeeded is saved and copied into the folder, one file per WriteOne call.
 */
#include "app/LevelExport.h"

#include "core/QLFile.h"
#include "editor/TWDataStore.h"
#include "editor/TWLevelData.h"
#include "engine/net/Http.h"
#include "engine/platform/FrameLoop.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileSystem.h"
#include "standins/DesktopLevelServer.h"

#include <chrono>
#include <system_error>

namespace curbstorm {

namespace {

constexpr int kFailure = 1;
constexpr double kFrameSeconds = 1.0 / 60;

// Frames without a window until the download has ended; false when it did not in time.
bool Download(bool& succeeded) {
    bool ended = false;
    TWDataStore& store = TWDataStore::Instance();
    // Subscribing before Load means that an end reported during that call is not missed. The
    // handler writes to this function's locals, so it must be unsubscribed before they go.
    const int32_t id = store.OnDownloadEnded.Subscribe([&](bool ok) {
        ended = true;
        succeeded = ok;
    });
    store.Load();
    const auto start = std::chrono::steady_clock::now();
    while (!ended &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               LevelExport::kTimeoutSeconds) {
        // Each turn tells the game that 1/60 s has passed, however long it took; the time limit
        // above runs on the real clock.
        engine::FrameLoop::BeginTime(kFrameSeconds);
        engine::FrameLoop::BeginInput();
        engine::FrameLoop::Logic();
        engine::FrameLoop::Finish();
    }
    store.OnDownloadEnded.Unsubscribe(id);
    return ended;
}

bool WriteOne(const std::filesystem::path& folder, const char* suffix, std::string& error) {
    const std::string source = std::string(TWLevelData::LevelDataFileName) + suffix;
    const std::filesystem::path file = folder / (std::string(LevelExport::kBaseName) + suffix);
    if (!engine::AtomicFile::Write(engine::FileSystem::Real(), file, QLFile::ReadAllText(source))) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace

int LevelExport::Run(const std::filesystem::path& folder, std::string& error) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // A folder that is there already is no error. The second test turns away a path that exists
    // but is not a folder.
    if (made || !std::filesystem::is_directory(folder)) {
        error = "cannot make the folder " + folder.string();
        return kFailure;
    }
    if (!DesktopLevelServer::Connect(engine::DataFolder::Main())) {
        error = "the level server cannot be reached";
        return kFailure;
    }
    TWLevelData data;
    data.SubscribeTo(TWDataStore::Instance());
    bool succeeded = false;
    const bool ended = Download(succeeded);
    int code = 0;
    if (!ended || !succeeded) {
        error = ended ? "the download failed (see the log)" : "the download took too long";
        code = kFailure;
    } else {
        data.SaveForStandaloneBuild();
        // The tiles go first, and if they fail the segments are not tried, so the error names the
        // first file that could not be written.
        code = WriteOne(folder, TWLevelData::TilesSuffix, error) &&
                       WriteOne(folder, TWLevelData::SegmentsSuffix, error)
                   ? 0
                   : kFailure;
    }
    // Success, failure and timeout all come through here, so the server and the HTTP side are shut
    // down whenever the connection was made.
    DesktopLevelServer::Stop();
    engine::Http::Shutdown();
    return code;
}

} // namespace curbstorm
