#pragma once
// The saved side of a segment: its name, run-speed bounds, location, test and editor-only flags,
// largest triangle count and its tiles in track order, with the dirty flag that says it differs
// from the level server's copy. A tile record may stand in several segments and several times in
// one. The segment's scene object (TWSegmentInstance) keeps its tile objects in step through the
// hooks below, each called after the list has changed.
//
//     segment.AddTile(tile);              // dirty
//     segment.MoveTileUp(1);              // swaps the first two
//     std::string record = segment.ConstructJSONString();
#include "run/SegmentSpawnLoc.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TWTileData;

class TWSegmentRecord {
public:
    using TileList = std::vector<std::shared_ptr<TWTileData>>;

    TWSegmentRecord() = default;
    TWSegmentRecord(const TWSegmentRecord&) = delete;
    TWSegmentRecord& operator=(const TWSegmentRecord&) = delete;
    virtual ~TWSegmentRecord() = default;

    const std::string& Name() const { return m_Name; }
    // Does not mark the segment dirty: names change through the level server.
    void SetName(std::string value);
    // Run speeds; 0 is no bound. These and the flags below mark the segment dirty when they
    // change.
    float MinSpawn() const { return m_MinSpawn; }
    void SetMinSpawn(float value);
    float MaxSpawn() const { return m_MaxSpawn; }
    void SetMaxSpawn(float value);
    int32_t MaxPolyCount() const { return m_MaxPolyCount; }
    void SetMaxPolyCount(int32_t value);
    bool ShouldTest() const { return m_ShouldTest; }
    void SetShouldTest(bool value);
    bool IsEditorDevVersion() const { return m_IsEditorDevVersion; }
    void SetIsEditorDevVersion(bool value);
    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool value) { m_IsDirty = value; }
    SegmentSpawnLoc SegmentLocation() const { return m_SegmentLocation; }
    void SetSegmentLocation(SegmentSpawnLoc value);

    const TileList& Tiles() const { return m_Tiles; }
    // Each of these marks the segment dirty when the list changes.
    void AddTile(std::shared_ptr<TWTileData> tile);
    bool RemoveTileAt(size_t index);
    // Swaps with the tile before (after) it; nothing for the first (last).
    bool MoveTileUp(size_t index);
    bool MoveTileDown(size_t index);
    // Takes out every entry of the tile; how many there were.
    size_t RemoveAllOf(const TWTileData& tile);
    bool Uses(const TWTileData& tile) const;

    // The triangles of the tile object at that index; 0 here, where no meshes exist.
    virtual int32_t GetPolysAtTileIndex(size_t index) const;
    // The largest sum over `numTilesToCheck` consecutive tiles; 0 for an empty segment.
    int32_t GetMaxPolys(size_t numTilesToCheck) const;

    // The segment record of the level data.
    std::string ConstructJSONString() const;

protected:
    virtual void _OnTileInserted(size_t /*index*/) {}
    virtual void _OnTileRemoved(size_t /*index*/) {}
    virtual void _OnTilesSwapped(size_t /*first*/, size_t /*second*/) {}
    // The meshes of the tiles may depend on the location.
    virtual void _OnLocationChanged() {}

private:
    bool SetNumber(float& field, float value, const char* property);

    std::string m_Name;
    float m_MinSpawn = 0;
    float m_MaxSpawn = 0;
    TileList m_Tiles;
    int32_t m_MaxPolyCount = 0;
    bool m_ShouldTest = false;
    bool m_IsDirty = true;
    bool m_IsEditorDevVersion = false;
    SegmentSpawnLoc m_SegmentLocation = SegmentSpawnLoc::Anywhere;
};
