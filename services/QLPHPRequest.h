#pragma once
// One request to the level server: a base address (whose query carries the access token), ordered
// form fields that start with "_f", the action's name, a routine that performs it and the parsed
// reply, whose "fR"."m" names the result. Check DidErrorOccur() first, ResponseType() second.
//
//     QLPHPRequest request(store.APIURL(), "level/delete");
//     request.AddKeyValue("n", name);
//     request.AddKeyValue("t", "1");
//     co_await request.PerformRequest(true);   // in a routine; the request must outlive it
//     if (!request.DidErrorOccur() && request.ResponseType() == PHPResponseType::success) { ... }
#include "engine/net/HttpRequest.h"
#include "engine/scene/Routine.h"
#include "services/QLJSONNode.h"

#include <cstdint>
#include <string>
#include <string_view>

class QLPHPRequest {
public:
    enum class PHPResponseType : int32_t {
        BadParse = 0,
        dns = 1,
        bad_input = 2,
        name_in_use = 3,
        not_found = 4,
        failed = 5,
        success = 6,
    };

    explicit QLPHPRequest(std::string baseURL);
    // "_f" = functionName is the first field.
    QLPHPRequest(std::string baseURL, std::string_view functionName);
    QLPHPRequest(const QLPHPRequest&) = delete;
    QLPHPRequest& operator=(const QLPHPRequest&) = delete;
    // A transfer still under way is cancelled.
    ~QLPHPRequest();

    // Throws std::invalid_argument, leaving the fields as they were, for a name already added.
    void AddKeyValue(std::string_view key, std::string_view value);
    // A form POST, or a GET with the fields in the query; a second run while one is under way
    // does nothing.
    engine::Routine PerformRequest(bool post);

    // True when there was no transfer yet (with the error "Download data was null"), or when the
    // last one failed or was answered with an HTTP error.
    bool DidErrorOccur();
    const std::string& Error() const { return m_Error; }
    const QLJSONNode& JSONData() const { return m_JSONData; }
    // BadParse until a reply has been read.
    PHPResponseType ResponseType() const { return m_ResponseType; }
    const engine::HttpHandle& DownloadData() const { return m_DownloadData; }
    bool IsDownloading() const { return m_Downloading; }
    const engine::HttpFields& KeyValues() const { return m_KeyValues; }

    // An address as logs show it: without its query, which carries the token.
    static std::string Printable(std::string_view url);

private:
    engine::HttpHandle Start(bool post) const;
    void Finish();
    void ReadReply(const std::string& reply, const std::string& address);

    std::string m_BaseURL;
    engine::HttpFields m_KeyValues;
    engine::HttpHandle m_DownloadData;
    bool m_Downloading = false;
    std::string m_Error;
    QLJSONNode m_JSONData;
    PHPResponseType m_ResponseType = PHPResponseType::BadParse;
};

std::string_view ToString(QLPHPRequest::PHPResponseType value);
// Letter case counts: "Success" is no result.
bool TryParse(std::string_view name, QLPHPRequest::PHPResponseType& value);
