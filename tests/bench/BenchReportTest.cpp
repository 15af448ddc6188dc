// The bench's figure for an hour's growth: sustained growth counts, the heap's swing from frame to
// frame does not.
#include "tools/bench/BenchReport.h"

#include <gtest/gtest.h>

using namespace curbstorm;

namespace {

constexpr size_t kMinute = 60;

// Resident memory of a run, frame by frame: a base, a swing of +-3 MB, and a step at a frame.
BenchReport RideOf(size_t frames, double stepMb, size_t stepAt) {
    BenchReport report(frames, kMinute);
    for (size_t i = 0; i < frames; ++i) {
        FrameSample sample;
        const double swing = (i % 3 == 0) ? 3.0 : (i % 3 == 1 ? -3.0 : 0.0);
        sample.rssMb = 270.0 + swing + (i >= stepAt ? stepMb : 0.0);
        report.Add(sample);
    }
    return report;
}

} // namespace

TEST(BenchReport, GrowthIsTheLastMinutesMedianLessTheSecondMinutes) {
    struct Case {
        const char* what;
        size_t frames;
        double stepMb;
        size_t stepAt;
        double growth;
    };
    const Case cases[] = {
        {"a swing without growth", 10 * kMinute, 0, 0, 0},
        {"a step after the second minute", 10 * kMinute, 4, 5 * kMinute, 4},
        {"a step in the first minute", 10 * kMinute, 4, kMinute / 2, 0},
        {"a run of a minute", kMinute, 4, kMinute / 2, 0},
        {"a run of a minute and a half", kMinute * 3 / 2, 4, kMinute * 5 / 4, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(RideOf(c.frames, c.stepMb, c.stepAt).RssGrowth(), c.growth, 1e-9) << c.what;
    }
}
