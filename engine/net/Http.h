#pragma once
// The program's HTTP client, driven by the frame loop.
//
//     HttpHandle r = Http::PostForm(url, {{"name", "Ann"}, {"score", "12"}});
//     Http::Update();   // once a frame, from the frame loop
//     Http::Shutdown(); // first at exit: an open connection holds up a server's shutdown
#include "engine/net/HttpRequest.h"

#include <string>

namespace engine {

class Http {
public:
    static HttpHandle Get(std::string url, const HttpOptions& options = {});
    static HttpHandle PostForm(std::string url, const HttpFields& fields,
                               const HttpOptions& options = {});
    static void Update();
    // Cancels everything and closes the connections; a later request opens a new client.
    static void Shutdown();
};

} // namespace engine
