#pragma once
// A house-advert feed server on loopback for the tests: the feed at the Android path and
// pictures under /img/, each reply set by the test, every request counted.
#include <atomic>
#include <httplib.h>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace house_test {

// An RGBA picture of w x h as PNG bytes.
std::string Png(int w, int h);

class FeedServer {
public:
    static constexpr const char* kFeedPath = "/a/ad/79.json/true/true";

    FeedServer();
    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;
    ~FeedServer();

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Image(const std::string& name) const { return Address() + "/img/" + name; }
    // The feed's reply, status 200.
    void SetFeed(std::string body);
    // A picture's reply, and its status.
    void SetImage(const std::string& name, std::string body, int status = 200);
    int Requests(const std::string& path) const;

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::string feed_;
    std::map<std::string, std::pair<std::string, int>> images_;
    std::map<std::string, int> requests_;
};

} // namespace house_test
