/*
 * Holds the editor's tiles and segments and keeps them in step with a pair of JSON files and the
 * data store. Records enter through the Create methods, Load() or the store's load events, and the
 * parsing paths end in ParseTile() or ParseSegment(), which drop names already known. Names are
 * the keys throughout: segments find their tiles by name, so tiles have to be present first.
 * Save() writes both documents and, when asked, hands each dirty record to the store; the store's
 * later answers rename, delete or mark records dirty again.
 */
#include "editor/TWLevelData.h"

#include "core/QLDebug.h"
#include "core/QLFile.h"
#include "editor/TWDataStore.h"
#include "editor/TWUtilityJSONParsing.h"
#include "engine/scene/Log.h"

#include <algorithm>
#include <stdexcept>

namespace {

using P = TWUtility::JSONParsing;

// Linear search that returns a shared pointer to the first match, or null when no record has the
// name. Each entry is dereferenced, so the lists must never hold a null pointer.
template <class List, class Name>
typename List::value_type FindByName(const List& list, std::string_view name, Name nameOf) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& record) { return nameOf(*record) == name; });
    return it == list.end() ? nullptr : *it;
}

} // namespace

TWLevelData::~TWLevelData() {
    Unsubscribe();
}

std::shared_ptr<TWTileData> TWLevelData::GetTileByName(std::string_view name) const {
    return FindByName(m_MasterTiles, name, [](const TWTileData& tile) { return tile.Name; });
}

std::shared_ptr<TWSegmentInstance> TWLevelData::GetSegmentByName(std::string_view name) const {
    return FindByName(m_MasterSegments, name,
                      [](const TWSegmentInstance& segment) { return segment.Name(); });
}

std::shared_ptr<TWSegmentInstance> TWLevelData::CreateNewSegment(std::string name) {
    if (GetSegmentByName(name)) {
        engine::Log::Error("TWLevelData: a segment is named \"{}\" already", name);
        return nullptr;
    }
    auto segment = std::make_shared<TWSegmentInstance>();
    segment->SetName(std::move(name));
    // The record has to be in the list before Save(), which writes and uploads only what it finds
    // there.
    m_MasterSegments.push_back(segment);
    Save(TempFileName, true);
    return segment;
}

std::shared_ptr<TWTileData> TWLevelData::CreateNewTile(std::string name) {
    if (GetTileByName(name)) {
        engine::Log::Error("TWLevelData: a tile is named \"{}\" already", name);
        return nullptr;
    }
    auto tile = std::make_shared<TWTileData>();
    tile->Name = std::move(name);
    m_MasterTiles.push_back(tile);
    Save(TempFileName, true);
    return tile;
}

// A record counts as clean before its upload starts, so that a refusal marks it dirty again.
std::string TWLevelData::SegmentsDocument(bool saveOnline) {
    std::string document = R"({"Version":1,"Level":"default","Segments":[)";
    for (size_t i = 0; i < m_MasterSegments.size(); ++i) {
        TWSegmentInstance& segment = *m_MasterSegments[i];
        const std::string text = segment.ConstructJSONString();
        // The comma goes before every record but the first, so records A and B give [A,B] and an
        // empty list gives [].
        document += (i > 0 ? "," : "") + text;
        if (saveOnline && segment.IsDirty()) {
            engine::Log::Info("SAVE ONLINE ");
            segment.SetIsDirty(false);
            TWDataStore::Instance().Add(segment.Name(), text, false);
        }
    }
    return document + "]}";
}

std::string TWLevelData::TilesDocument(bool saveOnline) {
    std::string document = R"({"Version":1,"Tiles":[)";
    for (size_t i = 0; i < m_MasterTiles.size(); ++i) {
        TWTileData& tile = *m_MasterTiles[i];
        const std::string text = tile.ConstructJSONString();
        document += (i > 0 ? "," : "") + text;
        // The file gets every tile, the store only the changed ones. Both receive the same text,
        // built once above.
        if (saveOnline && tile.IsDirty()) {
            tile.SetIsDirty(false);
            TWDataStore::Instance().Add(tile.Name, text, true);
        }
    }
    return document + "]}";
}

void TWLevelData::Save(std::string_view filename, bool saveOnline) {
    QLDebug::Log("Save");
    const std::string base(filename);
    // Building the document also starts the uploads, so with saveOnline set the dirty segments go
    // to the store before either file is written.
    const std::string segments = SegmentsDocument(saveOnline);
    QLFile::WriteAllText(base + SegmentsSuffix, segments);
    const std::string tiles = TilesDocument(saveOnline);
    QLFile::WriteAllText(base + TilesSuffix, tiles);
}

void TWLevelData::SaveForStandaloneBuild() {
    Save(LevelDataFileName, false);
}

bool TWLevelData::Load(std::string_view filename) {
    QLDebug::Log("Load");
    const std::string tilesFile = std::string(filename) + TilesSuffix;
    const std::string segmentsFile = std::string(filename) + SegmentsSuffix;
    if (!QLFile::Exists(tilesFile) || !QLFile::Exists(segmentsFile)) {
        engine::Log::Error("Tile/Segment file doesn't exist");
        return false;
    }
    QLJSONNode tiles;
    QLJSONNode segments;
    try {
        // Both documents are parsed before a record is added, so a broken segments file leaves the
        // lists as they were, even if the tiles file was good.
        tiles = QLJSONNode::Parse(QLFile::ReadAllText(tilesFile));
        segments = QLJSONNode::Parse(QLFile::ReadAllText(segmentsFile));
    } catch (const std::exception& e) {
        engine::Log::Error("Error Loading [{}]: {}", filename, e.what());
        return false;
    }
    // Tiles come first because ParseSegment() looks up each tile by name in the master list.
    for (const QLJSONNode& tile : tiles["Tiles"].Elements()) {
        ParseTile(tile);
    }
    for (const QLJSONNode& segment : segments["Segments"].Elements()) {
        ParseSegment("", segment);
    }
    return true;
}

std::shared_ptr<TWTileData> TWLevelData::ParseTile(const QLJSONNode& node) {
    std::shared_ptr<TWTileData> tile;
    try {
        if (!node.IsObject()) {
            // Thrown inside the try block so that a record of the wrong kind is logged and skipped
            // like one that fails to convert.
            throw std::invalid_argument("the record is no JSON object");
        }
        tile = TWTileData::CreateFromJSONNode(node);
    } catch (const std::exception& e) {
        engine::Log::Error("TWLevelData: the tile \"{}\" was skipped: {}", node["Name"].Value(),
                           e.what());
        return nullptr;
    }
    // What was just read matches its source, so it must not be uploaded again by the next save.
    tile->SetIsDirty(false);
    if (GetTileByName(tile->Name)) {
        engine::Log::Warning("TWLevelData: a second tile named \"{}\" was dropped", tile->Name);
        return nullptr;
    }
    m_MasterTiles.push_back(tile);
    return tile;
}

// A location that does not read leaves Anywhere and the editor-only flag unread.
void TWLevelData::ReadSegmentFlags(TWSegmentInstance& segment, const QLJSONNode& node) {
    segment.SetMaxPolyCount(P::SafeParse(node, "MaxPolyCount", int32_t{0}));
    segment.SetShouldTest(P::SafeParse(node, "ShouldTest", false));
    if (segment.ShouldTest()) {
        QLDebug::Log("Should test: " + segment.Name());
    }
    SegmentSpawnLoc location = SegmentSpawnLoc::Anywhere;
    const std::string text = node["location"].Value();
    if (!TryParse(text, location)) {
        QLDebug::Log("Exception on le parsing: \"" + text + "\" is no segment location");
        // Only the rest of the flags is given up: ParseSegment() goes on to read the spawn
        // distances and tiles, and the segment is kept.
        return;
    }
    segment.SetSegmentLocation(location);
    segment.SetIsEditorDevVersion(P::SafeParse(node, "EditorDev", false));
}

std::shared_ptr<TWSegmentInstance> TWLevelData::ParseSegment(std::string_view name,
                                                             const QLJSONNode& node) {
    // A name passed in wins over the one in the record. A segment delivered as "B" whose text
    // still says "A" is therefore listed as "B".
    const std::string segmentName = name.empty() ? node["Name"].Value() : std::string(name);
    if (!node.IsObject()) {
        engine::Log::Error("TWLevelData: the segment \"{}\" was skipped: the record is no JSON "
                           "object",
                           segmentName);
        return nullptr;
    }
    if (GetSegmentByName(segmentName)) {
        engine::Log::Warning("TWLevelData: a second segment named \"{}\" was dropped", segmentName);
        return nullptr;
    }
    auto segment = std::make_shared<TWSegmentInstance>();
    segment->SetName(segmentName);
    ReadSegmentFlags(*segment, node);
    segment->SetMinSpawn(P::SafeParse(node, "MinSpawnDistance", 0.0f));
    segment->SetMaxSpawn(P::SafeParse(node, "MaxSpawnDistance", 0.0f));
    for (const QLJSONNode& tileName : node["Tiles"].Elements()) {
        // The lookup gives null for a name that no loaded tile has, and that null is passed on to
        // AddTile().
        segment->AddTile(GetTileByName(tileName.Value()));
    }
    m_MasterSegments.push_back(segment);
    // Cleared last, so that nothing the calls above do to the flag can leave a freshly read
    // segment dirty.
    segment->SetIsDirty(false);
    return segment;
}

// Called for downloads only; records read by Load() leave both the flag and the time untouched.
void TWLevelData::Arrived() {
    m_HasEverDownloaded = true;
    m_LastUpdateTime = engine::Clock::Now();
}

void TWLevelData::OnTileLoad(const std::string& name, const std::string& text) {
    try {
        // ParseTile() handles a bad record or a known name itself and returns null, which is not
        // checked here: such a download still counts as arrived. Only text that is not valid JSON
        // ends in the catch block.
        ParseTile(QLJSONNode::Parse(text));
    } catch (const std::exception& e) {
        engine::Log::Error("TWLevelData: the downloaded tile \"{}\" was skipped: {}", name,
                           e.what());
        return;
    }
    Arrived();
}

void TWLevelData::OnSegmentLoad(const std::string& name, const std::string& text) {
    try {
        ParseSegment(name, QLJSONNode::Parse(text));
    } catch (const std::exception& e) {
        engine::Log::Error("TWLevelData: the downloaded segment \"{}\" was skipped: {}", name,
                           e.what());
        return;
    }
    Arrived();
}

void TWLevelData::OnRenameSuccess(const std::string& src, const std::string& dest, bool isTile) {
    // A segment just takes its new name, with no save. A tile's name is also used by the segments
    // that list it, so renaming a tile needs the further steps below.
    if (!isTile) {
        if (const auto segment = GetSegmentByName(src)) {
            segment->SetName(dest);
        }
        return;
    }
    const auto tile = GetTileByName(src);
    if (!tile) {
        return;
    }
    tile->Name = dest;
    // The server keeps the text it had, whose "Name" is the old one.
    tile->SetIsDirty(true);
    // Segments refer to tiles by name, so those using this one are marked for upload together with
    // it. The save below sends them all, and must come after the marking because it skips clean
    // records.
    for (const auto& segment : m_MasterSegments) {
        if (segment->Uses(*tile)) {
            segment->SetIsDirty(true);
        }
    }
    Save(TempFileName, true);
}

void TWLevelData::OnDeleteResponse(const std::string& name, bool isTile) {
    if (isTile) {
        // The lookup may give null, for instance for a record that was never listed here; both
        // Delete methods ignore it.
        DeleteTile(GetTileByName(name));
    } else {
        DeleteSegment(GetSegmentByName(name));
    }
}

void TWLevelData::OnUploadFailed(const std::string& name, bool isTile) {
    if (isTile) {
        if (const auto tile = GetTileByName(name)) {
            // Nothing is sent again from here. The dirty flag makes the next online save include
            // the record, and a name no longer listed is ignored.
            tile->SetIsDirty(true);
        }
    } else if (const auto segment = GetSegmentByName(name)) {
        segment->SetIsDirty(true);
    }
}

void TWLevelData::DeleteSegment(const std::shared_ptr<TWSegmentInstance>& segment) {
    if (segment) {
        std::erase(m_MasterSegments, segment);
    }
}

void TWLevelData::DeleteTile(const std::shared_ptr<TWTileData>& tile) {
    if (!tile) {
        return;
    }
    bool segmentsChanged = false;
    for (const auto& segment : m_MasterSegments) {
        // Uses |= rather than a short-circuiting ||, so the tile is removed from every segment and
        // not just from the first one that has it.
        segmentsChanged |= segment->RemoveAllOf(*tile) > 0;
    }
    std::erase(m_MasterTiles, tile);
    // Saved after the tile has left both places, so neither document mentions it any more. If no
    // segment used the tile, no file is written here.
    if (segmentsChanged) {
        Save(TempFileName, true);
    }
}

void TWLevelData::SubscribeTo(TWDataStore& store) {
    // Drops any earlier subscriptions first; otherwise a second call would leave the old handlers
    // attached with their ids lost.
    Unsubscribe();
    m_Store = &store;
    // The ids are stored by position, so the order here must match the fields of Subscriptions.
    // The handlers capture this object, which is why the destructor removes them.
    m_Subscriptions = {
        store.OnTileLoad.Subscribe([this](auto& name, auto& text) { OnTileLoad(name, text); }),
        store.OnSegmentLoad.Subscribe(
            [this](auto& name, auto& text) { OnSegmentLoad(name, text); }),
        store.OnRenameSuccess.Subscribe(
            [this](auto& src, auto& dest, bool isTile) { OnRenameSuccess(src, dest, isTile); }),
        store.OnDeleteResponse.Subscribe(
            [this](auto& name, bool isTile) { OnDeleteResponse(name, isTile); }),
        store.OnUploadFailed.Subscribe(
            [this](auto& name, bool isTile) { OnUploadFailed(name, isTile); }),
    };
}

void TWLevelData::Unsubscribe() {
    // A null store means nothing is subscribed, which makes repeated calls harmless. Otherwise the
    // store is used here, so it must outlive this object or the subscription.
    if (m_Store) {
        m_Store->OnTileLoad.Unsubscribe(m_Subscriptions.tileLoad);
        m_Store->OnSegmentLoad.Unsubscribe(m_Subscriptions.segmentLoad);
        m_Store->OnRenameSuccess.Unsubscribe(m_Subscriptions.renameSuccess);
        m_Store->OnDeleteResponse.Unsubscribe(m_Subscriptions.deleteResponse);
        m_Store->OnUploadFailed.Unsubscribe(m_Subscriptions.uploadFailed);
    }
    m_Store = nullptr;
}
