/*
 * Keeps one HttpClient for the whole program and forwards requests to it. The first request
 * creates it and Shutdown destroys it.
 */
#include "engine/net/Http.h"

#include "engine/net/HttpClient.h"

#include <memory>

namespace engine {

namespace {

// Returns the pointer itself so that callers can test, fill or reset it.
std::unique_ptr<HttpClient>& MainClient() {
    static std::unique_ptr<HttpClient> client;
    return client;
}

HttpClient& Client() {
    if (!MainClient()) {
        MainClient() = std::make_unique<HttpClient>();
    }
    return *MainClient();
}

} // namespace

HttpHandle Http::Get(std::string url, const HttpOptions& options) {
    return Client().Get(std::move(url), options);
}

HttpHandle Http::PostForm(std::string url, const HttpFields& fields, const HttpOptions& options) {
    return Client().PostForm(std::move(url), fields, options);
}

void Http::Update() {
    // Avoids creating a client when nothing has been requested.
    if (MainClient()) {
        MainClient()->Update();
    }
}

void Http::Shutdown() {
    MainClient().reset();
}

} // namespace engine
