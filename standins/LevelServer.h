#pragma once
// The level server on this machine, for the track editor's store: form POSTs to /qzp/api on
// loopback, with the access token as the "token" query value and the action in "_f"
// ("level/add", "level/loadAll", "level/rename", "level/delete"); every reply is JSON whose
// "fR"."m" names the result. A request without the right token is refused (403), a larger one
// than kMaxRequestBytes too (413). One server to a folder: its records, its token and a lock.
//
//     std::string error;
//     auto server = LevelServer::Start({.folder = dir, .seedTiles = tiles, .seedSegments = segs},
//                                      error);
//     store.SetServer(server->Address(), server->Token());
#include <filesystem>
#include <memory>
#include <string>

class LevelServer {
public:
    static constexpr const char* kHost = "127.0.0.1";
    static constexpr const char* kTokenFileName = "token";
    static constexpr size_t kMaxRequestBytes = 1u << 20;

    struct Options {
        // Records, lock and (unless tokenFile says otherwise) the token; made when missing.
        std::filesystem::path folder;
        // 0: any free port.
        int port = 0;
        std::filesystem::path tokenFile;
        // The level data pair that fills a new folder.
        std::string seedTiles;
        std::string seedSegments;
    };

    // Listening once it returns; none, with the reason, when it cannot.
    static std::unique_ptr<LevelServer> Start(const Options& options, std::string& error);
    LevelServer(const LevelServer&) = delete;
    LevelServer& operator=(const LevelServer&) = delete;
    ~LevelServer();

    // Waits for the requests under way; the lock goes with the server.
    void Stop();
    int Port() const;
    // "http://127.0.0.1:PORT".
    std::string Address() const;
    // A secret: never log it.
    const std::string& Token() const;
    const std::filesystem::path& TokenFile() const;

private:
    struct Impl;
    explicit LevelServer(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
