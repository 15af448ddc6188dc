/*
 * Sends level records to the server and brings them back, with each request running as a routine
 * on the AsyncRunner. m_Uploads holds the latest text of each record until the server confirms it;
 * Add writes to it, _Async_Add empties it, and a download prefers its texts to the server's.
 * Renames and deletes first wait for the record's own upload, and a download waits until
 * m_WritesInFlight is 0. Results leave through the events, raised after the store's own state has
 * been brought up to date.
 */
#include "editor/TWDataStore.h"

#include "core/QLDebug.h"
#include "editor/TWDataStoreAsyncRunner.h"
#include "engine/net/PercentEncoding.h"
#include "engine/scene/Log.h"
#include "services/QLLevelServerData.h"
#include "services/QLPHPRequest.h"

#include <fmt/format.h>
#include <set>

namespace {

using Result = QLPHPRequest::PHPResponseType;

// Counts itself in for as long as it lives, so that a routine stopped midway still counts out.
class Counted {
public:
    explicit Counted(int32_t& count)
        : count_(count) {
        ++count_;
    }
    // A copy would count out twice after counting in once.
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { --count_; }

private:
    // Has to outlive the object, even when a routine is dropped midway. Both counters used here
    // do: one is static, the other sits in the store, which is never destroyed.
    int32_t& count_;
};

// Sets a flag for as long as it lives.
class Raised {
public:
    explicit Raised(bool& flag)
        : flag_(flag) {
        flag_ = true;
    }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;
    ~Raised() { flag_ = false; }

private:
    bool& flag_;
};

const char* Kind(bool isTile) {
    return isTile ? "tile" : "segment";
}

const char* KindField(bool isTile) {
    return isTile ? "1" : "0";
}

// Both tests are needed: a request can end without an error and still carry an answer other than
// success. Failure words the two cases in the same order.
bool Succeeded(QLPHPRequest& request) {
    return !request.DidErrorOccur() && request.ResponseType() == Result::success;
}

std::string Failure(QLPHPRequest& request) {
    if (request.DidErrorOccur()) {
        return request.Error();
    }
    return fmt::format("the server answered {}", ToString(request.ResponseType()));
}

} // namespace

TWDataStore& TWDataStore::Instance() {
    // Never destroyed: the editor's windows, which outlast every function's static at exit,
    // leave its events then.
    static TWDataStore* const store = new TWDataStore;
    return *store;
}

// Trailing slashes go first, since the API path brings its own: "host//" and "host" give the same
// URL. The token is percent-encoded so that a character such as & or # in it can't end the query
// value early.
void TWDataStore::SetServer(std::string_view address, std::string_view token) {
    while (address.ends_with('/')) {
        address.remove_suffix(1);
    }
    m_APIURL = fmt::format("{}{}?token={}", address, QLLevelServerData::kApiPath,
                           engine::PercentEncoded(token));
}

// Only the subscribers go. Kept texts stay in m_Uploads and running routines carry on, raising
// their events for whoever has subscribed by then.
void TWDataStore::ClearEvents() {
    OnTileLoad.Clear();
    OnSegmentLoad.Clear();
    OnDeleteResponse.Clear();
    OnRenameSuccess.Clear();
    OnUploadFailed.Clear();
    OnDownloadEnded.Clear();
}

// Keeps one entry per record, so a newer text replaces one that was not yet confirmed. If the
// record is already on its way, no second routine starts: the running one finds the changed text
// in FinishUpload and sends it next.
void TWDataStore::Add(const std::string& name, const std::string& data, bool isTile) {
    engine::Log::Info("ADDIDAS {} {} {}", name, data, isTile ? "True" : "False");
    const Key key{isTile, name};
    Upload& upload = m_Uploads[key];
    upload.text = data;
    upload.failed = false;
    if (!upload.inFlight) {
        StartUpload(key);
    }
}

void TWDataStore::StartUpload(const Key& key) {
    // Set before the routine starts, so that an Add for the same record from here on only replaces
    // the text.
    m_Uploads[key].inFlight = true;
    AsyncRunner::GetRunner().StartRoutine(_Async_Add(key));
}

bool TWDataStore::IsUploading(const Key& key) const {
    const auto it = m_Uploads.find(key);
    return it != m_Uploads.end() && it->second.inFlight;
}

// One record's text until the server has confirmed the latest one: an upload of a record never
// overtakes an older one of the same record on the way.
engine::Routine TWDataStore::_Async_Add(Key key) {
    const Counted writing(m_WritesInFlight);
    engine::Log::Info("ADD TIME");
    for (bool again = true; again;) {
        const auto it = m_Uploads.find(key);
        if (it == m_Uploads.end()) {
            co_return;
        }
        // A copy, because Add may replace the entry's text during the request. FinishUpload
        // compares this copy with the entry to see whether the server got the latest.
        const std::string text = it->second.text;
        QLPHPRequest request(m_APIURL, "level/add");
        request.AddKeyValue("n", key.second);
        request.AddKeyValue("d", text);
        request.AddKeyValue("t", KindField(key.first));
        {
            // The inner scope ends the count as soon as the answer is in, before FinishUpload
            // raises events.
            const Counted asking(requestsInProgress_);
            co_await request.PerformRequest(UsingPOST);
        }
        again = FinishUpload(key, text, request);
    }
}

// Whether a newer text of the record waits to be sent.
bool TWDataStore::FinishUpload(const Key& key, const std::string& sent, QLPHPRequest& request) {
    // Looked up afresh, since the entry may have been removed or replaced while the request was
    // out.
    const auto it = m_Uploads.find(key);
    if (request.JSONData().Exists()) {
        engine::Log::Info("DATA THINGY {}", request.JSONData().Dump());
    }
    if (!Succeeded(request)) {
        engine::Log::Error("TWDataStore: the upload of {} \"{}\" failed ({}); it is kept and sent "
                           "again with the next save or download",
                           Kind(key.first), key.second, Failure(request));
        if (it != m_Uploads.end()) {
            // The flags change before the event is raised, so a subscriber that calls Add from its
            // handler starts a new upload instead of waiting on this one.
            it->second.inFlight = false;
            it->second.failed = true;
        }
        OnUploadFailed.Raise(key.second, key.first);
        return false;
    }
    engine::Log::Info("Successfully updated {}: {}", Kind(key.first), key.second);
    if (it == m_Uploads.end()) {
        return false;
    }
    // Example: "A" is sent and Add stores "B" meanwhile. The answer confirms "A", the texts
    // differ, and the routine goes round again with "B". Only when "B" is confirmed does the entry
    // go.
    if (it->second.text != sent) {
        return true;
    }
    m_Uploads.erase(it);
    return false;
}

void TWDataStore::RetryFailedUploads() {
    for (auto& [key, upload] : m_Uploads) {
        if (upload.failed && !upload.inFlight) {
            upload.failed = false;
            StartUpload(key);
        }
    }
}

void TWDataStore::Load() {
    QLDebug::Log("Load");
    // No event here: the download already running raises OnDownloadEnded itself. Without a server
    // nothing would, so the next branch raises it with false.
    if (isDownloadingNewData_) {
        return;
    }
    if (!HasServer()) {
        engine::Log::Error("TWDataStore: no level server is set; nothing was downloaded");
        OnDownloadEnded.Raise(false);
        return;
    }
    AsyncRunner::GetRunner().StartRoutine(_Async_Load());
}

engine::Routine TWDataStore::_Async_Load() {
    QLDebug::Log("_Async_Load");
    bool succeeded = false;
    {
        // The flag covers the wait for writes too, so a second Load during it is turned away. It
        // drops at the end of this block, before OnDownloadEnded, so a subscriber may call Load
        // again from its handler.
        const Raised downloading(isDownloadingNewData_);
        RetryFailedUploads();
        // Asking earlier could fetch a copy from before those writes. A retry that fails again
        // also counts out, so it doesn't hold up the download; its text stays kept.
        co_await engine::WaitUntil([this] { return m_WritesInFlight == 0; });
        QLPHPRequest request(m_APIURL, "level/loadAll");
        {
            const Counted asking(requestsInProgress_);
            co_await request.PerformRequest(UsingPOST);
        }
        succeeded = Succeeded(request);
        if (succeeded) {
            HandOver(request.JSONData()["fR"]);
        } else {
            engine::Log::Error("TWDataStore: the download failed ({})", Failure(request));
        }
    }
    OnDownloadEnded.Raise(succeeded);
}

void TWDataStore::HandOver(const QLJSONNode& result) {
    HandOverKind(result["t"], true);
    HandOverKind(result["s"], false);
    // Kept texts were handed over in place of the server's: their records are dirty.
    const auto unconfirmed = m_Uploads;
    for (const auto& [key, upload] : unconfirmed) {
        OnUploadFailed.Raise(key.second, key.first);
    }
}

// Delivers each record of one kind, with kept texts taking precedence. If the server sends A and B
// while B and C are kept, A comes with the server's text and B with the kept one; C, unknown to
// the server, follows from the second loop.
void TWDataStore::HandOverKind(const QLJSONNode& records, bool isTile) {
    if (records.Exists() && !records.IsObject()) {
        engine::Log::Error("TWDataStore: the downloaded {}s are no object of records: {} skipped",
                           Kind(isTile), records.Count());
    }
    std::set<std::string> named;
    for (const auto& [name, value] : records.Members()) {
        // Noted even when the value turns out to be no text, so the second loop delivers just the
        // kept records that the server did not name.
        named.insert(name);
        const auto kept = m_Uploads.find({isTile, name});
        if (kept != m_Uploads.end()) {
            Deliver(isTile, name, kept->second.text);
        } else if (value.IsString()) {
            Deliver(isTile, name, value.Value());
        } else {
            engine::Log::Error("TWDataStore: the downloaded {} \"{}\" is no record text; it was "
                               "skipped",
                               Kind(isTile), name);
        }
    }
    const auto unconfirmed = m_Uploads;
    for (const auto& [key, upload] : unconfirmed) {
        if (key.first == isTile && !named.contains(key.second)) {
            Deliver(isTile, key.second, upload.text);
        }
    }
}

// Catches per record, so a subscriber that throws on one malformed text doesn't cost the records
// after it.
void TWDataStore::Deliver(bool isTile, const std::string& name, const std::string& text) {
    try {
        (isTile ? OnTileLoad : OnSegmentLoad).Raise(name, text);
    } catch (const std::exception& e) {
        engine::Log::Error("TWDataStore: the downloaded {} \"{}\" was skipped: {}", Kind(isTile),
                           name, e.what());
    }
}

void TWDataStore::Rename(const std::string& src, const std::string& dest, bool isTile) {
    if (!HasServer()) {
        engine::Log::Error("TWDataStore: no level server is set; nothing was renamed");
        return;
    }
    AsyncRunner::GetRunner().StartRoutine(_Async_Rename(src, dest, isTile));
}

// After the record's own uploads, so that the server renames its latest text.
engine::Routine TWDataStore::_Async_Rename(std::string src, std::string dest, bool isTile) {
    const Counted writing(m_WritesInFlight);
    co_await engine::WaitUntil([this, key = Key{isTile, src}] { return !IsUploading(key); });
    QLPHPRequest request(m_APIURL, "level/rename");
    request.AddKeyValue("o", src);
    request.AddKeyValue("n", dest);
    request.AddKeyValue("t", KindField(isTile));
    {
        const Counted asking(requestsInProgress_);
        co_await request.PerformRequest(UsingPOST);
    }
    if (!Succeeded(request)) {
        engine::Log::Error("TWDataStore: the rename of {} \"{}\" to \"{}\" failed ({})",
                           Kind(isTile), src, dest, Failure(request));
        co_return;
    }
    // Moved before the event: a subscriber that saves under the new name then updates the moved
    // entry, instead of having its newer text overwritten by the older one.
    MoveUpload({isTile, src}, {isTile, dest});
    OnRenameSuccess.Raise(src, dest, isTile);
}

// There is something to move only if an upload of the old name was kept, for instance after a
// failure; it is then retried under the new name. An entry already under the new name is replaced.
void TWDataStore::MoveUpload(const Key& from, const Key& to) {
    auto node = m_Uploads.extract(from);
    if (!node.empty()) {
        node.key() = to;
        m_Uploads.insert_or_assign(to, std::move(node.mapped()));
    }
}

void TWDataStore::Delete(const std::string& name, bool isTile) {
    if (!HasServer()) {
        engine::Log::Error("TWDataStore: no level server is set; nothing was deleted");
        return;
    }
    AsyncRunner::GetRunner().StartRoutine(_Async_Delete(name, isTile));
}

engine::Routine TWDataStore::_Async_Delete(std::string name, bool isTile) {
    const Counted writing(m_WritesInFlight);
    co_await engine::WaitUntil([this, key = Key{isTile, name}] { return !IsUploading(key); });
    QLPHPRequest request(m_APIURL, "level/delete");
    request.AddKeyValue("n", name);
    request.AddKeyValue("t", KindField(isTile));
    {
        const Counted asking(requestsInProgress_);
        co_await request.PerformRequest(UsingPOST);
    }
    if (!Succeeded(request)) {
        engine::Log::Error("TWDataStore: the delete of {} \"{}\" failed ({})", Kind(isTile), name,
                           Failure(request));
        co_return;
    }
    // A failed upload may still be kept under this name. Left there, it would be sent again before
    // the next download and bring the deleted record back.
    m_Uploads.erase({isTile, name});
    OnDeleteResponse.Raise(name, isTile);
}
