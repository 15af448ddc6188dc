#pragma once
// The segments of a level pair as the scheduler would take them: name, place, tiles and the range
// of run speeds at which they can come up.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace curbstorm {

struct SegmentEntry {
    std::string name;
    std::string location; // empty reads as Anywhere
    std::vector<std::string> tiles;
    float lowestSpeed = 0;
    float highestSpeed = 0;
};

class LevelSegments {
public:
    // The segments document BASE_segments.json, without the editor's own; none, with the reason,
    // when it cannot be read.
    static std::optional<std::vector<SegmentEntry>> Read(const std::filesystem::path& base,
                                                         std::string& error);
    // The speeds at which a segment with these bounds can be ridden: its buckets' lower edge and
    // its highest bucket, with the speed-up while its tiles wait in the queue.
    static std::pair<float, float> SpeedRange(float minSpawn, float maxSpawn);
};

} // namespace curbstorm
