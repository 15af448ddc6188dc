// curbstorm-bench: an autopilot run over the shipped track at 540 x 960, measured frame by frame.
// The last line is JSON: logic and whole-frame times, draws, triangles, allocations, memory.
//
//     curbstorm-bench [--minutes N] [--no-draw] [--quality NAME] [--shot FILE.png] [--hitches]
//                     [--hub] [--memory]
//     curbstorm-bench --loading [--editor] [--data-dir DIR] [--shots DIR]
//
// --hitches lists on standard error each frame slower than a 40 Hz one, each frame in which the
// renderer made something, with what it made, and each frame over the draw or triangle budget;
// --hub measures the main menu instead of a run;
// --memory prints on standard error, each half minute, where the process's memory is; --loading
// times the loads from launch instead (see LoadingBench.h).
#include "app/DriveProbe.h"
#include "app/MainScene.h"
#include "engine/platform/Application.h"
#include "engine/render/FirstUses.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Scenes.h"
#include "menus/QLMsgBox.h"
#include "tools/bench/AllocationCounter.h"
#include "tools/bench/BenchOptions.h"
#include "tools/bench/BenchReport.h"
#include "tools/bench/LoadingBench.h"
#include "tools/bench/MemoryCurve.h"
#include "tools/drive/Driver.h"
#include "tools/drive/WayOn.h"

#include <cstdio>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <string>

namespace {

using namespace curbstorm;

constexpr int kBadUsage = 2;
constexpr int kFailed = 1;
constexpr double kSecondsAMinute = 60;
// A crash is left on screen for a moment, as a player would, before the screens after it.
constexpr double kSecondsBeforeNextRun = 1.0;
// Long enough for every screen after a crash; a bench still dead then starts the next run itself.
constexpr double kSecondsStuck = 30.0;
constexpr double kSecondsToSettle = 1.0;
constexpr double kSecondsToLoad = 30.0;
constexpr double kHitchMs = 25.0;
constexpr double kSecondsAMemoryLine = 30;
// As the game sets it (app/main.cpp), so that drawing costs here what it costs there.
constexpr int kTrimThreshold = 1 << 30;

FrameSample Sample(Driver& driver, uint64_t allocationsBefore) {
    const engine::FrameTimes& times = driver.App().LastFrameTimes();
    const engine::RenderStats& stats = engine::Renderer::Stats();
    return {times.logic * 1000.0,
            (times.logic + times.draw) * 1000.0,
            AllocationCount() - allocationsBefore,
            stats.drawCalls,
            stats.triangles,
            engine::FirstUses::ThisFrame().size(),
            ResidentMegabytes()};
}

// The budgets a drawn frame keeps to; a frame over one is listed with --hitches, with where it was.
constexpr uint32_t kDrawBudget = 150;
constexpr uint64_t kTriangleBudget = 100'000;

void ReportOverBudget(const FrameSample& sample, long frame) {
    if (sample.draws <= kDrawBudget && sample.triangles <= kTriangleBudget) {
        return;
    }
    const GameSnapshot game = DriveProbe::Take();
    if (!game.rider) {
        fmt::print(stderr, "over budget: frame {}, {} draws, {} triangles\n", frame, sample.draws,
                   sample.triangles);
        return;
    }
    fmt::print(stderr,
               "over budget: frame {}, {} draws, {} triangles, at z {:.1f} on '{}' of '{}'\n",
               frame, sample.draws, sample.triangles, game.rider->z, game.rider->tile,
               game.rider->segment);
}

void ReportHitch(const FrameSample& sample, long frame, int fps) {
    ReportOverBudget(sample, frame);
    if (sample.frameMs < kHitchMs && sample.firstUses == 0) {
        return;
    }
    fmt::print(stderr, "{}: frame {} at {:.2f} s, {:.1f} ms; first drawn: [{}]\n",
               sample.frameMs < kHitchMs ? "first sight" : "hitch", frame,
               static_cast<double>(frame) / fps, sample.frameMs,
               fmt::join(engine::FirstUses::ThisFrame(), ", "));
}

// A message box after a run (the rating prompt, say) would hold the rest of the ride on one
// screen: it is answered with the back key, as a player in a hurry would. Between samples, so that
// its cost is no frame's.
void DismissMessageBox(Driver& driver) {
    if (!QLMsgBox::IsShowingDialog()) {
        return;
    }
    std::string output;
    std::string error;
    driver.Run(*ParseDriveCommand("key Escape", error), output, error);
}

// As a player's launch does, through the loading screen: its frames make what the game's first
// screens would otherwise make in theirs, the font's glyphs among them.
bool Load(Driver& driver, std::string& error) {
    const long giveUp = static_cast<long>(kSecondsToLoad * driver.Fps());
    for (long frame = 0; frame < giveUp; ++frame) {
        if (engine::Scenes::ActiveName() == MainScene::kName) {
            driver.RunSeconds(kSecondsToSettle); // the scene's first frames build the course
            return true;
        }
        driver.RunFrames(1);
    }
    error = fmt::format("still loading after {} s", kSecondsToLoad);
    return false;
}

// As a player starts one, by the main menu's play button: the run is then measured under its own
// screens, not under the menu's, which no rider sees.
bool StartRunFromMenu(Driver& driver, std::string& error) {
    std::string output;
    for (const char* line : {"until TapToPlay", "press TapToPlay"}) {
        if (!driver.Run(*ParseDriveCommand(line, error), output, error)) {
            return false;
        }
    }
    return true;
}

void NoteCrash(BenchReport& report) {
    const GameSnapshot game = DriveProbe::Take();
    report.NoteCrash();
    if (game.rider) {
        fmt::print(stderr, "crash at z {:.1f}, x {:.1f}, y {:.1f}, speed {:.2f}, on '{}'\n",
                   game.rider->z, game.rider->x, game.rider->y, game.rider->speed,
                   game.rider->tile);
    }
}

// Counts the frames since the rider died and takes the screens after a crash on to the next run.
void AfterCrash(Driver& driver, BenchReport& report, long& deadFrames) {
    deadFrames = DriveProbe::RiderDead() ? deadFrames + 1 : 0;
    if (deadFrames == 1) {
        NoteCrash(report);
    }
    if (deadFrames > static_cast<long>(kSecondsBeforeNextRun * driver.Fps())) {
        WayOn::Press(driver);
    }
    if (deadFrames > static_cast<long>(kSecondsStuck * driver.Fps())) {
        fmt::print(stderr, "no way on from the screens after a crash; next run started\n");
        DriveProbe::RunAgain();
        deadFrames = 0;
    }
}

void Ride(Driver& driver, const BenchOptions& options, BenchReport& report) {
    const long frames = static_cast<long>(options.minutes * kSecondsAMinute * driver.Fps());
    const long memoryLine = static_cast<long>(kSecondsAMemoryLine * driver.Fps());
    long deadFrames = 0;
    for (long frame = 0; frame < frames; ++frame) {
        const uint64_t before = AllocationCount();
        driver.RunFrames(1);
        const FrameSample sample = Sample(driver, before);
        report.Add(sample);
        if (options.hitches) {
            ReportHitch(sample, frame, driver.Fps());
        }
        if (options.memory && frame % memoryLine == 0) {
            fmt::print(stderr, "{}\n",
                       MemoryLine(static_cast<double>(frame) / driver.Fps() / kSecondsAMinute));
        }
        DismissMessageBox(driver);
        AfterCrash(driver, report, deadFrames);
    }
}

} // namespace

int main(int argc, char** argv) {
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    const auto parsed = BenchOptions::Parse({argv + 1, static_cast<size_t>(argc - 1)});
    if (const std::string* problem = std::get_if<std::string>(&parsed)) {
        fmt::print(stderr, "curbstorm-bench: {}\n", *problem);
        return kBadUsage;
    }
    const BenchOptions& options = std::get<BenchOptions>(parsed);
    if (options.loading) {
        return LoadingBench::Run(options);
    }
    DriveOptions drive;
    drive.skipTutorial = true;
    drive.drawEveryFrame = options.draw;
    std::string error;
    auto driver = Driver::Boot(drive, error);
    if (!driver || !Load(*driver, error) || (!options.hub && !StartRunFromMenu(*driver, error))) {
        fmt::print(stderr, "curbstorm-bench: {}\n", error.empty() ? "no run to start" : error);
        return kFailed;
    }
    if (options.quality >= 0) {
        engine::Quality::SetLevel(options.quality);
    }
    std::string output;
    if (!options.hub) {
        driver->Run(*ParseDriveCommand("autopilot on", error), output, error);
    }
    BenchReport report(static_cast<size_t>(options.minutes * kSecondsAMinute * driver->Fps()),
                       static_cast<size_t>(kSecondsAMinute * driver->Fps()));
    Ride(*driver, options, report);
    if (const GameSnapshot game = DriveProbe::Take(); game.rider) {
        report.NoteEnd(game.rider->z);
    }
    if (!options.shot.empty() &&
        !driver->Run(*ParseDriveCommand("shot " + options.shot, error), output, error)) {
        fmt::print(stderr, "curbstorm-bench: {}\n", error);
    }
    driver->Run(*ParseDriveCommand("state", error), output, error);
    fmt::print(stderr, "{}\n", output);
    fmt::print("{}\n", report.Json(options.draw));
    return 0;
}
