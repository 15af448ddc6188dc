#pragma once
// One process's share of the check: boots the game on the level pair and rides one segment from
// each lane at its lowest and highest speed, each ride in a forked copy of the booted game, and
// writes one line per ride that cannot be passed (and, asked, per ride that can).
#include "tools/check-track/LevelSegments.h"

#include <filesystem>
#include <string>

namespace curbstorm {

struct WorkerSettings {
    std::filesystem::path base;
    bool verbose = false;
    uint32_t budget = 2000;
    bool quick = false; // only the ways through: not the tutorial's search for a crash
};

class SegmentWorker {
public:
    // Writes the segment's lines to the file descriptor; the exit code is 0 when every ride passed.
    static int Check(const SegmentEntry& segment, const WorkerSettings& settings, int out);
};

} // namespace curbstorm
