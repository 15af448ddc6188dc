// curbstorm-level-server: the level server that the track editor stores its tiles and segments
// on, run alone. Prints where it listens and where the token is (never the token), then serves
// until SIGINT or SIGTERM.
#include "engine/resources/Resources.h"
#include "standins/LevelServer.h"
#include "tools/level-server/ServerOptions.h"

#include <csignal>
#include <fmt/format.h>
#include <pthread.h>

namespace {

constexpr int kBadUsage = 2;
constexpr int kFailure = 1;

std::string Shipped(const char* path) {
    return engine::Resources::ReadText(path).value_or("");
}

// Blocked before any thread starts, so that only the wait below takes them.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = curbstorm::ServerOptions::Parse({argv, static_cast<size_t>(argc)}, error);
    if (!options) {
        fmt::print(stderr, "curbstorm-level-server: {}\n", error);
        return kBadUsage;
    }
    if (options->help) {
        fmt::print("{}", curbstorm::ServerOptions::Usage());
        return 0;
    }
    const sigset_t signals = StopSignals();
    auto server =
        LevelServer::Start({.folder = options->DataFolder(),
                            .port = options->port,
                            .tokenFile = options->tokenFile,
                            .seedTiles = Shipped("JSON/LevelData/ServerData_tiles"),
                            .seedSegments = Shipped("JSON/LevelData/ServerData_segments")},
                           error);
    if (!server) {
        fmt::print(stderr, "curbstorm-level-server: {}\n", error);
        return kFailure;
    }
    fmt::print("curbstorm-level-server: listening on {}/qzp/api (records in {}, token in {})\n",
               server->Address(), options->DataFolder().string(), server->TokenFile().string());
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    server->Stop();
    return 0;
}
