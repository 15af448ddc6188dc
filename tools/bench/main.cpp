// curbstorm-bench: an autopilot run over the shipped track at 540 x 960, measured frame by frame.
// The last line is JSON: logic and whole-frame times, draws, triangles, allocations, memory.
//
//     curbstorm-bench [--minutes N] [--no-draw]
#include "app/DriveProbe.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "tools/bench/AllocationCounter.h"
#include "tools/bench/BenchReport.h"
#include "tools/drive/Driver.h"

#include <charconv>
#include <cstdio>
#include <fmt/format.h>
#include <string>
#include <string_view>

namespace {

using namespace curbstorm;

constexpr int kBadUsage = 2;
constexpr int kFailed = 1;
constexpr double kSecondsAMinute = 60;
// A crash is left on screen for a moment, as a player would, before the next run.
constexpr double kSecondsBeforeNextRun = 1.0;
constexpr double kSecondsToSettle = 1.0;

struct BenchOptions {
    double minutes = 1;
    bool draw = true;
};

bool ParseArgs(int argc, char** argv, BenchOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--no-draw") {
            options.draw = false;
        } else if (arg == "--minutes" && i + 1 < argc) {
            const std::string_view value = argv[++i];
            const auto [end, ec] =
                std::from_chars(value.data(), value.data() + value.size(), options.minutes);
            if (ec != std::errc() || end != value.data() + value.size() || options.minutes <= 0) {
                fmt::print(stderr, "curbstorm-bench: --minutes wants a positive number\n");
                return false;
            }
        } else {
            fmt::print(stderr, "usage: curbstorm-bench [--minutes N] [--no-draw]\n");
            return false;
        }
    }
    return true;
}

FrameSample Sample(Driver& driver, uint64_t allocationsBefore) {
    const engine::FrameTimes& times = driver.App().LastFrameTimes();
    const engine::RenderStats& stats = engine::Renderer::Stats();
    return {times.logic * 1000.0, (times.logic + times.draw) * 1000.0,
            AllocationCount() - allocationsBefore, stats.drawCalls, stats.triangles};
}

void Ride(Driver& driver, const BenchOptions& options, BenchReport& report) {
    const long frames = static_cast<long>(options.minutes * kSecondsAMinute * driver.Fps());
    const long firstMinute = static_cast<long>(kSecondsAMinute * driver.Fps());
    long deadFrames = 0;
    for (long frame = 0; frame < frames; ++frame) {
        const uint64_t before = AllocationCount();
        driver.RunFrames(1);
        report.Add(Sample(driver, before));
        report.NoteRss(ResidentMegabytes(), frame >= firstMinute);
        deadFrames = DriveProbe::RiderDead() ? deadFrames + 1 : 0;
        if (deadFrames == 1) {
            const GameSnapshot game = DriveProbe::Take();
            report.NoteCrash();
            if (game.rider) {
                fmt::print(stderr, "crash at z {:.1f}, x {:.1f}, y {:.1f}, speed {:.2f}, on '{}'\n",
                           game.rider->z, game.rider->x, game.rider->y, game.rider->speed,
                           game.rider->tile);
            }
        }
        if (deadFrames > static_cast<long>(kSecondsBeforeNextRun * driver.Fps())) {
            DriveProbe::RunAgain();
            deadFrames = 0;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    BenchOptions options;
    if (!ParseArgs(argc, argv, options)) {
        return kBadUsage;
    }
    DriveOptions drive;
    drive.skipTutorial = true;
    drive.scene = "main";
    drive.drawEveryFrame = options.draw;
    std::string error;
    auto driver = Driver::Boot(drive, error);
    if (driver) {
        driver->RunSeconds(kSecondsToSettle); // the scene's first frames build the course
    }
    if (!driver || !DriveProbe::StartRun()) {
        fmt::print(stderr, "curbstorm-bench: {}\n", error.empty() ? "no run to start" : error);
        return kFailed;
    }
    std::string output;
    driver->Run(*ParseDriveCommand("autopilot on", error), output, error);
    BenchReport report;
    Ride(*driver, options, report);
    driver->Run(*ParseDriveCommand("state", error), output, error);
    fmt::print(stderr, "{}\n", output);
    fmt::print("{}\n", report.Json(options.draw));
    return 0;
}
