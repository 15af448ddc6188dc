/*
 * Runs HTTP requests side by side on one curl multi handle, without a thread of its own. Start
 * pairs a shared HttpRequest, which the caller keeps, with a Transfer that owns the curl
 * resources. Nothing moves until Update, which drops canceled transfers, lets curl work, and has
 * Complete store results. Finished requests wait in ended until Update notifies them, so callbacks
 * run on the thread that calls Update.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <curl/curl.h>
#include <fmt/format.h>
#include <mutex>

namespace engine {

namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr double kMillisecondsPerSecond = 1000.0;

// Curl holds raw pointers to this object, its error buffer and its form, so it must not move while
// its handle lives. That is why it is not copyable and sits behind a unique_ptr.
struct Transfer {
    HttpHandle request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string form;
    std::string body;
    size_t maxBody = 0;
    bool overLimit = false;
    char error[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The handle goes first because it still refers to the header list.
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

// Counts the bytes as delivered, after any decompression. With a limit of 100 and 90 stored, a
// chunk of 10 fits and one of 20 stops the transfer.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBody) {
        transfer.overLimit = true;
        return 0; // fails the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

bool IsWebUrl(std::string_view url) {
    std::string head(url.substr(0, std::min<size_t>(url.size(), 8)));
    std::transform(head.begin(), head.end(), head.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.starts_with("http://") || head.starts_with("https://");
}

// Negative times become 0, and fractions of a millisecond are cut off: 1.5 gives 1500. Curl reads
// 0 as no limit for the total time and as its default for connecting.
long Milliseconds(double seconds) {
    return static_cast<long>(std::max(0.0, seconds) * kMillisecondsPerSecond);
}

// Escapes both sides, so that "&" or "=" in a value cannot split a field: name "Ann Lee" and score
// "12" give name=Ann%20Lee&score=12. A failed escape is written as empty text.
std::string EncodeForm(CURL* easy, const HttpFields& fields) {
    std::string form;
    for (const auto& [name, value] : fields) {
        char* n = curl_easy_escape(easy, name.data(), static_cast<int>(name.size()));
        char* v = curl_easy_escape(easy, value.data(), static_cast<int>(value.size()));
        form += fmt::format("{}{}={}", form.empty() ? "" : "&", n ? n : "", v ? v : "");
        curl_free(n);
        curl_free(v);
    }
    return form;
}

// Curl copies the URL and protocol strings, but keeps only pointers to t, the error buffer and the
// header list.
void Configure(Transfer& t, const HttpOptions& options) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request->Url().c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects need their own limit, or a server could send the client on to another scheme.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps curl from using signals for timeouts, which is unsuitable in a threaded program.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeoutSeconds));
    // Rejects a body whose announced size is too large; OnBody covers those with no announced
    // size.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    for (const auto& [name, value] : options.headers) {
        // The list copies the text, so a temporary string will do.
        t.headers = curl_slist_append(t.headers, fmt::format("{}: {}", name, value).c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

std::string Describe(const Transfer& t, CURLcode code) {
    // Checked first because stopping in OnBody reaches here as a plain write error.
    if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        return fmt::format("the body is over {} bytes", t.maxBody);
    }
    if (code == CURLE_OPERATION_TIMEDOUT) {
        return fmt::format("timed out ({})", t.error);
    }
    return t.error[0] ? fmt::format("{} ({})", curl_easy_strerror(code), t.error)
                      : std::string(curl_easy_strerror(code));
}

// Global setup must happen once per process; call_once makes clients built at the same time wait
// for it.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;
    std::vector<HttpHandle> ended; // waiting for their callback

    void Remove(Transfer& t) { curl_multi_remove_handle(multi, t.easy); }
    void DropCanceled();
    void Complete(CURL* easy, CURLcode code);
};

void HttpClient::Impl::DropCanceled() {
    std::erase_if(transfers, [this](const std::unique_ptr<Transfer>& t) {
        const bool canceled = t->request->State() == HttpState::Canceled;
        if (canceled) {
            // Must leave the multi handle before erasing destroys the Transfer and its easy
            // handle.
            Remove(*t);
        }
        return canceled;
    });
}

void HttpClient::Impl::Complete(CURL* easy, CURLcode code) {
    const auto it = std::find_if(transfers.begin(), transfers.end(),
                                 [easy](const auto& t) { return t->easy == easy; });
    if (it == transfers.end()) {
        return;
    }
    Transfer& t = **it;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // An HTTP error such as 404 still ends as Done, since curl succeeded; callers must look at the
    // status. It is 0 if no response arrived.
    if (code == CURLE_OK) {
        t.request->Finish(HttpState::Done, static_cast<int>(status), std::move(t.body), {});
    } else {
        t.request->Finish(HttpState::Failed, static_cast<int>(status), {}, Describe(t, code));
    }
    // Takes its own share of the request before the erase below destroys t.
    ended.push_back(t.request);
    Remove(t);
    transfers.erase(it);
}

HttpClient::HttpClient()
    : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Curl wants this order: detach each easy handle, clean it up, then clean up the multi handle.
    for (const auto& t : impl_->transfers) {
        t->request->Cancel();
        impl_->Remove(*t);
    }
    impl_->transfers.clear();
    curl_multi_cleanup(impl_->multi);
}

HttpHandle HttpClient::Get(std::string url, const HttpOptions& options) {
    return Start(std::move(url), options, nullptr);
}

HttpHandle HttpClient::PostForm(std::string url, const HttpFields& fields,
                                const HttpOptions& options) {
    return Start(std::move(url), options, &fields);
}

HttpHandle HttpClient::Start(std::string url, const HttpOptions& options, const HttpFields* form) {
    auto request = std::make_shared<HttpRequest>(std::move(url));
    if (!IsWebUrl(request->Url())) {
        request->Finish(HttpState::Failed, 0, {}, "only http and https URLs are allowed");
        // A refused URL takes the same path as a finished one: its callback comes from the next
        // Update, after the caller has received the handle.
        impl_->ended.push_back(request);
        return request;
    }
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->maxBody = options.maxBodyBytes;
    t->easy = curl_easy_init();
    Configure(*t, options);
    if (form) {
        t->form = EncodeForm(t->easy, *form);
        // Curl does not copy this text, so it lives in the Transfer. Setting it also turns the
        // request into a POST.
        curl_easy_setopt(t->easy, CURLOPT_POSTFIELDS, t->form.c_str());
        curl_easy_setopt(t->easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(t->form.size()));
    }
    curl_multi_add_handle(impl_->multi, t->easy);
    impl_->transfers.push_back(std::move(t));
    return request;
}

void HttpClient::Update() {
    // Comes first so that a request canceled since the last call is not completed below.
    impl_->DropCanceled();
    int running = 0;
    // Does what it can without waiting, then returns.
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            // Both values are read before Complete removes the handle, which invalidates the
            // message.
            impl_->Complete(message->easy_handle, message->data.result);
        }
    }
    // Callbacks may start requests of their own, so they run after the bookkeeping.
    const std::vector<HttpHandle> ended = std::move(impl_->ended);
    impl_->ended.clear();
    for (const HttpHandle& request : ended) {
        request->Notify();
    }
}

// Leaves out requests that await only their callback; canceled ones count until the next Update.
size_t HttpClient::PendingCount() const {
    return impl_->transfers.size();
}

} // namespace engine
