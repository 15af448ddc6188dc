#pragma once
// The track editor's client of the level server, which keeps every tile and segment record's text
// under its name. Four actions, each one form POST: add (or replace) a record, download them all,
// rename and delete; results come as events. The server's address and access token are set once
// (DesktopLevelServer::Connect does it from the settings).
//
// Uploads the server has not confirmed are kept: a failed one raises OnUploadFailed (its record is
// dirty again) and is sent again before the next download, and a download waits for the uploads on
// their way and hands over the kept text of every record the server has not confirmed, so an edit
// that has not reached the server is never replaced by the server's older copy.
//
//     TWDataStore& store = TWDataStore::Instance();
//     store.OnTileLoad.Subscribe([&](const std::string& name, const std::string& text) { ... });
//     store.Load();                           // OnTileLoad per tile, then OnSegmentLoad per
//     segment store.Add(tile.Name, tile.ConstructJSONString(), true);
#include "editor/TWEvent.h"
#include "engine/scene/Routine.h"
#include "services/QLJSONNode.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

class QLPHPRequest;

class TWDataStore {
public:
    class AsyncRunner;

    static constexpr bool UsingPOST = true;

    // The single store, made on first use and kept for the launch.
    static TWDataStore& Instance();
    // True from the start of a download until its records have been handed over.
    static bool IsDownloadingNewData() { return isDownloadingNewData_; }
    // Requests sent and not yet answered.
    static int32_t RequestsInProgress() { return requestsInProgress_; }

    // Every request goes to address + "/qzp/api" with the token as the "token" query value.
    void SetServer(std::string_view address, std::string_view token);
    bool HasServer() const { return !m_APIURL.empty(); }
    // Holds the token: never log it.
    const std::string& APIURL() const { return m_APIURL; }

    // isTile: "t" = "1", else a segment, "0".
    void Add(const std::string& name, const std::string& data, bool isTile);
    // Does nothing while a download runs.
    void Load();
    void Rename(const std::string& src, const std::string& dest, bool isTile);
    void Delete(const std::string& name, bool isTile);

    // Records whose last text the server has not confirmed: on their way, or failed and kept.
    size_t UnconfirmedUploads() const { return m_Uploads.size(); }
    // Uploads, renames and deletes on their way.
    int32_t WritesInFlight() const { return m_WritesInFlight; }

    // Drops every subscriber of every event, as a test run starts.
    void ClearEvents();

    TWEvent<const std::string&, const std::string&> OnTileLoad;            // name, record text
    TWEvent<const std::string&, const std::string&> OnSegmentLoad;         // name, record text
    TWEvent<const std::string&, bool> OnDeleteResponse;                    // name, isTile
    TWEvent<const std::string&, const std::string&, bool> OnRenameSuccess; // src, dest, isTile
    // The server has not taken this record's upload: the record must count as dirty again.
    TWEvent<const std::string&, bool> OnUploadFailed;
    // The end of every download, with whether it succeeded.
    TWEvent<bool> OnDownloadEnded;

private:
    using Key = std::pair<bool, std::string>; // isTile, name
    struct Upload {
        std::string text;
        bool inFlight = false;
        bool failed = false;
    };

    TWDataStore() = default;

    engine::Routine _Async_Add(Key key);
    engine::Routine _Async_Load();
    engine::Routine _Async_Rename(std::string src, std::string dest, bool isTile);
    engine::Routine _Async_Delete(std::string name, bool isTile);

    void StartUpload(const Key& key);
    bool FinishUpload(const Key& key, const std::string& sent, QLPHPRequest& request);
    void RetryFailedUploads();
    bool IsUploading(const Key& key) const;
    void HandOver(const QLJSONNode& result);
    void HandOverKind(const QLJSONNode& records, bool isTile);
    void Deliver(bool isTile, const std::string& name, const std::string& text);
    void MoveUpload(const Key& from, const Key& to);

    static inline bool isDownloadingNewData_ = false;
    static inline int32_t requestsInProgress_ = 0;

    std::string m_APIURL;
    std::map<Key, Upload> m_Uploads;
    int32_t m_WritesInFlight = 0;
};
