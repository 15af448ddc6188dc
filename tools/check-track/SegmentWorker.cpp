/*
 * Checks one segment by booting the game once and riding it several times, each ride in a forked
 * child that starts from the same settled menu and leaves the parent's game as it was. The parent
 * makes the list of rides, runs them one after another and writes the result lines. A child lays
 * the course, steers into its lane and searches, then returns its verdict as an exit code and the
 * details through the search memo. The parent reads that memo once the child has ended, so the two
 * processes must share its storage.
 */
#include "tools/check-track/SegmentWorker.h"

#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiControls.h"
#include "player/GamePlayer.h"
#include "tools/check-track/GestureSearch.h"
#include "tools/check-track/SearchMemo.h"
#include "tools/drive/Driver.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace curbstorm {

namespace {

// Serves both as the rate the driver is booted with and as the factor that turns the lead-in's
// seconds into frames, so the two stay in step.
constexpr int kFps = 60;
constexpr std::chrono::seconds kMenuWait{300};
constexpr double kSettleSeconds = 1;
// The rider is in its lane and the search takes over this far before the segment.
constexpr float kSearchLead = 4;
constexpr double kLeadInSeconds = 30;
constexpr std::array<int, 3> kLanes{-1, 0, 1};
// Kept apart from 1, which means that a ride failed or that no speed chooses the segment.
constexpr int kBootFailed = 3;
// Multiplies the budget for a crash search: the default 2000 becomes 8000.
constexpr uint32_t kCrashSearchShare = 4;

const char* LaneName(int lane) {
    return lane < 0 ? "left" : lane > 0 ? "right" : "middle";
}

bool MenuUp() {
    for (const engine::ControlView& control : engine::UiControls::Controls()) {
        // A button that exists but cannot be pressed yet does not count as the menu being up.
        if (control.name == "TapToPlay" && control.pressable) {
            return true;
        }
    }
    return false;
}

// The main menu ends any run under way as it comes up, so a run starts only after it. The scene
// loads on threads of its own, so on a busy machine that takes real time, not frames.
bool WaitForMenu(Driver& driver) {
    const auto deadline = std::chrono::steady_clock::now() + kMenuWait;
    while (!MenuUp()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        driver.RunFrames(1);
    }
    // Settling happens here, before any fork, so the children all inherit a menu at rest.
    driver.RunSeconds(kSettleSeconds);
    return true;
}

// Gives 0 when there is no rider or transform, which TakeLane reads as not yet under way.
float RiderZ() {
    const GamePlayer* rider = GamePlayer::gamePlayer.Get();
    return rider && rider->playerTransform ? rider->playerTransform->Position().z : 0.0f;
}

// Rides the lead-in into the lane; false when the rider cannot get there.
bool TakeLane(Driver& driver, int lane, const CourseMarks& marks) {
    std::string error;
    std::string output;
    // 30 s at 60 frames a second allows 1800 frames; a rider still short of the segment after them
    // has failed.
    const long frames = static_cast<long>(kLeadInSeconds * kFps);
    // The middle lane needs no swipe, so it counts as done from the start.
    bool moved = lane == 0;
    for (long i = 0; i < frames; ++i) {
        const GamePlayer* rider = GamePlayer::gamePlayer.Get();
        if (!rider || rider->currentPlayerState == PlayerState::Dead) {
            return false;
        }
        // Tested before the swipe, so none is sent once the search is due to take over. With a
        // segment starting at z 100 the handover comes at z 96.
        if (RiderZ() >= marks.segmentStartZ - kSearchLead) {
            return moved;
        }
        // The swipe waits until the rider has moved past z 0 and is sent only once; a second would
        // ask for another lane change.
        if (!moved && RiderZ() > 0) {
            driver.Run(*ParseDriveCommand(lane < 0 ? "swipe left" : "swipe right", error), output,
                       error);
            moved = true;
        }
        driver.RunFrames(1);
    }
    return false;
}

struct Ride {
    float speed = 0;
    int lane = 0;
    bool seekCrash = false;
};

std::string Describe(const SegmentEntry& segment, const Ride& ride, SearchResult result,
                     const SearchMemo& memo, double seconds) {
    const std::string where =
        fmt::format("{}: speed {:.2f}, {} lane", segment.name, ride.speed, LaneName(ride.lane));
    const FurthestRide& f = memo.Furthest();
    // Negative progress means the ride ended before the segment, so there is no tile or lane to
    // report, only a cause if one was recorded.
    const std::string stop =
        f.progress < 0 ? fmt::format("before the segment{}{}", f.cause[0] ? ": " : "", f.cause)
                       : fmt::format("{} at \"{}\" z {:.1f}, {} lane ({:.0f} into the segment)",
                                     f.cause, f.tile, f.localZ, LaneName(f.lane), f.progress);
    // Here the verdicts turn round: finding a way to crash is the bad outcome, and an exhausted
    // search is the good one.
    if (ride.seekCrash) {
        return result == SearchResult::Found
                   ? fmt::format("TRAP {}: a player can crash: {}; gestures {}", where, stop,
                                 f.path)
               : result == SearchResult::NotFound
                   ? fmt::format("ok   {}: no gesture crashes ({} rides, {:.1f} s)", where,
                                 memo.Tried(), seconds)
                   : fmt::format("FAIL {}: the search for a crash did not end in {} rides ({:.1f} "
                                 "s){}{}",
                                 where, memo.Tried(), seconds, f.cause[0] ? ": " : "", f.cause);
    }
    switch (result) {
    case SearchResult::Found:
        return fmt::format("ok   {}: passable ({} rides, {:.1f} s)", where, memo.Tried(), seconds);
    case SearchResult::NotFound:
        return fmt::format("FAIL {}: cannot be passed; furthest ride: {} ({} rides, {:.1f} s); "
                           "gestures {}",
                           where, stop, memo.Tried(), seconds, f.path);
    case SearchResult::GaveUp:
        break;
    }
    return fmt::format("FAIL {}: no way through in {} rides ({:.1f} s); furthest ride: {}", where,
                       memo.Tried(), seconds, stop);
}

// In a forked copy of the booted game: lay the course, take the lane, search.
[[noreturn]] void RideInCopy(Driver& driver, const SegmentEntry& segment, const Ride& ride,
                             const WorkerSettings& settings, SearchMemo& memo) {
    CourseMarks marks;
    std::string error;
    if (!SegmentCourse::Start(segment, ride.speed, marks, error)) {
        FurthestRide f;
        // format_to_n cuts text that is too long and adds no terminator, so the bound leaves the
        // array's last byte alone.
        fmt::format_to_n(f.cause, sizeof f.cause - 1, "{}", error);
        // The exit code has room only for the verdict; the reason reaches the parent through the
        // memo.
        memo.Offer(f);
        _exit(static_cast<int>(SearchResult::GaveUp));
    }
    if (!TakeLane(driver, ride.lane, marks)) {
        _exit(static_cast<int>(SearchResult::NotFound));
    }
    SearchOptions options;
    options.speed = ride.speed;
    options.doubleTaps = SegmentCourse::IsTutorial(segment);
    options.seekCrash = ride.seekCrash;
    // Proving that no gesture crashes rides every way through, not just the first found.
    options.budget = settings.budget * (ride.seekCrash ? kCrashSearchShare : 1);
    GestureSearch search(driver, memo, marks, options);
    _exit(static_cast<int>(search.Run()));
}

SearchResult RunRide(Driver& driver, const SegmentEntry& segment, const Ride& ride,
                     const WorkerSettings& settings, SearchMemo& memo) {
    // Must come before the fork, or the child would begin with the previous ride's record and the
    // report could show it.
    memo.Clear();
    const pid_t child = fork();
    if (child == 0) {
        RideInCopy(driver, segment, ride, settings, memo);
    }
    int status = 0;
    // The order matters: waitpid is skipped after a failed fork, since -1 would mean any child,
    // and the status is read only once waitpid has filled it in.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        FurthestRide broken;
        const std::string why = child < 0 ? fmt::format("no copy of the game: {}", strerror(errno))
                                          : fmt::format("the ride broke off (signal {})",
                                                        WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        fmt::format_to_n(broken.cause, sizeof broken.cause - 1, "{}", why);
        memo.Offer(broken);
        return SearchResult::GaveUp;
    }
    // An exit status keeps only the low eight bits, so the values of SearchResult must fit in 0 to
    // 255.
    return static_cast<SearchResult>(WEXITSTATUS(status));
}

// An ordinary segment with speeds 0.5 and 0.8 gives six rides, or three if both speeds are equal.
// A tutorial gives one, plus a crash search unless quick is set.
std::vector<Ride> RidesOf(const SegmentEntry& segment, bool quick) {
    // The run speed does not grow before the tutorial is done: it is ridden at the lowest only.
    const bool tutorial = SegmentCourse::IsTutorial(segment);
    std::vector<float> speeds{segment.lowestSpeed};
    if (segment.highestSpeed > segment.lowestSpeed && !tutorial) {
        speeds.push_back(segment.highestSpeed);
    }
    std::vector<Ride> rides;
    for (float speed : speeds) {
        // The tutorial takes no swipe before its own tiles: it always starts in the middle.
        for (int lane : kLanes) {
            if (!tutorial || lane == 0) {
                rides.push_back({speed, lane, false});
            }
        }
        if (tutorial && !quick) {
            rides.push_back({speed, 0, true});
        }
    }
    return rides;
}

void WriteLine(int out, const std::string& line) {
    // Text and newline go out in a single unbuffered write, so nothing is left in a buffer when
    // the worker ends through _exit.
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = write(out, text.data(), text.size());
}

} // namespace

int SegmentWorker::Check(const SegmentEntry& segment, const WorkerSettings& settings, int out) {
    engine::Log::SetConsoleEnabled(false);
    if (segment.lowestSpeed <= 0) {
        WriteLine(out, fmt::format("FAIL {}: no run speed chooses it", segment.name));
        return 1;
    }
    DriveOptions options;
    options.level = settings.base;
    options.speed = segment.lowestSpeed;
    options.skipTutorial = !SegmentCourse::IsTutorial(segment);
    options.fps = kFps;
    std::string error;
    auto driver = Driver::Boot(options, error);
    // Errors logged while booting count as a failed boot even if a driver came back; the error
    // text may then be empty, and the colon is dropped.
    if (!driver || engine::Log::ErrorCount() > 0) {
        WriteLine(out, fmt::format("FAIL {}: the level pair does not load{}", segment.name,
                                   error.empty() ? "" : ": " + error));
        return kBootFailed;
    }
    if (!WaitForMenu(*driver)) {
        WriteLine(out, fmt::format("FAIL {}: the game never reached its menu", segment.name));
        return kBootFailed;
    }
    // Made before the first fork and used for all the rides in turn; RunRide empties it each time.
    SearchMemo memo;
    int failures = 0;
    for (const Ride& ride : RidesOf(segment, settings.quick)) {
        const auto started = std::chrono::steady_clock::now();
        const SearchResult result = RunRide(*driver, segment, ride, settings, memo);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        // GaveUp matches neither expectation, so an unfinished search counts as a failure for both
        // kinds of ride.
        const bool good = result == (ride.seekCrash ? SearchResult::NotFound : SearchResult::Found);
        failures += good ? 0 : 1;
        if (!good || settings.verbose) {
            WriteLine(out, Describe(segment, ride, result, memo, seconds));
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace curbstorm
