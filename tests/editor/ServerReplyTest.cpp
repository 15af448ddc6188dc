// Replies that no level server of ours gives: the download still ends, with an error, and a GET
// carries each value whole.
#include "editor/TWDataStoreAsyncRunner.h"
#include "editor/TWLevelData.h"
#include "engine/net/Http.h"
#include "services/QLPHPRequest.h"
#include "tests/editor/LevelServerFixture.h"

#include <httplib.h>
#include <thread>

using namespace editor_test;

namespace {

// A loopback server that answers every request with one fixed body and keeps the last query.
class FixedServer {
public:
    // Returns only once the server is running, so a test can send requests at once and the
    // destructor has a running server to stop. The system picks the port, which keeps parallel
    // runs from clashing.
    explicit FixedServer(std::string body)
        : body_(std::move(body)) {
        server_.set_tcp_nodelay(true);
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Written on a server thread and already decoded by the library; a test reads it after
            // its request has ended.
            lastValue_ = request.get_param_value("v");
            response.set_content(body_, "application/json");
        };
        server_.Get(".*", answer);
        server_.Post(".*", answer);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }
    FixedServer(const FixedServer&) = delete;
    FixedServer& operator=(const FixedServer&) = delete;
    ~FixedServer() {
        // The thread stays inside the listen call until the server is stopped, so joining first
        // would wait forever.
        server_.stop();
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    const std::string& LastValue() const { return lastValue_; }

private:
    std::string body_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::string lastValue_;
};

class ServerReplyTest : public LevelServerFixture {};

} // namespace

// The first body is not JSON, the second has a list and a number where objects of records belong,
// and the third has the right outline but a tile with nothing except its name.
TEST_F(ServerReplyTest, ADownloadWhoseReplyDoesNotReadEndsWithAnError) {
    for (const char* body : {"<html>not json</html>", R"({"fR":{"m":"success","t":[1,2],"s":7}})",
                             R"({"fR":{"m":"success","t":{"A":{"Name":"A"}},"s":{}}})"}) {
        FixedServer fixed(body);
        TWDataStore::Instance().SetServer(fixed.Address(), "any-token-will-do");
        // Emptied for each body, so that an error from the one before cannot stand in for a
        // missing one.
        errors.clear();
        TWLevelData data;
        Download(data);
        EXPECT_FALSE(TWDataStore::IsDownloadingNewData()) << body;
        EXPECT_FALSE(errors.empty()) << body;
        EXPECT_TRUE(data.GetMasterTileList().empty()) << body;
        // An open connection would hold the server's stop up.
        engine::Http::Shutdown();
    }
}

TEST_F(ServerReplyTest, AGetCarriesEachValueWhole) {
    FixedServer fixed(R"({"fR":{"m":"success"}})");
    QLPHPRequest request(fixed.Address() + "/qzp/api", "level/loadAll");
    // Characters with a meaning in a query: sent unescaped, the value would end at "a", because
    // the ampersand starts the next parameter, and the hash sign would cut off the rest.
    const std::string value = "a&b=c d?e/f#g%";
    request.AddKeyValue("v", value);
    TWDataStore::AsyncRunner::GetRunner().StartRoutine(request.PerformRequest(false));
    ASSERT_TRUE(Pump([&] { return !request.IsDownloading() && request.DownloadData(); }));
    EXPECT_FALSE(request.DidErrorOccur()) << request.Error();
    EXPECT_EQ(request.ResponseType(), QLPHPRequest::PHPResponseType::success);
    EXPECT_EQ(fixed.LastValue(), value);
    // Closes the kept connection before the local server is destroyed, whose stop would otherwise
    // wait for it.
    engine::Http::Shutdown();
}
