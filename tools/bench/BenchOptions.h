#pragma once
// curbstorm-bench's command line.
#include <span>
#include <string>
#include <variant>

namespace curbstorm {

struct BenchOptions {
    double minutes = 1;
    bool draw = true;
    int quality = -1;     // a quality level's index; -1 keeps the game's own
    std::string shot;     // where to save the last frame, if anywhere
    bool hitches = false; // list slow frames and what was first drawn in each
    bool hub = false;     // stay at the main menu rather than ride
    bool loading = false; // time the loads from launch instead of riding
    bool editor = false;  // with loading: the editor's test run
    std::string dataDir;  // with loading: where progress is kept; default a fresh folder
    std::string shots;    // with loading: a folder for a picture every quarter second
    bool memory = false;  // print where memory is every half minute of game time

    // The options, or why they are wrong.
    static std::variant<BenchOptions, std::string> Parse(std::span<const char* const> args);
    static const char* Usage();
};

} // namespace curbstorm
