// curbstorm-check-track [BASE]: rides every segment of a level pair (the shipped one by default)
// with the real rider, by gestures alone, from each lane at the segment's lowest and highest
// speed, and says which segments cannot be passed, at what speed, from which lane and where.
// Exits 0 when all can. The last line reads "N of M segments passable".
#include "engine/resources/Resources.h"
#include "tools/check-track/LevelSegments.h"
#include "tools/check-track/SegmentWorker.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <map>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using curbstorm::SegmentEntry;
using curbstorm::WorkerSettings;

constexpr int kBadUsage = 2;
constexpr int kUnreadable = 3;

struct Settings {
    WorkerSettings worker;
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    std::string only; // one segment by name
};

const char* kUsage =
    "usage: curbstorm-check-track [--jobs N] [--segment NAME] [--budget STATES] [--quick] "
    "[--verbose] [BASE]\n"
    "Rides every segment of BASE_tiles.json and BASE_segments.json (default: the shipped pair)\n"
    "from each lane at its lowest and highest speed, by gestures alone, and says which cannot\n"
    "be passed. --quick leaves out the search for a way to crash in the tutorial.\n";

template <class T> bool ParseWhole(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value > 0;
}

bool Parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool valued = arg == "--jobs" || arg == "--segment" || arg == "--budget";
        if (valued && i + 1 >= argc) {
            return false;
        }
        if (arg == "--jobs") {
            if (!ParseWhole(argv[++i], s.jobs)) {
                return false;
            }
        } else if (arg == "--budget") {
            if (!ParseWhole(argv[++i], s.worker.budget)) {
                return false;
            }
        } else if (arg == "--segment") {
            s.only = argv[++i];
        } else if (arg == "--quick") {
            s.worker.quick = true;
        } else if (arg == "--verbose") {
            s.worker.verbose = true;
        } else if (arg.starts_with("--") || !s.worker.base.empty()) {
            return false;
        } else {
            s.worker.base = std::filesystem::path(arg);
        }
    }
    if (s.worker.base.empty()) {
        s.worker.base = engine::Resources::Root() / "JSON/LevelData/ServerData";
    }
    return true;
}

struct Job {
    size_t index = 0;
    int pipe = -1;
    std::string text;
};

void Drain(Job& job) {
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(job.pipe, buffer, sizeof buffer)) > 0) {
        job.text.append(buffer, static_cast<size_t>(n));
    }
    close(job.pipe);
}

pid_t StartWorker(const SegmentEntry& segment, const WorkerSettings& settings, Job& job) {
    int ends[2];
    if (pipe(ends) != 0) {
        return -1;
    }
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ends[0]);
        _exit(curbstorm::SegmentWorker::Check(segment, settings, ends[1]));
    }
    close(ends[1]);
    job.pipe = ends[0];
    return pid;
}

// Every segment in a worker of its own, jobs at a time; true for each that passed.
std::vector<bool> CheckAll(const std::vector<SegmentEntry>& segments, const Settings& s,
                           std::vector<std::string>& reports) {
    std::vector<bool> passed(segments.size(), false);
    reports.assign(segments.size(), "");
    std::map<pid_t, Job> running;
    size_t next = 0;
    while (next < segments.size() || !running.empty()) {
        while (next < segments.size() && running.size() < s.jobs) {
            Job job{next, -1, {}};
            const pid_t pid = StartWorker(segments[next], s.worker, job);
            if (pid > 0) {
                running.emplace(pid, job);
            } else {
                reports[next] =
                    fmt::format("FAIL {}: no worker could start\n", segments[next].name);
            }
            ++next;
        }
        int status = 0;
        const pid_t done = wait(&status);
        const auto it = running.find(done);
        if (it == running.end()) {
            continue;
        }
        Drain(it->second);
        const size_t index = it->second.index;
        reports[index] = it->second.text;
        passed[index] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!passed[index] && reports[index].empty()) {
            reports[index] =
                fmt::format("FAIL {}: the check of this segment broke off\n", segments[index].name);
        }
        running.erase(it);
    }
    return passed;
}

} // namespace

int main(int argc, char** argv) {
    // Every ride is a forked copy of the game. A sound device's mixing thread would hold its lock
    // across the fork, and a copy that inherits the lock held waits for ever; with no device at
    // all the game plays on in silence.
    setenv("ALSOFT_DRIVERS", "none", 1);
    Settings settings;
    if (!Parse(argc, argv, settings)) {
        fmt::print(stderr, "{}", kUsage);
        return kBadUsage;
    }
    std::string error;
    auto segments = curbstorm::LevelSegments::Read(settings.worker.base, error);
    if (!segments) {
        fmt::print(stderr, "curbstorm-check-track: {}\n", error);
        return kUnreadable;
    }
    if (!settings.only.empty()) {
        std::erase_if(*segments, [&](const SegmentEntry& e) { return e.name != settings.only; });
    }
    std::vector<std::string> reports;
    const std::vector<bool> passed = CheckAll(*segments, settings, reports);
    for (const std::string& report : reports) {
        fmt::print("{}", report);
    }
    const auto good = std::count(passed.begin(), passed.end(), true);
    fmt::print("{} of {} segments passable\n", good, passed.size());
    return good == static_cast<long>(passed.size()) ? 0 : 1;
}
