#pragma once
// The program's settings from its command line.
//
//     auto parsed = AppSettings::Parse(argc, argv);
//     if (const std::string* error = std::get_if<std::string>(&parsed)) { ... exit 2 }
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace curbstorm {

struct AppSettings {
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr int kEditorWidth = 1600;
    static constexpr int kEditorHeight = 1000;

    std::filesystem::path dataDir; // empty: the default folder
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool fullscreen = false;
    bool sizeGiven = false;
    // The desktop track editor in a landscape window.
    bool editor = false;
    // Download the level server's records, write the level pair into this folder and exit.
    std::filesystem::path exportLevel;
    bool help = false;
    bool version = false;

    // The settings, or one line that says what is wrong.
    static std::variant<AppSettings, std::string> Parse(std::span<const char* const> args);
    // "540x960" as its width and height; none unless both are sensible.
    static std::optional<std::pair<int, int>> ParseSize(std::string_view text);
    static std::string Usage();
    // Where progress is kept: --data-dir, else the user's data folder.
    std::filesystem::path DataFolder() const;
};

} // namespace curbstorm
