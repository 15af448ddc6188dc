#pragma once
// The program from its settings to its exit code: takes the data folder, opens the window, starts
// the services, loads the first scene and runs the frame loop.
#include "app/AppSettings.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace curbstorm {

class Program {
public:
    // The game holds portrait shapes up to 3:4; a wider window shows it centred between bars.
    static constexpr float kWidestAspect = 3.0f / 4.0f;

    static int Run(const AppSettings& settings);
    // Takes the folder for progress and its store; false, with the reason, when another game
    // holds it or it cannot be made.
    static bool OpenDataFolder(const std::filesystem::path& folder, std::string& error);
    // Registers the scenes and builds the first (or the one named), as the program does once its
    // window is open.
    static void StartScenes(std::string_view first = {});
    // Hands what the services still hold to their stand-ins before the program ends.
    static void StopServices();
    // One line on standard error, after the program's name.
    static void ReportError(const std::string& message);
};

} // namespace curbstorm
