/*
 * Answers HTTP requests from a background thread with whatever feed and pictures the test has set.
 * The handlers run on the server's threads while the test calls the setters and Requests from its
 * own, so mutex_ guards the feed, the pictures and the counts. Routes are registered before the
 * thread starts.
 */
#include "tests/house-adverts/FeedServer.h"

#include <stb/stb_image_write.h>
#include <vector>

namespace house_test {

// Every channel of every pixel is 200; the encoder hands its output to the callback, which appends
// it to the string.
std::string Png(int w, int h) {
    std::vector<unsigned char> pixels(static_cast<size_t>(w * h * 4), 200);
    std::string out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<size_t>(size));
        },
        &out, w, h, 4, pixels.data(), w * 4);
    return out;
}

FeedServer::FeedServer() {
    server_.set_tcp_nodelay(true);
    server_.Get(kFeedPath, [this](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(mutex_);
        ++requests_[request.path];
        response.set_content(feed_, "text/xml");
    });
    server_.Get(R"(/img/(.+))",
                [this](const httplib::Request& request, httplib::Response& response) {
                    std::lock_guard lock(mutex_);
                    // Counting comes before the lookup, so requests answered with 404 or a set
                    // error status count too.
                    ++requests_[request.path];
                    const auto found = images_.find(request.matches[1]);
                    if (found == images_.end()) {
                        response.status = 404;
                        return;
                    }
                    response.status = found->second.second;
                    response.set_content(found->second.first, "image/png");
                });
    // The system picks a free port, known before the thread starts, so Address is valid once the
    // constructor returns.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) {
        std::this_thread::yield();
    }
}

FeedServer::~FeedServer() {
    // Stopping makes the listening call return; without it the join would wait forever.
    server_.stop();
    thread_.join();
}

void FeedServer::SetFeed(std::string body) {
    std::lock_guard lock(mutex_);
    feed_ = std::move(body);
}

void FeedServer::SetImage(const std::string& name, std::string body, int status) {
    std::lock_guard lock(mutex_);
    images_[name] = {std::move(body), status};
}

int FeedServer::Requests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    const auto found = requests_.find(path);
    return found == requests_.end() ? 0 : found->second;
}

} // namespace house_test
