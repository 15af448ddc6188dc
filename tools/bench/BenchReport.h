#pragma once
// The frames of a measured run and what they add up to: percentiles of frame times, the most
// draws and triangles, allocations a frame, memory.
#include "engine/platform/ResidentMemory.h"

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
    size_t firstUses = 0; // textures, meshes and programs the renderer made this frame
    double rssMb = 0;     // the process's resident memory after the frame
};

class BenchReport {
public:
    // Room for `frames` samples, made at once so that filling it in does not count as the game's
    // growth.
    BenchReport(size_t frames, size_t framesAMinute);
    void Add(const FrameSample& sample);
    void NoteCrash() { ++crashes_; }
    void NoteEnd(double riderZ) { endZ_ = riderZ; }
    // One line of JSON: beside the means of the run, its worst frame and the worst frame in which
    // something was drawn for the first time, each with its number.
    std::string Json(bool drawn) const;
    // The median resident memory of the last minute less that of the minute after the first; 0
    // for a run of a minute or less. Memory swings by megabytes from frame to frame as the heap
    // takes and gives back room, so one frame at each end would measure the swing.
    double RssGrowth() const;

private:
    std::vector<FrameSample> samples_;
    size_t count_ = 0;
    size_t framesAMinute_ = 0;
    int crashes_ = 0;
    double endZ_ = 0;
};

using engine::ResidentMegabytes;

} // namespace curbstorm
