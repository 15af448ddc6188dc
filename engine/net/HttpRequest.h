#pragma once
// One HTTP request, as a handle that the main thread polls or that calls back from Http::Update.
// A response of any status is Done; only a 2xx one has Succeeded.
//
//     HttpHandle request = Http::Get("http://localhost:8080/levels.json");
//     request->OnDone([](const HttpRequest& r) { if (r.Succeeded()) Use(r.Body()); });
//     request->Cancel();   // no callback after this
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    static constexpr size_t kDefaultMaxBodyBytes = 16u << 20;

    double connectTimeoutSeconds = 10;
    double totalTimeoutSeconds = 30;
    // A longer body fails the request.
    size_t maxBodyBytes = kDefaultMaxBodyBytes;
    HttpFields headers;
};

enum class HttpState { Pending, Done, Failed, Canceled };

class HttpRequest {
public:
    using Callback = std::function<void(const HttpRequest&)>;

    HttpState State() const { return state_; }
    bool IsDone() const { return state_ != HttpState::Pending; }
    bool Succeeded() const { return state_ == HttpState::Done && status_ / 100 == 2; }
    // The response's status; 0 when none came.
    int StatusCode() const { return status_; }
    const std::string& Body() const { return body_; }
    // Why it did not succeed; empty when it did.
    const std::string& Error() const { return error_; }
    const std::string& Url() const { return url_; }

    // Called once, on the main thread, when the request ends other than by Cancel(); at once
    // when it has ended already.
    void OnDone(Callback callback);
    void Cancel();

    explicit HttpRequest(std::string url)
        : url_(std::move(url)) {}

private:
    friend class HttpClient;
    void Finish(HttpState state, int status, std::string body, std::string error);
    void Notify();

    std::string url_;
    HttpState state_ = HttpState::Pending;
    int status_ = 0;
    std::string body_;
    std::string error_;
    Callback callback_;
    bool notified_ = false;
};

using HttpHandle = std::shared_ptr<HttpRequest>;

} // namespace engine
