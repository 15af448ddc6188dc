/*
 * Builds and sends a web request from an ordered list of fields. AddKeyValue collects them,
 * QueryText joins them, and Address puts that text or, for a POST, its MD5 digest after the base
 * address. PerformRequest is a routine that sends the request, waits for it and leaves the outcome
 * in m_Error for DidErrorOccur. Add the fields before starting it, since the address is made when
 * it sends.
 */
#include "services/legacy/QLSharedScripts/QLPHPRequest.h"

#include "core/QLUtility.h"
#include "core/legacy/QLSharedScripts/QLDebug.h"
#include "core/legacy/QLSharedScripts/Utility.h"
#include "engine/net/Http.h"
#include "services/QLPHPRequest.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>

namespace QLSharedScripts {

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

std::string QLPHPRequest::QueryText() const {
    std::string text;
    for (const auto& [key, value] : m_KeyValues) {
        // Even an empty name and value add "=", so text is empty only before the first field.
        text += fmt::format("{}{}={}", text.empty() ? "" : "&", Utility::EscapeDataString(key),
                            Utility::EscapeDataString(value));
    }
    return text;
}

std::string QLPHPRequest::Address(bool post) const {
    const std::string query = QueryText();
    // The base address may carry a query of its own already.
    const char joint = m_BaseURL.find('?') == std::string::npos ? '?' : '&';
    return m_BaseURL + joint + (post ? QLUtility::Md5Sum(query) : query);
}

engine::Routine QLPHPRequest::PerformRequest(bool post) {
    // A call made while a request is running ends at once and sends nothing.
    if (m_Downloading) {
        co_return;
    }
    m_Downloading = true;
    QLDebug::LogNetworkAction("STRING DATA " + QueryText());
    m_DownloadData = post ? engine::Http::PostForm(Address(post), m_KeyValues)
                          : engine::Http::Get(Address(post));
    co_await engine::WaitUntil([request = m_DownloadData] { return request->IsDone(); });
    m_Downloading = false;
    const engine::HttpRequest& request = *m_DownloadData;
    // Empty on success, the transport's own words if it has any, otherwise the status, as with a
    // 404 reply.
    m_Error = request.Succeeded() ? std::string()
              : request.Error().empty()
                  ? fmt::format("the server answered with HTTP status {}", request.StatusCode())
                  : request.Error();
    if (!m_Error.empty()) {
        QLDebug::LogNetworkAction(::QLPHPRequest::Printable(request.Url()) + ": " + m_Error, true);
    }
}

bool QLPHPRequest::DidErrorOccur() {
    // Asking before a request was started counts as an error. While one is running m_Error still
    // holds the earlier result, so wait for IsDownloading to turn false.
    if (!m_DownloadData) {
        m_Error = "Download data was null";
        return true;
    }
    return !m_Error.empty();
}

} // namespace QLSharedScripts
