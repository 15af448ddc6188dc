#pragma once
// The older level-server request of the shared scripts: ordered form fields starting with "_f", a
// routine that sends them and the transport's error; it reads nothing from the reply. A POST names
// its fields' MD5 digest in the query and carries the fields in the body.
#include "engine/net/HttpRequest.h"
#include "engine/scene/Routine.h"

#include <string>
#include <string_view>

namespace QLSharedScripts {

class QLPHPRequest {
public:
    explicit QLPHPRequest(std::string baseURL);
    QLPHPRequest(std::string baseURL, std::string_view functionName);
    QLPHPRequest(const QLPHPRequest&) = delete;
    QLPHPRequest& operator=(const QLPHPRequest&) = delete;
    ~QLPHPRequest();

    // Throws std::invalid_argument for a name already added.
    void AddKeyValue(std::string_view key, std::string_view value);
    engine::Routine PerformRequest(bool post);
    // "a=1&b=2" of the fields, each name and value escaped so that none can add a field.
    std::string QueryText() const;
    // The address the request goes to.
    std::string Address(bool post) const;

    bool DidErrorOccur();
    const std::string& Error() const { return m_Error; }
    const engine::HttpHandle& DownloadData() const { return m_DownloadData; }
    bool IsDownloading() const { return m_Downloading; }

private:
    std::string m_BaseURL;
    engine::HttpFields m_KeyValues;
    engine::HttpHandle m_DownloadData;
    bool m_Downloading = false;
    std::string m_Error;
};

} // namespace QLSharedScripts
