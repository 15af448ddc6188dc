// The older level-server request against a loopback server: what reaches the server, and the
// transport's error when nothing answers.
#include "core/QLUtility.h"
#include "engine/net/Http.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/World.h"
#include "services/legacy/QLSharedScripts/QLPHPRequest.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <thread>

namespace {

// Sends real requests through the engine's frame loop to a small HTTP server on the loopback
// address, and compares what arrived with what the request was given. RecordingServer answers on
// its own thread and keeps the latest query, body and decoded value behind a mutex. Perform runs
// the request's routine on the test's thread until it ends or a time limit passes. Frames advance
// by a fixed simulated step, while the limit is measured in real time.
constexpr double kFrame = 1.0 / 60;
constexpr double kGiveUp = 20; // seconds; a request that never ends fails the test

// Takes a GET or POST on any path and remembers only the last one, so a test reads the results
// before sending the next request.
class RecordingServer {
public:
    RecordingServer() {
        server_.set_tcp_nodelay(true);
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            // Keeps the raw text after the question mark. Without one, find returns npos, and
            // adding 1 wraps to 0, so the whole target is kept.
            query_ = request.target.substr(request.target.find('?') + 1);
            body_ = request.body;
            // The library decodes this value, so it shows what a server would read, while the
            // query keeps its escapes.
            value_ = request.get_param_value("n");
            response.set_content("{}", "application/json");
        };
        server_.Get(".*", answer);
        server_.Post(".*", answer);
        // The system picks a free port, and binding happens before the thread starts so that the
        // port is known by the time Address() is called.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits until the server is really listening, so that no request is sent too early.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    // The handlers and the thread hold a pointer to this object, so it must not be copied.
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;
    ~RecordingServer() {
        // The order matters: the client side is closed first, then stop() makes the listening call
        // return, and only then can the join finish. Destroying a thread that was not joined would
        // end the program.
        engine::Http::Shutdown();
        server_.stop();
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/api"; }
    std::string Query() {
        std::lock_guard lock(mutex_);
        return query_;
    }
    std::string Body() {
        std::lock_guard lock(mutex_);
        return body_;
    }
    std::string Value() {
        std::lock_guard lock(mutex_);
        return value_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::string query_;
    std::string body_;
    std::string value_;
};

// Runs the request's routine frame by frame until it ends.
bool Perform(QLSharedScripts::QLPHPRequest& request, bool post) {
    engine::SceneObject& runner = engine::World::Get().Create("Runner");
    runner.AddComponent<engine::Component>().StartRoutine(request.PerformRequest(post));
    const auto start = std::chrono::steady_clock::now();
    bool ended = false;
    while (!ended &&
           std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() <
               kGiveUp) {
        engine::FrameLoop::BeginTime(kFrame);
        engine::FrameLoop::BeginInput();
        engine::FrameLoop::Logic();
        engine::FrameLoop::Finish();
        // Not downloading is not enough by itself, as a request that has not begun may look the
        // same. Data that is no longer null marks the end, after a failed transfer as well.
        ended = !request.IsDownloading() && request.DownloadData() != nullptr;
    }
    engine::Destroy(runner);
    engine::World::Get().RunDestruction();
    return ended;
}

TEST(OlderRequest, AGetCarriesAValueWholeAndAPostNamesItsDigest) {
    RecordingServer server;
    QLSharedScripts::QLPHPRequest get(server.Address(), "level/loadAll");
    // The ampersand and equals sign would split the field if they were sent as they are; the
    // server must get them back as one value.
    get.AddKeyValue("n", "a&b=c d");
    ASSERT_TRUE(Perform(get, false));
    EXPECT_FALSE(get.DidErrorOccur()) << get.Error();
    EXPECT_EQ(server.Value(), "a&b=c d");

    QLSharedScripts::QLPHPRequest post(server.Address(), "level/add");
    post.AddKeyValue("n", "Bus alley");
    ASSERT_TRUE(Perform(post, true));
    EXPECT_FALSE(post.DidErrorOccur()) << post.Error();
    // In a POST the address carries only the MD5 sum of the query text, and the fields themselves
    // travel in the body.
    EXPECT_EQ(server.Query(), QLUtility::Md5Sum(post.QueryText()));
    EXPECT_NE(server.Body().find("_f=level%2Fadd"), std::string::npos) << server.Body();
}

TEST(OlderRequest, NoServerEndsWithTheTransportsError) {
    QLSharedScripts::QLPHPRequest request("http://127.0.0.1:1/api", "level/loadAll");
    ASSERT_TRUE(Perform(request, false));
    EXPECT_TRUE(request.DidErrorOccur());
    EXPECT_FALSE(request.Error().empty());
    // No RecordingServer exists in this test to shut the client down in its destructor, so it is
    // done here.
    engine::Http::Shutdown();
}

} // namespace
