#pragma once
// The command line of curbstorm-level-server.
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace curbstorm {

struct ServerOptions {
    static constexpr int kDefaultPort = 8787;

    int port = kDefaultPort;
    std::filesystem::path data;      // empty: the game's own level server folder
    std::filesystem::path tokenFile; // empty: "token" in the data folder
    bool help = false;

    // The options, or none with one line in `error` that says what is wrong.
    static std::optional<ServerOptions> Parse(std::span<const char* const> args,
                                              std::string& error);
    static std::string Usage();
    // --data, else the folder that the game's editor starts its own level server in.
    std::filesystem::path DataFolder() const;
};

} // namespace curbstorm
