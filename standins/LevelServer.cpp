/*
 * Serves the level store over HTTP from a thread of its own. Start prepares the folder, lock,
 * token and store, then binds the port and starts the listening thread. Each POST has its body
 * fields merged with its query, has its token checked, and is then run against the store under one
 * mutex. The store's outcome becomes the reply's text. Stop ends the listening, while the folder
 * lock is held until the object is destroyed.
 */
#include "standins/LevelServer.h"

#include "engine/scene/Log.h"
#include "engine/storage/FolderLock.h"
#include "services/QLLevelServerData.h"
#include "standins/LevelServerStore.h"
#include "standins/LevelServerToken.h"

#include <atomic>
#include <chrono>
#include <httplib.h>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using Json = nlohmann::ordered_json;
using Kind = LevelServerStore::Kind;
using Outcome = LevelServerStore::Outcome;

constexpr int kForbidden = 403;
constexpr time_t kTimeoutSeconds = 10;
constexpr time_t kKeepAliveSeconds = 2;

// Reply("success") gives {"fR":{"m":"success"}}.
std::string Reply(std::string_view result) {
    return Json{{"fR", {{"m", result}}}}.dump();
}

// "1" is a tile and "0" a segment. Anything else, a missing "t" included, returns false, and kind
// is then not to be used.
bool ReadKind(const httplib::Request& request, Kind& kind) {
    const std::string t = request.get_param_value("t");
    kind = t == "1" ? Kind::Tile : Kind::Segment;
    return t == "1" || t == "0";
}

Json RecordObject(const LevelServerStore::Records& records) {
    Json object = Json::object();
    for (const auto& [name, text] : records) {
        object[name] = text;
    }
    return object;
}

} // namespace

// Everything the handlers share with the listening thread. The members go in reverse order, so the
// store is destroyed before the folder lock is released.
struct LevelServer::Impl {
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> ended{false};
    // The library runs handlers on several threads, and the store has no lock of its own.
    std::mutex mutex;
    std::unique_ptr<engine::FolderLock> lock;
    std::unique_ptr<LevelServerStore> store;
    std::filesystem::path tokenFile;
    std::string token;
    int port = 0;

    void Handle(const httplib::Request& request, httplib::Response& response);
    std::string Act(const std::string& action, const httplib::Request& request);
    bool Open(const Options& options, std::string& error);
    bool Listen(int wanted, std::string& error);
};

void LevelServer::Impl::Handle(const httplib::Request& request, httplib::Response& response) {
    // Checked before the mutex is taken, so a refused request neither reaches the store nor waits
    // for it.
    if (!LevelServerToken::Matches(request.get_param_value("token"), token)) {
        engine::Log::Warning("LevelServer: a request without the access token was refused");
        response.status = kForbidden;
        response.set_content(Reply("failed"), "application/json");
        return;
    }
    const std::string action = request.get_param_value("_f");
    std::lock_guard guard(mutex);
    response.set_content(Act(action, request), "application/json");
}

std::string LevelServer::Impl::Act(const std::string& action, const httplib::Request& request) {
    // Needs no "t", since it returns both lists, so it is handled before the kind is read.
    if (action == "level/loadAll") {
        const Json reply = {{"fR",
                             {{"m", "success"},
                              {"t", RecordObject(store->All(Kind::Tile))},
                              {"s", RecordObject(store->All(Kind::Segment))}}}};
        // The replace handler puts a replacement character where the text is not valid UTF-8; the
        // default one would throw and lose the whole reply.
        return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    Kind kind = Kind::Segment;
    // Also the answer for an unknown action with a valid kind, as no branch below then sets it.
    Outcome outcome = Outcome::BadInput;
    if (!ReadKind(request, kind)) {
        outcome = Outcome::BadInput;
    } else if (action == "level/add") {
        outcome = store->Add(kind, request.get_param_value("n"), request.get_param_value("d"));
    } else if (action == "level/rename") {
        // "o" is the present name and "n" the new one.
        outcome = store->Rename(kind, request.get_param_value("o"), request.get_param_value("n"));
    } else if (action == "level/delete") {
        outcome = store->Delete(kind, request.get_param_value("n"));
    }
    if (outcome != Outcome::Success) {
        // The action is echoed only when it is one of ours: it is outside input.
        const bool known =
            action == "level/add" || action == "level/rename" || action == "level/delete";
        engine::Log::Warning("LevelServer: {} was answered {}",
                             known ? action : "an unknown action",
                             LevelServerStore::ToString(outcome));
    }
    // The HTTP status is left alone, so a client learns of a refused change from "m" only.
    return Reply(LevelServerStore::ToString(outcome));
}

bool LevelServer::Impl::Open(const Options& options, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(options.folder, code);
    // Only its user may look inside: the folder holds the token.
    std::filesystem::permissions(options.folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, code);
    // Taken before the token and the records are read or made, so two servers cannot both fill a
    // new folder.
    lock = engine::FolderLock::Acquire(options.folder, error);
    if (!lock) {
        return false;
    }
    tokenFile = options.tokenFile.empty() ? options.folder / kTokenFileName : options.tokenFile;
    std::optional<std::string> read = LevelServerToken::LoadOrCreate(tokenFile, error);
    if (!read) {
        return false;
    }
    token = std::move(*read);
    store = LevelServerStore::Open(options.folder, options.seedTiles, options.seedSegments, error);
    return store != nullptr;
}

// Binds on the caller's thread, so that a busy port comes back as an error and port is set before
// Start returns. Only the accept loop runs on the new thread.
bool LevelServer::Impl::Listen(int wanted, std::string& error) {
    server.set_tcp_nodelay(true);
    server.set_payload_max_length(kMaxRequestBytes);
    server.set_read_timeout(kTimeoutSeconds);
    server.set_write_timeout(kTimeoutSeconds);
    server.set_keep_alive_timeout(kKeepAliveSeconds);
    // The form is read here: the library's own reading refuses form bodies over 8 KiB, which
    // a tile with many obstacles exceeds.
    server.Post(QLLevelServerData::kApiPath,
                [this](const httplib::Request& request, httplib::Response& response,
                       const httplib::ContentReader& reader) {
                    std::string body;
                    reader([&body](const char* data, size_t length) {
                        body.append(data, length);
                        return body.size() <= kMaxRequestBytes;
                    });
                    // The request is const, so a copy takes the body's fields next to the query's.
                    // Handle can then read the token, the action and the fields all through
                    // get_param_value.
                    httplib::Request form = request;
                    httplib::detail::parse_query_text(body, form.params);
                    Handle(form, response);
                });
    // Both ways of binding end in one number: a fixed port gives itself when bound and -1 when
    // taken, and 0 gives the port the system chose.
    port = wanted == 0 ? server.bind_to_any_port(kHost)
                       : (server.bind_to_port(kHost, wanted) ? wanted : -1);
    if (port <= 0) {
        error = fmt::format("cannot listen on {}:{}", kHost, wanted);
        return false;
    }
    thread = std::thread([this] {
        server.listen_after_bind();
        // Ends the wait below when listening returns at once; otherwise that loop would spin for
        // ever.
        ended = true;
    });
    // A stop before the server runs would be lost.
    while (!server.is_running() && !ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::unique_ptr<LevelServer> LevelServer::Start(const Options& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    // Listen fails only before its thread starts, so dropping the Impl here needs no join and
    // releases the folder lock.
    if (!impl->Open(options, error) || !impl->Listen(options.port, error)) {
        return nullptr;
    }
    return std::unique_ptr<LevelServer>(new LevelServer(std::move(impl)));
}

LevelServer::LevelServer(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)) {}

LevelServer::~LevelServer() {
    Stop();
}

void LevelServer::Stop() {
    // After the join the thread is no longer joinable, so the destructor's call following an
    // explicit Stop does nothing.
    if (impl_->thread.joinable()) {
        impl_->server.stop();
        impl_->thread.join();
    }
}

int LevelServer::Port() const {
    // The bound port, also when the options asked for 0.
    return impl_->port;
}

std::string LevelServer::Address() const {
    return fmt::format("http://{}:{}", kHost, impl_->port);
}

const std::string& LevelServer::Token() const {
    return impl_->token;
}

const std::filesystem::path& LevelServer::TokenFile() const {
    return impl_->tokenFile;
}
