#pragma once
// The driver's command line.
#include "engine/scene/Clock.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

namespace curbstorm {

struct DriveOptions {
    static constexpr int kDefaultFps = 60;

    std::filesystem::path dataDir; // empty: a fresh temporary folder
    uint32_t seed = 1;
    int fps = kDefaultFps;
    int width = 540;
    int height = 960;
    std::optional<engine::Clock::TimePoint> clock;
    std::optional<int> coins;
    std::optional<int> gems;
    std::string scene; // empty: the game's first scene
    // The desktop editor in a landscape window, as `curbstorm --editor` opens it.
    bool editor = false;
    bool skipTutorial = false;
    // A failed command is reported and the script goes on, for random play.
    bool keepGoing = false;
    bool invincible = false; // the rider rides through whatever it meets, to see the whole course
    std::filesystem::path level; // BASE of BASE_tiles.json and BASE_segments.json
    std::optional<float> speed;  // a fixed run speed for the level
    // For measuring: draw every frame and wait for the GPU each time.
    bool drawEveryFrame = false;

    // The options, or one line that says what is wrong.
    static std::variant<DriveOptions, std::string> Parse(std::span<const char* const> args);
    static std::string Usage();
};

} // namespace curbstorm
