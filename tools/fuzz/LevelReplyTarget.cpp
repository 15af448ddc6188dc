// The level server's reply to the editor's download, as any server might send it: the records
// are handed to the editor's level data or skipped with an error, and the download always ends.
#include "editor/TWDataStore.h"
#include "editor/TWLevelData.h"
#include "engine/platform/FrameLoop.h"
#include "tools/fuzz/FuzzInput.h"

#include <chrono>
#include <cstdlib>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr auto kPatience = std::chrono::seconds(10);

// Answers every request with the reply of the input being tried.
class ReplyServer {
public:
    ReplyServer() {
        server_.Post(".*", [this](const httplib::Request&, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            response.set_content(reply_, "application/json");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void SetReply(std::string_view reply) {
        const std::lock_guard lock(mutex_);
        reply_ = reply;
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    std::mutex mutex_;
    std::string reply_;
    int port_ = 0;
    std::thread thread_;
};

ReplyServer& Server() {
    // Lives to the end of the process: its thread serves every input.
    static ReplyServer* server = new ReplyServer;
    return *server;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    curbstorm::fuzz::QuietLog();
    Server().SetReply(curbstorm::fuzz::Text(data, size));
    TWDataStore& store = TWDataStore::Instance();
    store.SetServer(Server().Address() + "/qzp/api", "fuzz-token");
    TWLevelData level;
    level.SubscribeTo(store);
    bool ended = false;
    const int32_t id = store.OnDownloadEnded.Subscribe([&](bool) { ended = true; });
    store.Load();
    const auto start = std::chrono::steady_clock::now();
    while (!ended) {
        if (std::chrono::steady_clock::now() - start > kPatience) {
            std::abort(); // "Downloading" never ended
        }
        engine::FrameLoop::BeginTime(kFrameSeconds);
        engine::FrameLoop::BeginInput();
        engine::FrameLoop::Logic();
        engine::FrameLoop::Finish();
    }
    store.OnDownloadEnded.Unsubscribe(id);
    return 0;
}
