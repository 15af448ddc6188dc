/*
 * Gathers one sample per frame and reduces them to a single line of JSON. Add fills slots made in
 * advance, and count_ marks how many of them hold a real frame, so the readers loop to count_ and
 * not to the vector's size, which would take in untouched zero samples. Json copies the
 * measurements into plain vectors and passes them to the percentile helper, while crashes and the
 * end position arrive through their own setters.
 */
#include "tools/bench/BenchReport.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sys/resource.h>

namespace curbstorm {

namespace {

// Picks the nearest rank without interpolating: with 100 values and 0.99, 0.99 * 99 = 98.01 gives
// index 98. The vector is taken by value because nth_element reorders it. The fraction must lie
// within 0 to 1, or the index leaves the vector.
template <class T> double Percentile(std::vector<T> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    const auto at =
        static_cast<size_t>(std::lround(fraction * static_cast<double>(values.size() - 1)));
    std::nth_element(values.begin(), values.begin() + static_cast<ptrdiff_t>(at), values.end());
    return static_cast<double>(values[at]);
}

double Rounded(double value) {
    return std::round(value * 1000.0) / 1000.0;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

struct Worst {
    double ms = 0;
    size_t frame = 0;
};

// On a tie the earlier frame stays, as the comparison is strict. When no frame counts, the result
// is 0 ms at frame 0.
Worst WorstFrame(const std::vector<FrameSample>& samples, size_t count, bool firstSightsOnly) {
    Worst worst;
    for (size_t i = 0; i < count; ++i) {
        const bool counted = !firstSightsOnly || samples[i].firstUses > 0;
        if (counted && samples[i].frameMs > worst.ms) {
            worst = {samples[i].frameMs, i};
        }
    }
    return worst;
}

} // namespace

BenchReport::BenchReport(size_t frames, size_t framesAMinute)
    : samples_(frames)
    , framesAMinute_(framesAMinute) {}

void BenchReport::Add(const FrameSample& sample) {
    if (count_ < samples_.size()) {
        samples_[count_] = sample;
    } else {
        samples_.push_back(sample);
    }
    ++count_;
}

double BenchReport::RssGrowth() const {
    if (count_ <= framesAMinute_) {
        return 0;
    }
    const auto medianOf = [this](size_t from, size_t to) {
        std::vector<double> rss;
        rss.reserve(to - from);
        for (size_t i = from; i < to; ++i) {
            rss.push_back(samples_[i].rssMb);
        }
        return Percentile(rss, 0.5);
    };
    const size_t secondMinuteEnd = std::min(count_, 2 * framesAMinute_);
    // With 3600 frames a minute and 9000 samples, the last window is 5400 to 9000 and the early
    // one 3600 to 7200. The outer max keeps the first minute out: at 5400 samples both windows are
    // 3600 to 5400 and the growth is 0.
    const size_t lastMinute = std::max(count_ - std::min(count_, framesAMinute_), framesAMinute_);
    return medianOf(lastMinute, count_) - medianOf(framesAMinute_, secondMinuteEnd);
}

std::string BenchReport::Json(bool drawn) const {
    std::vector<double> logic;
    std::vector<double> frame;
    std::vector<uint64_t> allocations;
    uint32_t draws = 0;
    uint64_t triangles = 0;
    for (size_t i = 0; i < count_; ++i) {
        const FrameSample& s = samples_[i];
        logic.push_back(s.logicMs);
        frame.push_back(s.frameMs);
        allocations.push_back(s.allocations);
        draws = std::max(draws, s.draws);
        triangles = std::max(triangles, s.triangles);
    }
    nlohmann::ordered_json json;
    json["logicMsP50"] = Rounded(Percentile(logic, 0.5));
    json["logicMsP99"] = Rounded(Percentile(logic, 0.99));
    // Without drawing, the key stays and its value is null, so a reader can tell "not measured"
    // from a time of 0.
    json["frameMsP50"] = drawn ? nlohmann::ordered_json(Rounded(Percentile(frame, 0.5))) : nullptr;
    json["frameMsP99"] = drawn ? nlohmann::ordered_json(Rounded(Percentile(frame, 0.99))) : nullptr;
    json["drawsMax"] = draws;
    json["trianglesMax"] = triangles;
    json["allocationsPerFrameP50"] = Percentile(allocations, 0.5);
    json["peakRssMb"] = Rounded(PeakMegabytes());
    json["rssGrowthMb"] = Rounded(RssGrowth());
    json["frames"] = count_;
    json["crashes"] = crashes_;
    const Worst worst = WorstFrame(samples_, count_, false);
    const Worst firstSight = WorstFrame(samples_, count_, true);
    json["worstFrameMs"] = Rounded(worst.ms);
    json["worstFrame"] = worst.frame;
    json["firstSightMsMax"] = Rounded(firstSight.ms);
    json["firstSightFrame"] = firstSight.frame;
    json["endZ"] = Rounded(endZ_);
    return json.dump();
}

} // namespace curbstorm
