// The level server's requests in the log: the address shows, its access token never does.
#include "ServiceFixture.h"
#include "engine/net/Http.h"
#include "engine/scene/World.h"
#include "services/QLPHPRequest.h"

#include <httplib.h>
#include <memory>
#include <utility>

using namespace services_test;

namespace {

constexpr const char* kToken = "SECRET-T0KEN";

// A level server on loopback that answers every action badly, one way a route.
class BadLevelServer {
public:
    // The routes are in place before the thread starts to listen. The system picks a free port,
    // and the constructor returns once the server runs, so neither a request nor the destructor's
    // stop can come too early.
    BadLevelServer() {
        Route("/unreadable", 200, "<html>not a reply</html>");
        Route("/failing", 500, "{}");
        server_.set_tcp_nodelay(true);
        // One request a connection, so no connection kept open holds up the server's end.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    BadLevelServer(const BadLevelServer&) = delete;
    BadLevelServer& operator=(const BadLevelServer&) = delete;
    // The stop makes listen_after_bind return, which lets the join finish. Destroying a thread
    // that was not joined would end the program.
    ~BadLevelServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path + "?token=" + kToken;
    }

private:
    void Route(const std::string& path, int status, std::string body) {
        server_.Post(path, [status, body = std::move(body)](const httplib::Request&,
                                                            httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Runs the request's routine on a scene object of its own.
class RequestRunner : public engine::Component {
public:
    // The routine works on the caller's request, which has to outlive it.
    void Perform(QLPHPRequest& request) { StartRoutine(request.PerformRequest(true)); }
};

class LevelRequestLog : public ::testing::TestWithParam<const char*> {};

TEST_P(LevelRequestLog, LogsTheFailureButNeverTheToken) {
    BadLevelServer server;
    LogCapture log;
    QLPHPRequest request(server.Url(GetParam()), "level/loadAll");
    request.AddKeyValue("n", "City straight");
    auto& runner = engine::World::Get().Create("Runner").AddComponent<RequestRunner>();
    runner.Perform(request);
    ASSERT_TRUE(RunFramesUntil(
        [&] {
            engine::Http::Update(); // the program's frame loop does this
            return !request.IsDownloading();
        },
        10s));
    // A reply of status 200 that is not JSON and a reply of status 500 may fail in different ways,
    // so either sign of failure will do.
    EXPECT_TRUE(request.DidErrorOccur() ||
                request.ResponseType() == QLPHPRequest::PHPResponseType::BadParse);
    EXPECT_TRUE(log.Has("QLPHPRequest")) << "the failure is logged";
    EXPECT_FALSE(log.Has(kToken));
    // Catches a logged query even if the token in it was altered or encoded.
    EXPECT_FALSE(log.Has("token="));
    // The test runs without Launch, so the runner would otherwise stay in this process's world.
    engine::World::Get().ClearScene();
}

// The + 1 skips the slash, which a test name may not contain: "/failing" becomes "failing".
INSTANTIATE_TEST_SUITE_P(Replies, LevelRequestLog, ::testing::Values("/unreadable", "/failing"),
                         [](const auto& info) { return std::string(info.param + 1); });

} // namespace
