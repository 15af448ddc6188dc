#pragma once
// Looks for a way through a segment by gestures alone, as a player would make them: at most one
// every quarter of a second, chosen at decision points an eighth of a second apart. It is a depth
// first search whose every ride is a forked copy of the whole game at the segment's start that
// replays the gestures chosen so far and then takes the first choice at each later point, so
// every ride is the real rider on the real course. States that led nowhere are remembered and
// not ridden twice.
//
//     GestureSearch search(driver, memo, marks, options);
//     if (search.Run() == SearchResult::Found) { ... }
#include "tools/check-track/SearchMemo.h"
#include "tools/check-track/SegmentCourse.h"
#include "tools/drive/Autopilot.h"

#include <cstdint>
#include <string>

namespace curbstorm {

class Driver;

enum class SearchResult : int { Found = 0, NotFound = 1, GaveUp = 2 };

struct SearchOptions {
    float speed = 0.4f;
    bool doubleTaps = false; // the tutorial asks for one
    bool seekCrash = false;  // look for a way to crash instead of a way through
    uint32_t budget = 2000;  // rides before giving up
};

class GestureSearch {
public:
    static constexpr int kDecisionFrames = 8;
    static constexpr int kGestureGapFrames = 15;

    GestureSearch(Driver& driver, SearchMemo& memo, const CourseMarks& marks,
                  const SearchOptions& options);
    // From the current frame to the end of the search.
    SearchResult Run();

private:
    enum class Status : uint8_t { Riding, Through, Crashed, Stuck, Known };
    struct Decision {
        uint64_t key = 0;
        std::vector<RideGesture> choices;
        size_t taken = 0;
    };

    // One ride, in a forked copy: the path so far, then first choices; its decisions and its end
    // go to the pipe.
    [[noreturn]] void Ride(const std::vector<Decision>& path, int out);
    Status RideOn(int out);
    static bool ReadRide(int in, std::vector<Decision>& path, Status& end);
    Status Advance(RideGesture gesture);
    Status Check();
    SearchResult Verdict(Status status) const;
    std::vector<RideGesture> Choices() const;
    uint64_t StateKey(int decision) const;
    void Record(const char* cause);
    std::string CrashCause() const;

    Driver& driver_;
    SearchMemo& memo_;
    CourseMarks marks_;
    SearchOptions options_;
    Autopilot autopilot_;
    // This ride's own progress; every forked copy carries its own.
    long frame_ = 0;
    long lastGesture_ = -kGestureGapFrames;
    long groundedFrames_ = 0;
    long lastProgressFrame_ = 0;
    float lastProgressZ_ = 0;
    long frameLimit_ = 0;
    std::string path_;
};

} // namespace curbstorm
