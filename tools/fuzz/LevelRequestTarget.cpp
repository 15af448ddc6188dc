// Requests to the loopback level server, as any program on the machine might send them: the
// form body is the input, under each action, with and without the access token. The server must
// answer each, and keep its records readable.
#include "standins/LevelServer.h"
#include "tools/fuzz/FuzzInput.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <httplib.h>
#include <string>
#include <unistd.h>

namespace {

constexpr std::array kActions = {"level/add", "level/loadAll", "level/rename", "level/delete"};
constexpr const char* kPath = "/qzp/api";

LevelServer& Server() {
    static LevelServer* server = [] {
        const auto folder = std::filesystem::temp_directory_path() /
                            ("curbstorm-fuzz-levels-" + std::to_string(getpid()));
        std::string error;
        auto started =
            LevelServer::Start({.folder = folder,
                                .seedTiles = R"({"Version":1,"Tiles":[]})",
                                .seedSegments = R"({"Version":1,"Level":"default","Segments":[]})"},
                               error);
        if (!started) {
            std::abort();
        }
        return started.release();
    }();
    return *server;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    curbstorm::fuzz::QuietLog();
    LevelServer& server = Server();
    httplib::Client client(LevelServer::kHost, server.Port());
    // The action leads the form, so that the input's own fields reach it.
    const char* action = kActions[size % kActions.size()];
    const std::string body =
        std::string("_f=") + action + "&" + std::string(curbstorm::fuzz::Text(data, size));
    for (const bool withToken : {true, false}) {
        const std::string query =
            std::string(kPath) + (withToken ? "?token=" + server.Token() : "");
        const auto reply = client.Post(query, body, "application/x-www-form-urlencoded");
        if (!reply) {
            std::abort(); // the server stopped answering
        }
    }
    return 0;
}
