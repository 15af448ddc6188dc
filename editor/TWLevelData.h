#pragma once
// Every tile and segment that the track editor knows, in order of arrival or creation, and the
// level data pair written from them. The editor's scene controller owns one: it hands the level
// store's events to the handlers below (SubscribeTo does that for a program without a scene),
// saves with Save() and exports the shipped pair with SaveForStandaloneBuild().
//
//     TWLevelData data;
//     data.SubscribeTo(TWDataStore::Instance());
//     TWDataStore::Instance().Load();           // ... frames until the download has ended
//     data.SaveForStandaloneBuild();            // the pair in QLFile, under LevelDataFileName
#include "editor/TWSegmentInstance.h"
#include "editor/TWTileData.h"
#include "engine/scene/Clock.h"
#include "services/QLJSONNode.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TWDataStore;

class TWLevelData {
public:
    using SegmentList = std::vector<std::shared_ptr<TWSegmentInstance>>;
    using TileList = std::vector<std::shared_ptr<TWTileData>>;

    // The pair saved before a test run and by every save of the editor.
    static constexpr const char* TempFileName = "tempeditorfile";
    // The shipped pair, as SaveForStandaloneBuild writes it.
    static constexpr const char* LevelDataFileName = "Assets/Resources/JSON/LevelData/ServerData";
    static constexpr const char* TilesSuffix = "_tiles.json";
    static constexpr const char* SegmentsSuffix = "_segments.json";

    TWLevelData() = default;
    TWLevelData(const TWLevelData&) = delete;
    TWLevelData& operator=(const TWLevelData&) = delete;
    ~TWLevelData();

    // The live lists.
    SegmentList& GetMasterSegmentList() { return m_MasterSegments; }
    TileList& GetMasterTileList() { return m_MasterTiles; }
    std::shared_ptr<TWTileData> GetTileByName(std::string_view name) const;
    std::shared_ptr<TWSegmentInstance> GetSegmentByName(std::string_view name) const;

    // New records are dirty and uploaded at once. A tile name already in use is refused (none),
    // since the game does not load two tiles of one name.
    std::shared_ptr<TWSegmentInstance> CreateNewSegment(std::string name);
    std::shared_ptr<TWTileData> CreateNewTile(std::string name);

    // Writes the segments document, then the tiles document, into QLFile under the base name;
    // with saveOnline every dirty record is uploaded and counts as clean until the server
    // refuses it.
    void Save(std::string_view filename, bool saveOnline = true);
    // The shipped pair: no upload, dirty flags untouched.
    void SaveForStandaloneBuild();
    // Reads a pair from QLFile, all tiles before any segment; records whose names are known
    // already are dropped, and a record that does not read is skipped with an error. False when
    // the pair is missing or a document does not parse.
    bool Load(std::string_view filename);

    // A record read from the level data, appended and clean; none (with an error) when it does
    // not read, or when a record of that name is known already.
    std::shared_ptr<TWTileData> ParseTile(const QLJSONNode& node);
    // An empty name takes the record's "Name".
    std::shared_ptr<TWSegmentInstance> ParseSegment(std::string_view name, const QLJSONNode& node);

    // The level store's events.
    void OnTileLoad(const std::string& name, const std::string& text);
    void OnSegmentLoad(const std::string& name, const std::string& text);
    void OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile);
    void OnDeleteResponse(const std::string& name, bool isTile);
    void OnUploadFailed(const std::string& name, bool isTile);
    // All five handlers, until this goes.
    void SubscribeTo(TWDataStore& store);

    // Drop a record once the server has deleted it. A deleted tile also leaves every segment
    // that named it, and those segments are uploaded.
    void DeleteSegment(const std::shared_ptr<TWSegmentInstance>& segment);
    void DeleteTile(const std::shared_ptr<TWTileData>& tile);

    // A downloaded record has arrived, and when the last did.
    bool HasEverDownloaded() const { return m_HasEverDownloaded; }
    engine::Clock::TimePoint LastUpdateTime() const { return m_LastUpdateTime; }

private:
    std::string SegmentsDocument(bool saveOnline);
    std::string TilesDocument(bool saveOnline);
    void Arrived();
    void ReadSegmentFlags(TWSegmentInstance& segment, const QLJSONNode& node);
    void Unsubscribe();

    SegmentList m_MasterSegments;
    TileList m_MasterTiles;
    bool m_HasEverDownloaded = false;
    engine::Clock::TimePoint m_LastUpdateTime{};
    struct Subscriptions {
        int32_t tileLoad = 0;
        int32_t segmentLoad = 0;
        int32_t renameSuccess = 0;
        int32_t deleteResponse = 0;
        int32_t uploadFailed = 0;
    };

    TWDataStore* m_Store = nullptr;
    Subscriptions m_Subscriptions;
};
