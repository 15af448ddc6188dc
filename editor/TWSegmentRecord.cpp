/*
 * Apart from the name, a real change to a segment's values or tile list is stored first and then
 * raises the dirty flag; tile and location changes end with a virtual hook, so a derived class
 * sees the finished state. Moving down and removing all entries of a tile go through MoveTileUp
 * and RemoveTileAt, which gives them the same flag and hooks. Building the JSON text leaves the
 * flag alone.
 */
#include "editor/TWSegmentRecord.h"

#include "editor/TWRecordValues.h"
#include "editor/TWTileData.h"
#include "editor/TWUtilityJSONParsing.h"

#include <algorithm>
#include <utility>

namespace {

using P = TWUtility::JSONParsing;

} // namespace

void TWSegmentRecord::SetName(std::string value) {
    m_Name = std::move(value);
}

// Setting the current value again returns before the check and does not mark the segment dirty. A
// refused value leaves both the field and the flag as they were.
bool TWSegmentRecord::SetNumber(float& field, float value, const char* property) {
    if (value == field || !TWRecordValues::Acceptable(value, property)) {
        return false;
    }
    field = value;
    m_IsDirty = true;
    return true;
}

void TWSegmentRecord::SetMinSpawn(float value) {
    SetNumber(m_MinSpawn, value, "TWSegmentInstance.MinSpawn");
}

void TWSegmentRecord::SetMaxSpawn(float value) {
    SetNumber(m_MaxSpawn, value, "TWSegmentInstance.MaxSpawn");
}

void TWSegmentRecord::SetMaxPolyCount(int32_t value) {
    if (value != m_MaxPolyCount) {
        m_MaxPolyCount = value;
        m_IsDirty = true;
    }
}

void TWSegmentRecord::SetShouldTest(bool value) {
    if (value != m_ShouldTest) {
        m_ShouldTest = value;
        m_IsDirty = true;
    }
}

void TWSegmentRecord::SetIsEditorDevVersion(bool value) {
    if (value != m_IsEditorDevVersion) {
        m_IsEditorDevVersion = value;
        m_IsDirty = true;
    }
}

void TWSegmentRecord::SetSegmentLocation(SegmentSpawnLoc value) {
    if (value != m_SegmentLocation) {
        m_SegmentLocation = value;
        m_IsDirty = true;
        _OnLocationChanged();
    }
}

void TWSegmentRecord::AddTile(std::shared_ptr<TWTileData> tile) {
    // Null must stay out of the list, since ConstructJSONString dereferences every entry.
    if (!tile) {
        return;
    }
    m_Tiles.push_back(std::move(tile));
    m_IsDirty = true;
    _OnTileInserted(m_Tiles.size() - 1);
}

bool TWSegmentRecord::RemoveTileAt(size_t index) {
    if (index >= m_Tiles.size()) {
        return false;
    }
    m_Tiles.erase(m_Tiles.begin() + static_cast<std::ptrdiff_t>(index));
    m_IsDirty = true;
    _OnTileRemoved(index);
    return true;
}

bool TWSegmentRecord::MoveTileUp(size_t index) {
    if (index == 0 || index >= m_Tiles.size()) {
        return false;
    }
    std::swap(m_Tiles[index - 1], m_Tiles[index]);
    m_IsDirty = true;
    _OnTilesSwapped(index - 1, index);
    return true;
}

bool TWSegmentRecord::MoveTileDown(size_t index) {
    // Moving entry 1 down is moving entry 2 up. For the last entry index + 1 equals the size, so
    // nothing moves.
    return index + 1 < m_Tiles.size() && MoveTileUp(index + 1);
}

size_t TWSegmentRecord::RemoveAllOf(const TWTileData& tile) {
    size_t removed = 0;
    // Runs back to front, so an erase shifts only entries already looked at: in A B A, removing A
    // takes index 2, then 0.
    for (size_t i = m_Tiles.size(); i-- > 0;) {
        if (m_Tiles[i].get() == &tile) {
            RemoveTileAt(i);
            ++removed;
        }
    }
    return removed;
}

bool TWSegmentRecord::Uses(const TWTileData& tile) const {
    return std::any_of(m_Tiles.begin(), m_Tiles.end(),
                       [&](const auto& entry) { return entry.get() == &tile; });
}

int32_t TWSegmentRecord::GetPolysAtTileIndex(size_t /*index*/) const {
    return 0;
}

int32_t TWSegmentRecord::GetMaxPolys(size_t numTilesToCheck) const {
    int64_t largest = 0;
    for (size_t start = 0; start < m_Tiles.size(); ++start) {
        int64_t sum = 0;
        // The window is cut short at the end of the list. Counts 5, 1, 7 with two tiles to check
        // give 6, 8 and 7, so 8 is the result.
        for (size_t j = 0; j < numTilesToCheck && start + j < m_Tiles.size(); ++j) {
            sum += GetPolysAtTileIndex(start + j);
        }
        largest = std::max(largest, sum);
    }
    // The sums are 64-bit, so large counts are capped here instead of overflowing.
    return static_cast<int32_t>(std::min<int64_t>(largest, INT32_MAX));
}

std::string TWSegmentRecord::ConstructJSONString() const {
    std::string text = "{";
    P::AppendKeyValueJSONPair("Name", m_Name, text);
    text += ',';
    P::AppendKeyValueJSONPair("ShouldTest", m_ShouldTest, text);
    text += ',';
    P::AppendKeyValueJSONPair("EditorDev", m_IsEditorDevVersion, text);
    text += ',';
    P::AppendKeyValueJSONPair("MaxPolyCount", m_MaxPolyCount, text);
    text += ',';
    P::AppendKeyValueJSONPair("location", ToString(m_SegmentLocation), text);
    text += ",\"Tiles\":[";
    // Tiles are written by name only, in track order; a tile placed twice appears twice.
    for (size_t i = 0; i < m_Tiles.size(); ++i) {
        text += (i > 0 ? "," : "") + P::Text(m_Tiles[i]->Name);
    }
    text += "],";
    P::AppendKey("MinSpawnDistance", text);
    text += P::QuotedNumber(m_MinSpawn);
    text += ',';
    P::AppendKey("MaxSpawnDistance", text);
    text += P::QuotedNumber(m_MaxSpawn);
    text += ",\"TimeUntilNextAllowed\":\"0\"";
    return text + "}";
}
