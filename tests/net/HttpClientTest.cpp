/*
 * Runs the HTTP client against a real httplib server on loopback, so status codes, limits,
 * timeouts and cancellation are checked over actual sockets. The fixture starts the server on a
 * thread of its own, and the tests issue requests and pump Update until they end, because that is
 * where pending callbacks are delivered. Route handlers run on the server's side and pass what
 * they received back through the fixture's fields. Tear-down closes the clients first, then
 * releases any waiting handler and stops the server; the other order could leave the server
 * waiting on open connections.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Http.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Divisible by four, so the chunked route's four parts of 250 bytes add up to exactly this size.
constexpr int kBodyBytes = 1000;

// A loopback port that nothing listens on.
int ClosedPort() {
    // The address is zeroed, so bind gets port 0 and the system picks a free one, which
    // getsockname then reports. The socket never listens and is closed before the return, so a
    // connection to the port is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0) << "a free port";
    EXPECT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size), 0);
    close(fd);
    return ntohs(address.sin_port);
}

// A real server on loopback, and a client of our own driven as the frame loop drives it.
class HttpTest : public testing::Test {
protected:
    void SetUp() override {
        // Routes are registered before the server thread starts, so no handler table changes while
        // requests are served.
        AddRoutes();
        server_.set_tcp_nodelay(true);
        // Binding happens on the test's thread, so the port is known before any URL is built. A
        // failed bind gives a value that is not positive, and the test body is then skipped.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A stop before the server runs would be lost, and the tear-down would wait forever.
        while (!server_.is_running()) {
            std::this_thread::sleep_for(1ms);
        }
    }

    void TearDown() override {
        // Both clients go before the server: connections they keep alive would otherwise hold the
        // server's workers until the keep-alive time runs out.
        client_.reset();
        Http::Shutdown();
        StopServer();
    }

    void StopServer() {
        // Covers a second call, as when a test has stopped the server itself before tear-down, and
        // a set-up that failed before the thread began.
        if (!thread_.joinable()) {
            return;
        }
        {
            // The flag changes under the lock, so a slow handler cannot check it, miss the
            // notification and then go to sleep.
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        // Handlers are woken before the stop, since the join has to wait for work in progress,
        // which for the slow route could last 5 seconds.
        release_.notify_all();
        server_.stop();
        thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Updates the client as frames would until the request ends.
    static void Drive(HttpClient& client, const HttpHandle& request,
                      std::chrono::milliseconds limit = 5000ms) {
        // The limit only ends the loop and reports nothing; the caller finds out from the
        // request's state.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!request->IsDone() && std::chrono::steady_clock::now() < end) {
            client.Update();
            std::this_thread::sleep_for(1ms);
        }
        // A request that failed inside Get is done before the loop starts, so this call is the one
        // that delivers its callback.
        client.Update();
    }

    // Held by pointer so that tear-down can destroy the client while the server is still running.
    std::unique_ptr<HttpClient> client_ = std::make_unique<HttpClient>();
    httplib::Server server_;
    // Written by handlers on the server's side and read by tests only after the request has ended.
    std::string lastForm_;
    std::string lastHeader_;

private:
    void AddRoutes() {
        server_.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            lastHeader_ = req.get_header_value("X-Test");
            res.set_content("hello", "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(mutex_);
            // Holds the reply until StopServer sets the flag, or for 5 seconds at most. The flag
            // stays set, so a later request would not wait.
            release_.wait_for(lock, 5s, [this] { return released_; });
            res.set_content("late", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(kBodyBytes, 'b'), "text/plain");
        });
        server_.Get("/chunked", [](const httplib::Request&, httplib::Response& res) {
            // A chunked reply announces no length, so the client can only notice an oversized body
            // by counting bytes as they arrive.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                const std::string part(kBodyBytes / 4, 'c');
                for (int i = 0; i < 4; ++i) {
                    sink.write(part.data(), part.size());
                }
                sink.done();
                return true;
            });
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            // The raw body is kept for checking the escaping, while the reply is built from the
            // decoded fields, so one request tests both directions.
            lastForm_ = req.body;
            res.set_content(req.get_param_value("a") + "|" + req.get_param_value("\xc3\xbc"),
                            "text/plain");
        });
    }

    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
};

} // namespace

TEST_F(HttpTest, GetCallsBackOnceWithTheBody) {
    HttpOptions options;
    options.headers = {{"X-Test", "yes"}};
    const HttpHandle request = client_->Get(Url("/hello"), options);
    int calls = 0;
    std::string body;
    request->OnDone([&](const HttpRequest& r) {
        ++calls;
        body = r.Body();
    });
    EXPECT_FALSE(request->IsDone());
    Drive(*client_, request);
    // One Update more than needed, to show that a finished request is not reported again.
    client_->Update();
    EXPECT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(lastHeader_, "yes");
    // A callback set after the end runs at once.
    request->OnDone([&](const HttpRequest&) { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(client_->PendingCount(), 0u);
}

TEST_F(HttpTest, ErrorStatusIsDoneButNotSucceeded) {
    // No route has this path, so the server answers 404. An answer of any status makes the request
    // Done; Failed is for requests that ended without a usable one.
    const HttpHandle request = client_->Get(Url("/missing"));
    Drive(*client_, request);
    EXPECT_EQ(request->State(), HttpState::Done);
    EXPECT_EQ(request->StatusCode(), 404);
    EXPECT_FALSE(request->Succeeded());
    EXPECT_NE(request->Error().find("404"), std::string::npos);
}

TEST_F(HttpTest, TotalTimeoutFailsTheRequestInTime) {
    HttpOptions options;
    // The route holds its reply for up to 5 seconds, so ending in under 2 shows that the timeout
    // stopped the request and not the server.
    options.totalTimeoutSeconds = 0.2;
    const auto start = std::chrono::steady_clock::now();
    const HttpHandle request = client_->Get(Url("/slow"), options);
    Drive(*client_, request);
    EXPECT_EQ(request->State(), HttpState::Failed);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(HttpTest, BodyOverTheLimitFailsWithOrWithoutALength) {
    for (const char* path : {"/big", "/chunked"}) {
        SCOPED_TRACE(path);
        HttpOptions options;
        // The limit is inclusive: 1,000 bytes fail against 999 and pass against 1,000. The failed
        // request must also give up whatever part had arrived.
        options.maxBodyBytes = kBodyBytes - 1;
        const HttpHandle over = client_->Get(Url(path), options);
        Drive(*client_, over);
        EXPECT_EQ(over->State(), HttpState::Failed);
        EXPECT_NE(over->Error().find("over 999 bytes"), std::string::npos) << over->Error();
        EXPECT_TRUE(over->Body().empty());

        options.maxBodyBytes = kBodyBytes;
        const HttpHandle exact = client_->Get(Url(path), options);
        Drive(*client_, exact);
        EXPECT_TRUE(exact->Succeeded()) << exact->Error();
        EXPECT_EQ(exact->Body().size(), static_cast<size_t>(kBodyBytes));
    }
}

TEST_F(HttpTest, CanceledRequestNeverCallsBack) {
    const HttpHandle request = client_->Get(Url("/slow"));
    bool called = false;
    request->OnDone([&](const HttpRequest&) { called = true; });
    // One Update before the cancel lets the request get under way. Cancel sets the state at once,
    // and the next Update must leave nothing pending and call nobody.
    client_->Update();
    request->Cancel();
    EXPECT_EQ(request->State(), HttpState::Canceled);
    client_->Update();
    EXPECT_EQ(client_->PendingCount(), 0u);
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, FormFieldsKeepTheirOrderAndAreEscaped) {
    // The keys are out of alphabetical order on purpose, and one value holds the characters that
    // have a meaning in a form. A space becomes %20, a literal plus %2B, the non-ASCII bytes are
    // escaped one by one, and a field without a value keeps its equals sign.
    const HttpFields fields{{"z", "1"}, {"a", "x y&z=+%"}, {"\xc3\xbc", "\xc3\xa9"}, {"empty", ""}};
    const HttpHandle request = client_->PostForm(Url("/form"), fields);
    Drive(*client_, request);
    ASSERT_TRUE(request->Succeeded()) << request->Error();
    EXPECT_EQ(lastForm_, "z=1&a=x%20y%26z%3D%2B%25&%C3%BC=%C3%A9&empty=");
    EXPECT_EQ(request->Body(), "x y&z=+%|\xc3\xa9");
}

TEST_F(HttpTest, OnlyHttpAndHttpsAreFetched) {
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/", "", "127.0.0.1/x"}) {
        SCOPED_TRACE(url);
        const HttpHandle request = client_->Get(url);
        bool called = false;
        request->OnDone([&](const HttpRequest&) { called = true; });
        // The refusal is already known when Get returns, yet the callback waits for Update, so a
        // caller is never re-entered from its own call.
        EXPECT_EQ(request->State(), HttpState::Failed);
        EXPECT_FALSE(called); // callbacks come from Update, never from inside the call
        client_->Update();
        EXPECT_TRUE(called);
    }
    // The first address is allowed and only the redirect's target is not, so the scheme has to be
    // checked on each hop.
    const HttpHandle redirected = client_->Get(Url("/redirect"));
    Drive(*client_, redirected);
    EXPECT_EQ(redirected->State(), HttpState::Failed);
    EXPECT_TRUE(redirected->Body().empty());
}

TEST_F(HttpTest, RefusedConnectionFails) {
    const int port = ClosedPort();
    const HttpHandle request = client_->Get("http://127.0.0.1:" + std::to_string(port) + "/");
    Drive(*client_, request);
    EXPECT_EQ(request->State(), HttpState::Failed);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(HttpTest, ShutdownCancelsAndLetsTheServerStopAtOnce) {
    // This request goes through the shared Http functions and runs to its end, which leaves a
    // kept-alive connection for Shutdown to close.
    const HttpHandle done = Http::Get(Url("/hello"));
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (!done->IsDone() && std::chrono::steady_clock::now() < end) {
        Http::Update();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(done->Succeeded()) << done->Error();
    // No Update follows, so the request is still unfinished when Shutdown cancels it.
    const HttpHandle pending = Http::Get(Url("/hello"));
    Http::Shutdown();
    EXPECT_EQ(pending->State(), HttpState::Canceled);

    // With the kept-alive connection closed, the server stops without waiting it out.
    const auto start = std::chrono::steady_clock::now();
    // Stopped here so that it can be timed; the call in tear-down then returns early.
    StopServer();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}
