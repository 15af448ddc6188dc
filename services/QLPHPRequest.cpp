/*
 * Builds one HTTP request from a base address and ordered fields, runs it in a routine and turns
 * the JSON reply into a result value. Fields are added first; PerformRequest then starts the
 * transfer and waits for it, Finish settles the error text, and ReadReply sees the body only when
 * the transfer succeeded. The handle stays in m_DownloadData afterwards, which lets DidErrorOccur
 * tell a request that never started from one that has run.
 */
#include "services/QLPHPRequest.h"

#include "core/QLDebug.h"
#include "engine/net/Http.h"
#include "engine/net/PercentEncoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>
#include <stdexcept>

namespace {

using Result = QLPHPRequest::PHPResponseType;

// In the order of the values; the server spells them so.
constexpr std::array<std::string_view, 7> kNames{"BadParse",  "dns",    "bad_input", "name_in_use",
                                                 "not_found", "failed", "success"};

// "a=1&b=2", for a GET, each name and value escaped on its own.
std::string QueryText(const engine::HttpFields& fields) {
    std::string text;
    for (const auto& [key, value] : fields) {
        text += (text.empty() ? "" : "&") + engine::PercentEncoded(key) + "=" +
                engine::PercentEncoded(value);
    }
    return text;
}

// Never empty, which DidErrorOccur relies on: it takes an empty m_Error for success.
std::string HttpFailure(const engine::HttpRequest& request) {
    if (!request.Error().empty()) {
        return request.Error();
    }
    return fmt::format("the server answered with HTTP status {}", request.StatusCode());
}

} // namespace

std::string_view ToString(QLPHPRequest::PHPResponseType value) {
    // A negative value becomes a huge index here, so the one comparison below turns away both ends
    // of the range.
    const auto index = static_cast<size_t>(value);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

bool TryParse(std::string_view name, QLPHPRequest::PHPResponseType& value) {
    const auto it = std::find(kNames.begin(), kNames.end(), name);
    if (it == kNames.end()) {
        return false;
    }
    // The position in kNames is the value: "failed" stands at index 5 and gives failed = 5.
    // Reordering either list alone would break this.
    value = static_cast<Result>(it - kNames.begin());
    return true;
}

QLPHPRequest::QLPHPRequest(std::string baseURL)
    : m_BaseURL(std::move(baseURL)) {}

QLPHPRequest::QLPHPRequest(std::string baseURL, std::string_view functionName)
    : QLPHPRequest(std::move(baseURL)) {
    AddKeyValue("_f", functionName);
}

QLPHPRequest::~QLPHPRequest() {
    if (m_DownloadData && !m_DownloadData->IsDone()) {
        m_DownloadData->Cancel();
    }
}

void QLPHPRequest::AddKeyValue(std::string_view key, std::string_view value) {
    QLDebug::LogNetworkAction(fmt::format("Adding key value to php request: {} / {}", key, value));
    const bool present = std::any_of(m_KeyValues.begin(), m_KeyValues.end(),
                                     [key](const auto& field) { return field.first == key; });
    if (present) {
        throw std::invalid_argument(
            fmt::format("QLPHPRequest: the field \"{}\" has been added already", key));
    }
    m_KeyValues.emplace_back(key, value);
}

engine::HttpHandle QLPHPRequest::Start(bool post) const {
    if (post) {
        return engine::Http::PostForm(m_BaseURL, m_KeyValues);
    }
    // The base address may carry a query of its own already.
    const char joint = m_BaseURL.find('?') == std::string::npos ? '?' : '&';
    return engine::Http::Get(m_BaseURL + joint + QueryText(m_KeyValues));
}

engine::Routine QLPHPRequest::PerformRequest(bool post) {
    if (m_Downloading) {
        co_return;
    }
    // Set before the first wait, so a second run meets the check above; Finish clears it.
    m_Downloading = true;
    m_DownloadData = Start(post);
    QLDebug::LogNetworkAction("QLPHPRequest.PerformRequest: " + Printable(m_DownloadData->Url()));
    // The condition holds its own copy of the handle and does not go through the member.
    co_await engine::WaitUntil([request = m_DownloadData] { return request->IsDone(); });
    Finish();
}

void QLPHPRequest::Finish() {
    const engine::HttpRequest& request = *m_DownloadData;
    QLDebug::LogNetworkAction("QLPHPRequest.Finished Request: " + request.Body());
    m_Downloading = false;
    // Assigned on success too, which clears the error of an earlier run. After a failure the reply
    // is not read, so ResponseType() and JSONData() keep what they held before.
    m_Error = request.Succeeded() ? std::string() : HttpFailure(request);
    if (DidErrorOccur()) {
        QLDebug::LogNetworkAction("QLPHPRequest.PerformRequest Error: " + m_Error, true);
        return;
    }
    ReadReply(request.Body(), Printable(request.Url()));
}

void QLPHPRequest::ReadReply(const std::string& reply, const std::string& address) {
    QLDebug::LogNetworkAction(
        fmt::format("QLPHPRequest.PerformRequest Response: {} [from url: {}]", reply, address));
    // Reset first, so a reused request does not show its previous result when the new reply is
    // unreadable.
    m_ResponseType = PHPResponseType::BadParse;
    try {
        m_JSONData = QLJSONNode::Parse(reply);
        const QLJSONNode result = m_JSONData["fR"]["m"];
        // {"fR":{"m":"success"}} gives success; a number or an unknown name in "m" throws and ends
        // as BadParse in the handler below.
        if (!result.IsString() || !TryParse(result.Value(), m_ResponseType)) {
            throw std::invalid_argument(fmt::format("no result name in \"fR\".\"m\": {}",
                                                    result.Exists() ? result.Dump() : "missing"));
        }
    } catch (const std::exception& e) {
        m_ResponseType = PHPResponseType::BadParse;
        engine::Log::Error("QLPHPRequest.PerformRequest: the reply from {} does not read: {}",
                           address, e.what());
    }
}

bool QLPHPRequest::DidErrorOccur() {
    if (!m_DownloadData) {
        // Asking too early leaves this text in m_Error, but Finish assigns m_Error anew, so it
        // does not outlast a completed run.
        m_Error = "Download data was null";
        return true;
    }
    return !m_Error.empty();
}

std::string QLPHPRequest::Printable(std::string_view url) {
    // Without a '?', find gives npos and substr keeps the whole address.
    return std::string(url.substr(0, url.find('?')));
}
