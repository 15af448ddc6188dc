/*
 * Turns the command line into a ServerOptions, stopping at the first argument it can't use.
 * Folders left out stay empty, and DataFolder works out the default when asked, which lets the
 * usage text show the same folder that a run without --data would use.
 */
#include "tools/level-server/ServerOptions.h"

#include "app/Version.h"
#include "engine/storage/DataFolder.h"
#include "standins/DesktopLevelServer.h"

#include <charconv>
#include <fmt/format.h>
#include <string_view>

namespace curbstorm {

namespace {

constexpr int kMaxPort = 65535;

// Refuses trailing characters, so "80a" fails, as does 70000 for being past the limit. port may
// already be changed when this returns false, so the caller must drop it.
bool ReadPort(std::string_view text, int& port) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    return error == std::errc() && end == text.data() + text.size() && port >= 0 &&
           port <= kMaxPort;
}

} // namespace

std::optional<ServerOptions> ServerOptions::Parse(std::span<const char* const> args,
                                                  std::string& error) {
    ServerOptions options;
    // Starts at 1 because the first argument is the program's name.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            // Parsing goes on after --help, so a bad option later in the line is still an error.
            continue;
        }
        // Names are checked before values, so an unknown option at the end is reported as unknown
        // rather than as lacking a value.
        if (arg != "--port" && arg != "--data" && arg != "--token-file") {
            error = fmt::format("unknown option '{}' (see --help)", arg);
            return std::nullopt;
        }
        // An empty value is refused because an empty path stands for "not given" in the options.
        if (i + 1 >= args.size() || std::string_view(args[i + 1]).empty()) {
            error = fmt::format("{} needs a value", arg);
            return std::nullopt;
        }
        // Moves past the value so that the loop doesn't read it as an option. When an option is
        // repeated, the last value wins.
        const std::string_view value = args[++i];
        if (arg == "--data") {
            options.data = std::filesystem::path(value);
        } else if (arg == "--token-file") {
            options.tokenFile = std::filesystem::path(value);
        } else if (!ReadPort(value, options.port)) {
            error = fmt::format("--port needs a number from 0 to {}", kMaxPort);
            return std::nullopt;
        }
    }
    return options;
}

std::filesystem::path ServerOptions::DataFolder() const {
    return data.empty()
               ? engine::DataFolder::DefaultRoot(kProgramName) / DesktopLevelServer::kFolderName
               : data;
}

std::string ServerOptions::Usage() {
    // fmt reads the braces in this text as placeholders: {0} is the port and {1} the folder, so a
    // literal brace would have to be doubled.
    return fmt::format(R"(Usage: curbstorm-level-server [options]

Keeps the track editor's tiles and segments and answers its requests on 127.0.0.1, at /qzp/api.
A new folder starts with the shipped level data. Requests must carry the access token, which is
made at first start and kept in the token file (readable by you only). Stop it with Ctrl+C.

Options:
  --port N           listen on port N; 0 takes any free port (default: {0})
  --data DIR         keep the records, the token and a lock in DIR (default: {1})
  --token-file FILE  read the token from FILE, or make it there (default: DIR/token)
  --help             print this help and exit
)",
                       kDefaultPort, ServerOptions{}.DataFolder().string());
}

} // namespace curbstorm
