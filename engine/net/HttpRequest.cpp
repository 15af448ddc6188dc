/*
 * Settles a request's state and runs a given callback at most once, whether it was set before the
 * request ended or after.
 */
#include "engine/net/HttpRequest.h"

#include <fmt/format.h>

namespace engine {

void HttpRequest::OnDone(Callback callback) {
    callback_ = std::move(callback);
    if (notified_) {
        notified_ = false;
        Notify();
    }
}

void HttpRequest::Notify() {
    if (notified_) {
        return;
    }
    notified_ = true;
    if (callback_ && state_ != HttpState::Canceled) {
        // Moved out before the call, so a callback that sets a new one through OnDone() or cancels
        // does not destroy the function still running.
        const Callback callback = std::move(callback_);
        callback_ = nullptr;
        callback(*this);
    }
}

void HttpRequest::Cancel() {
    if (state_ == HttpState::Pending) {
        state_ = HttpState::Canceled;
        error_ = "canceled";
    }
    callback_ = nullptr;
}

void HttpRequest::Finish(HttpState state, int status, std::string body, std::string error) {
    state_ = state;
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
    if (state == HttpState::Done && status / 100 != 2) {
        error_ = fmt::format("HTTP status {}", status);
    }
}

} // namespace engine
