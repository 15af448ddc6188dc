/*
 * Plays a launch in real time and times every frame on a clock that starts with the process. Boot
 * opens the data folder, creates the application and starts the first scene; RealTimeRun then
 * steps it frame by frame and files each frame in its timeline. Loading and FirstRun, or
 * EditorTestRun alone, name the phase and mark the moments reached. Each of them returns false as
 * soon as a frame does not run or the time is up, and what was gathered until then is still
 * printed.
 */
#include "tools/bench/LoadingBench.h"

#include "app/AppSettings.h"
#include "app/DriveProbe.h"
#include "app/EditorScene.h"
#include "app/LoadingScene.h"
#include "app/MainScene.h"
#include "app/Program.h"
#include "core/GameData.h"
#include "editor/TWMain.h"
#include "engine/platform/Application.h"
#include "engine/platform/FramePacer.h"
#include "engine/render/FirstUses.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "run/LoadGame.h"
#include "tools/bench/BenchReport.h"
#include "tools/bench/LoadingTimeline.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace curbstorm {

namespace {

constexpr int kFailed = 1;
constexpr double kHubSeconds = 1;
constexpr double kRunSeconds = 1;
// Time to look at the track before the test run, as a player of the editor takes at least.
constexpr double kEditorSeconds = 3;
// Compared with the time since the process started, so it is one limit for the whole launch and
// not one for each wait: if the hub is reached after 8 s, the run has to be playing by 30 s, 22 s
// later.
constexpr double kGiveUpSeconds = 30;
constexpr double kShotEverySeconds = 0.25;
// A background load stands here once prepared, while its switch may still be held.
constexpr float kPreparedProgress = 0.9f;
// /proc/self/stat: the process's start, in clock ticks since boot, is the 22nd field; the 3rd is
// the first after the command's closing parenthesis.
constexpr int kStartTimeAfterName = 19;

// CLOCK_BOOTTIME counts from boot, as the start time in /proc/self/stat does, so the two can be
// subtracted. A wall clock or one with another origin would not fit.
double BootSeconds() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The command name may itself hold spaces and parentheses, so the fields are counted from the last
// closing one. The loop reads 20 words, the 3rd field at i = 0 and the 22nd at i = 19. At 100
// ticks a second, 123456 becomes 1234.56 s, which also limits the precision to 10 ms.
double ProcessStartSeconds() {
    std::ifstream file("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(file)), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int i = 0; i <= kStartTimeAfterName; ++i) {
        fields >> field;
    }
    return std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// mkdtemp writes the chosen name over the X's in the string itself, which is why the pattern is a
// mutable local and then becomes the result. An empty path means failure, and Boot checks for it.
std::filesystem::path ScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "curbstorm-loading-XXXXXX").string();
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

bool InScene(const char* name) {
    return engine::Scenes::ActiveName() == name;
}

// Frames of real time, each timed and filed under a phase.
class RealTimeRun {
public:
    RealTimeRun(engine::Application& app, const BenchOptions& options)
        : app_(app)
        , options_(options)
        , processStart_(ProcessStartSeconds()) {
        pacer_.Tick(engine::Quality::TargetFrameRate());
    }

    double Now() const { return BootSeconds() - processStart_; }
    LoadingTimeline& Timeline() { return timeline_; }

    // Runs and records one frame, or returns false and records nothing if the application did not
    // run it. The time is read straight after the frame, so it marks the frame's end, and the
    // pacer waits only after recording, so idle time never counts as frame time.
    bool Frame(const std::string& phase, const std::string& span, float bar = -1) {
        MaybeShoot();
        if (!app_.RunFrame()) {
            return false;
        }
        const engine::FrameTimes& times = app_.LastFrameTimes();
        LoadingFrame frame{Now(), (times.logic + times.draw) * 1000.0, times.logic * 1000.0, phase,
                           bar,   engine::FirstUses::ThisFrame()};
        // Called on every frame, but Mark keeps the first time only.
        timeline_.Mark("firstFrame", frame.atSeconds);
        // The span reads the frame before the timeline takes it by move; the other way round it
        // could see an emptied one.
        timeline_.Span(span).Add(frame);
        timeline_.Add(std::move(frame));
        pacer_.Wait(engine::Quality::TargetFrameRate());
        return true;
    }

    // The clock is checked before each frame, so the last one may end past the given seconds.
    bool FramesFor(double seconds, const std::string& phase, const std::string& span) {
        const double until = Now() + seconds;
        while (Now() < until) {
            if (!Frame(phase, span)) {
                return false;
            }
        }
        return true;
    }

private:
    void MaybeShoot() {
        if (options_.shots.empty() || Now() < nextShot_) {
            return;
        }
        // Counted from now and not from the time the shot was due, so one long frame is not
        // followed by a burst of late shots.
        nextShot_ = Now() + kShotEverySeconds;
        const std::string file = (std::filesystem::path(options_.shots) /
                                  fmt::format("loading-{:03d}.png", shotNumber_++))
                                     .string();
        app_.DrawNextFrame([file] { engine::Renderer::SavePng(file); });
    }

    engine::Application& app_;
    const BenchOptions& options_;
    double processStart_;
    engine::FramePacer pacer_;
    LoadingTimeline timeline_;
    double nextShot_ = 0;
    int shotNumber_ = 0;
};

// A null load means the loader has not started one yet. At a progress of 0.5 the phase is the
// background load; from 0.9 on it depends on whether the switch is allowed.
std::string LoadingPhase(const engine::AsyncSceneLoad* load) {
    if (!load) {
        return "loading: timed waits";
    }
    if (load->Progress() < kPreparedProgress) {
        return "loading: background load";
    }
    return load->AllowActivation() ? "loading: activation allowed" : "loading: activation held";
}

// The checks are independent, since progress can jump within one frame: from 0.5 to 1.0 with
// activation allowed, all three moments get the same time. It can be called after every frame
// because repeated marks are ignored.
void NoteLoad(LoadingTimeline& timeline, const engine::AsyncSceneLoad* load, double now) {
    if (!load) {
        return;
    }
    if (load->Progress() >= kPreparedProgress) {
        timeline.Mark("loadPrepared", now);
    }
    if (load->AllowActivation()) {
        timeline.Mark("activationAllowed", now);
    }
    if (load->Progress() >= 1.0f) {
        timeline.Mark("loadDone", now);
    }
}

// From the loading scene's first frame to the game scene's first.
bool Loading(RealTimeRun& run) {
    LoadingTimeline& timeline = run.Timeline();
    // Shared ownership keeps the load readable after the scene switch, when the loader that held
    // it may be gone.
    std::shared_ptr<engine::AsyncSceneLoad> load;
    while (InScene(LoadingScene::kName)) {
        const LoadGame* loader = engine::World::Get().FindObjectOfType<LoadGame>();
        const float bar = loader ? loader->BarWidth() : -1;
        const std::string phase = LoadingPhase(load.get());
        // The scene's routine moves on in the frame; what it reached is read after it.
        if (!run.Frame(phase, "loading", bar) || run.Now() > kGiveUpSeconds) {
            return false;
        }
        // Looked up again because the frame just run may have removed the loader found before it.
        loader = engine::World::Get().FindObjectOfType<LoadGame>();
        if (loader && loader->sceneLoadOp && !load) {
            load = loader->sceneLoadOp;
            timeline.Mark("loadStart", run.Now());
        }
        NoteLoad(timeline, load.get(), run.Now());
    }
    // A frame of its own, so that the cost of the scene's first frame is listed under its own
    // phase, though it counts in the hub's span.
    if (!run.Frame("game scene: first frame", "hub")) {
        return false;
    }
    timeline.Mark("mainFirstFrame", run.Now());
    if (!run.FramesFor(kHubSeconds, "hub", "hub")) {
        return false;
    }
    timeline.Note("hubRssMb", ResidentMegabytes());
    return true;
}

// The first run, from the press of play to a second into the ride.
bool FirstRun(RealTimeRun& run) {
    LoadingTimeline& timeline = run.Timeline();
    // Marked before the call, so that the work of starting the run falls within the measured wait.
    timeline.Mark("playPressed", run.Now());
    if (!DriveProbe::StartRun()) {
        return false;
    }
    while (GameData::GameState != GameState::Playing) {
        if (!run.Frame("run: starting", "play") || run.Now() > kGiveUpSeconds) {
            return false;
        }
    }
    timeline.Mark("runFirstFrame", run.Now());
    return run.FramesFor(kRunSeconds, "run", "play");
}

// The editor's test run, from its start to a second into the game scene.
bool EditorTestRun(RealTimeRun& run) {
    LoadingTimeline& timeline = run.Timeline();
    // The instance is tested after the editor's frames have run, and StartTest below relies on it.
    if (!run.FramesFor(kEditorSeconds, "editor", "editor") || !TWMain::Instance()) {
        return false;
    }
    timeline.Mark("testPressed", run.Now());
    TWMain::Instance()->StartTest();
    while (!InScene(MainScene::kName)) {
        if (!run.Frame("test run: switch", "testRun") || run.Now() > kGiveUpSeconds) {
            return false;
        }
    }
    if (!run.Frame("test run: first frame", "testRun")) {
        return false;
    }
    timeline.Mark("testRunFirstFrame", run.Now());
    return run.FramesFor(kRunSeconds, "test run", "testRun");
}

std::unique_ptr<engine::Application> Boot(const BenchOptions& options, std::string& error) {
    // The last argument, 0, leaves a value already in the environment alone, so a caller can still
    // choose a real display or sound device. Both are set before the application is created.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    const std::filesystem::path folder =
        options.dataDir.empty() ? ScratchFolder() : std::filesystem::path(options.dataDir);
    if (folder.empty() || !Program::OpenDataFolder(folder, error)) {
        error = error.empty() ? "cannot make a data folder" : error;
        return nullptr;
    }
    engine::ApplicationOptions app;
    // The editor's screens want a landscape window, the game a portrait one.
    app.window =
        options.editor
            ? engine::WindowOptions{"Curbstorm",
                                    AppSettings::kEditorWidth,
                                    AppSettings::kEditorHeight,
                                    false,
                                    false,
                                    0}
            : engine::WindowOptions{
                  "Curbstorm", AppSettings::kDefaultWidth, AppSettings::kDefaultHeight, false,
                  false,       Program::kWidestAspect};
    app.finishDrawing = true;
    auto made = engine::Application::Create(app, error);
    if (!made) {
        return nullptr;
    }
    // Set before the first scene starts, so that the scene already finds it in place.
    TWMain::DesktopScreens = options.editor;
    Program::StartScenes(options.editor ? EditorScene::kName : std::string_view());
    return made;
}

} // namespace

int LoadingBench::Run(const BenchOptions& options) {
    std::string error;
    auto app = Boot(options, error);
    if (!app) {
        fmt::print(stderr, "curbstorm-bench: {}\n", error);
        return kFailed;
    }
    RealTimeRun run(*app, options);
    // FirstRun is reached only if Loading succeeded.
    const bool finished = options.editor ? EditorTestRun(run) : Loading(run) && FirstRun(run);
    run.Timeline().ListSlowFrames();
    // Printed for an unfinished launch too; the exit code and the message on standard error tell
    // the two apart.
    fmt::print("{}\n", run.Timeline().Json());
    // The application goes before the services are stopped. The run still holds a reference to it,
    // so no frame may be run from here on.
    app.reset();
    Program::StopServices();
    if (!finished) {
        fmt::print(stderr, "curbstorm-bench: the loads did not finish\n");
        return kFailed;
    }
    return 0;
}

} // namespace curbstorm
