#pragma once
// Lays one segment out as a run's course in the live game: the start tile, a straight lead-in on
// which the rider takes its lane, the segment's tiles in the sub-theme of its place, and straights
// after it. A tile that changes the course re-plans it as in any run.
#include "tools/check-track/LevelSegments.h"

#include <string>

namespace curbstorm {

struct CourseMarks {
    float segmentStartZ = 0; // where the rider enters the segment's first tile
    float segmentEndZ = 0;   // where it leaves the last
};

class SegmentCourse {
public:
    static constexpr int kLeadInTiles = 2;
    static constexpr int kRunOutTiles = 3;

    // Starts a run on the segment at that fixed speed, with no helmet, boost or rocket to help;
    // false, with the reason, when a tile is unknown or no run can start.
    static bool Start(const SegmentEntry& segment, float speed, CourseMarks& marks,
                      std::string& error);
    static bool IsTutorial(const SegmentEntry& segment);
};

} // namespace curbstorm
