#pragma once
// HTTP requests over one connection pool, driven from the main thread without blocking it: Update()
// moves every transfer on as far as it can go now and calls back those that ended. Only http and
// https URLs are accepted. Http is the program's client.
//
//     HttpClient client;
//     HttpHandle r = client.PostForm(url, {{"name", "Ann"}, {"score", "12"}});
//     client.Update();   // once a frame
#include "engine/net/HttpRequest.h"

#include <memory>
#include <string>

namespace engine {

class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    // Cancels what is still under way.
    ~HttpClient();

    HttpHandle Get(std::string url, const HttpOptions& options = {});
    // Sends the fields in their order as application/x-www-form-urlencoded.
    HttpHandle PostForm(std::string url, const HttpFields& fields, const HttpOptions& options = {});
    void Update();
    size_t PendingCount() const;

private:
    struct Impl;
    HttpHandle Start(std::string url, const HttpOptions& options, const HttpFields* form);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
