#pragma once
// `--export-level DIR`: downloads every tile and segment from the level server (the settings'
// one, or ours on loopback), and writes the level pair that the editor's standalone export makes
// into DIR as ServerData_tiles.json and ServerData_segments.json. No window is opened.
#include <filesystem>
#include <string>

namespace curbstorm {

class LevelExport {
public:
    static constexpr const char* kBaseName = "ServerData";
    // Wall-clock seconds a download may take before the export gives up.
    static constexpr double kTimeoutSeconds = 60;

    // The exit code; the reason for a failure goes to `error`.
    static int Run(const std::filesystem::path& folder, std::string& error);
};

} // namespace curbstorm
