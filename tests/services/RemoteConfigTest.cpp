/*
 * Fetches the remote configuration from a local HTTP server that gives good, odd and broken
 * replies, and checks which event text the game ends up with. The server lives in the test
 * process. Each case writes its address into a new settings file and then runs the services in a
 * child process through Launch, which reads that file and reaches the server over the port.
 */
#include "ServiceFixture.h"
#include "services/QLFirebaseManager.h"
#include "services/QLRemoteConfigData.h"

#include <httplib.h>
#include <utility>

using namespace services_test;

namespace {

// Sent by "/good" as a text value, so it must come back character for character, uneven spacing
// included.
constexpr const char* kServerEvents = R"([{"id": 9,"hours": 24,"tokensPerLevel": 10}])";

// A remote-configuration server on loopback with one route a kind of reply.
class ConfigServer {
public:
    // The routes are set before listening starts, and the wait for is_running keeps the
    // destructor's stop from coming too early.
    ConfigServer() {
        Route("/good", 200, Json{{"Events", kServerEvents}, {"Other", 1}}.dump());
        Route("/array-value", 200, R"({"Events": [{"id": 9}]})");
        // Breaks off after 16 characters, so the parser reports its error at column 17, where the
        // text ends.
        Route("/broken", 200, "{\"Events\": [1, 2");
        Route("/not-an-object", 200, "[1, 2]");
        Route("/failing", 500, "{}");
        server_.set_tcp_nodelay(true);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }
    ConfigServer(const ConfigServer&) = delete;
    ConfigServer& operator=(const ConfigServer&) = delete;
    ~ConfigServer() {
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    // The body moves into the handler, which the server keeps and may call many times, so each
    // reply copies it.
    void Route(const std::string& path, int status, std::string body) {
        server_.Get(path, [status, body = std::move(body)](const httplib::Request&,
                                                           httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

struct Fetch {
    const char* name;
    const char* path; // none: no address set
    bool fetched;
    // The text GetEventConfig must give, which is the built-in default when the fetch brought
    // nothing usable.
    const char* events;
    const char* error; // a part of the error logged, if one is
};

// Lets a failed case print its name, where the test library would otherwise print the struct's
// bytes.
void PrintTo(const Fetch& fetch, std::ostream* out) {
    *out << fetch.name;
}

class RemoteConfig : public testing::TestWithParam<Fetch> {
protected:
    // One server serves the whole suite. A fork copies only the calling thread, so the listening
    // thread stays in the parent and answers while the parent waits for the child.
    static void SetUpTestSuite() { server_ = new ConfigServer(); }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    static inline ConfigServer* server_ = nullptr;
};

} // namespace

TEST_P(RemoteConfig, ArrivesWithOrWithoutAnAddressAndABrokenReplyKeepsTheDefaults) {
    const Fetch& fetch = GetParam();
    TempFolder folder;
    if (fetch.path) {
        folder.Write(
            "settings.json",
            Json{{"FirebaseSettings", {{"remoteConfigAddress", server_->Url(fetch.path)}}}}.dump());
    }
    Launch(folder.path(), [&] {
        LogCapture log;
        EXPECT_TRUE(DesktopServices::Start(engine::DataFolder::Main()).empty());
        QLFirebaseManager::Create(QLRemoteConfigData::Instance());
        auto& config = QLFirebaseManager::RemoteConfig();
        // A logged error ends the wait too. Waiting for success alone would cost the failing cases
        // the full five seconds.
        const bool ended = RunFramesUntil(
            [&] { return config.HasFetched() || log.Has("Fetch encountered an error."); });
        EXPECT_TRUE(ended) << "the fetch never ended";
        EXPECT_EQ(config.HasFetched(), fetch.fetched);
        EXPECT_EQ(QLRemoteConfigData::Instance().GetEventConfig(), fetch.events);
        if (fetch.error) {
            EXPECT_TRUE(log.Has(fetch.error)) << "no error with \"" << fetch.error << "\"";
        }
        EXPECT_EQ(config.GetValue(7).StringValue(), "") << "an unknown index gives nothing";
    });
}

// No address counts as a finished fetch with the defaults, while a failed one leaves HasFetched
// false. A real list under "Events" comes back as compact JSON: [{"id": 9}] becomes [{"id":9}].
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteConfig,
    testing::Values(Fetch{"NoAddress", nullptr, true, QLRemoteConfigData::kDefaultEvents, nullptr},
                    Fetch{"Good", "/good", true, kServerEvents, nullptr},
                    Fetch{"ValueAsJson", "/array-value", true, R"([{"id":9}])", nullptr},
                    Fetch{"Broken", "/broken", false, QLRemoteConfigData::kDefaultEvents,
                          "the reply is not JSON (parse error at line 1, column 17"},
                    Fetch{"NotAnObject", "/not-an-object", false,
                          QLRemoteConfigData::kDefaultEvents, "not an object of values"},
                    Fetch{"ServerError", "/failing", false, QLRemoteConfigData::kDefaultEvents,
                          "status 500"}),
    [](const testing::TestParamInfo<Fetch>& info) { return std::string(info.param.name); });
