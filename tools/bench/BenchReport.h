#pragma once
// The frames of a measured run and what they add up to: percentiles of frame times, the most
// draws and triangles, allocations a frame, memory.
#include <cstdint>
#include <string>
#include <vector>

namespace curbstorm {

struct FrameSample {
    double logicMs = 0;
    double frameMs = 0;
    uint64_t allocations = 0;
    uint32_t draws = 0;
    uint64_t triangles = 0;
};

class BenchReport {
public:
    void Add(const FrameSample& sample) { samples_.push_back(sample); }
    void NoteRss(double megabytes, bool firstMinuteOver);
    void NoteCrash() { ++crashes_; }
    // One line of JSON.
    std::string Json(bool drawn) const;

private:
    std::vector<FrameSample> samples_;
    double rssAfterFirstMinute_ = -1;
    double rssAtEnd_ = 0;
    double peakRss_ = 0;
    int crashes_ = 0;
};

// The process's resident memory now, in megabytes.
double ResidentMegabytes();

} // namespace curbstorm
