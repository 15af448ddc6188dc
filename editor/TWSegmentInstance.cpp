/*
 * Shows a segment's tile records as a row of tile objects in the editor scene. m_TileObjects
 * mirrors Tiles() index by index, and the insert, remove and swap hooks keep the two in step.
 * Commands that start from a tile object look up its index and pass that on. In the scene the
 * tiles hang under RenderParent, and _RefreshPositions derives their places from their order, so
 * it has to run after each change of that order.
 */
#include "editor/TWSegmentInstance.h"

#include "editor/CreateTileDialog.h"
#include "editor/TWEnumNames.h"
#include "editor/TWGUIFloatWidget.h"
#include "editor/TWMain.h"
#include "editor/TWSettings.h"
#include "editor/TWTileData.h"
#include "editor/TWTileInstance.h"
#include "editor/TileExplorerWindow.h"
#include "engine/gui/Gui.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace {

// The inspector casts a list position straight to SegmentSpawnLoc, so the entries must follow the
// enum's values.
constexpr int32_t kLocations = 12;
constexpr float kSpawnFieldWidth = 40;
// The cast wraps to the largest size_t, which no tile index reaches.
constexpr size_t kNone = static_cast<size_t>(-1);

// Queues work instead of doing it in the middle of drawing. The callers capture the segment's raw
// pointer, so the segment must still exist when the queue is run. Without a TWMain the operation
// is dropped.
void Later(std::function<void()> operation) {
    if (TWMain* main = TWMain::Instance()) {
        main->PendingGUIOperations.push_back(std::move(operation));
    }
}

} // namespace

TWSegmentInstance::TWSegmentInstance() {
    TWFillEnumNames<SegmentSpawnLoc>(m_TileTypeDropdownContent, kLocations);
    _UpdateGUIWidgets();
}

TWSegmentInstance::~TWSegmentInstance() {
    // With the list emptied first, _RemoveFromScene finds no tiles to walk and only destroys the
    // root.
    m_TileObjects.clear();
    _RemoveFromScene();
}

size_t TWSegmentInstance::IndexOf(const TWTileInstance* tile) const {
    for (size_t i = 0; i < m_TileObjects.size(); ++i) {
        if (m_TileObjects[i].get() == tile) {
            return i;
        }
    }
    return kNone;
}

void TWSegmentInstance::_OnTileInserted(size_t index) {
    // The record must already be in Tiles() at this index when the hook runs.
    auto tile = std::make_shared<TWTileInstance>(Tiles()[index]);
    tile->CurrentParent = this;
    m_TileObjects.insert(m_TileObjects.begin() + static_cast<std::ptrdiff_t>(index), tile);
    if (InScene()) {
        AddTileToScene(index);
        // The tiles behind the new one have moved up an index, so their places are stale until
        // this call.
        _RefreshPositions();
    }
}

void TWSegmentInstance::_OnTileRemoved(size_t index) {
    if (index >= m_TileObjects.size()) {
        return;
    }
    // A copy of the pointer, not a reference into the list: it keeps the tile alive through the
    // erase and the calls below.
    const auto tile = m_TileObjects[index];
    m_TileObjects.erase(m_TileObjects.begin() + static_cast<std::ptrdiff_t>(index));
    if (TWMain* main = TWMain::Instance()) {
        // The selection is cleared while the tile still exists, so it is not left pointing at a
        // removed object.
        main->UnselectObjectIfSelected(tile.get());
    }
    tile->_RemoveFromScene();
    _RefreshPositions();
}

void TWSegmentInstance::_OnTilesSwapped(size_t first, size_t second) {
    if (first < m_TileObjects.size() && second < m_TileObjects.size()) {
        // Only the pointers change places, so both objects keep their state and just need new
        // positions.
        std::swap(m_TileObjects[first], m_TileObjects[second]);
    }
    _RefreshPositions();
}

void TWSegmentInstance::_OnLocationChanged() {
    _UpdateGUIWidgets();
    if (!InScene()) {
        return;
    }
    for (size_t i = 0; i < m_TileObjects.size(); ++i) {
        // Each tile is added to the scene again, not merely moved; this resets its height to 0,
        // which the refresh below puts right.
        AddTileToScene(i);
    }
    _RefreshPositions();
}

void TWSegmentInstance::RemoveTileFromList(TWTileInstance* tile) {
    // A tile that is not in this segment gives kNone and the call does nothing.
    const size_t index = IndexOf(tile);
    if (index != kNone) {
        RemoveTileAt(index);
    }
}

void TWSegmentInstance::MoveTileUpList(TWTileInstance* tile) {
    const size_t index = IndexOf(tile);
    if (index != kNone) {
        MoveTileUp(index);
    }
}

void TWSegmentInstance::MoveTileDownList(TWTileInstance* tile) {
    const size_t index = IndexOf(tile);
    if (index != kNone) {
        MoveTileDown(index);
    }
}

int32_t TWSegmentInstance::GetPolysAtTileIndex(size_t index) const {
    return index < m_TileObjects.size() ? m_TileObjects[index]->_GetPolyCountIncludingChildren()
                                        : 0;
}

// Needs RenderParent, which is used untested: _AddToScene creates it beforehand and the hooks ask
// InScene(). The height is left at 0, so callers follow up with _RefreshPositions.
void TWSegmentInstance::AddTileToScene(size_t index) {
    TWTileInstance& tile = *m_TileObjects[index];
    tile.CurrentParent = this;
    tile._AddToScene(&RenderParent->transform(),
                     engine::Vec3(0, 0, static_cast<float>(index) * kTileSpacing));
}

void TWSegmentInstance::_AddToScene(engine::Transform* parent, const engine::Vec3& position) {
    // An existing root is reused; in that case the parent argument has no effect and only the
    // position is applied.
    if (!RenderParent) {
        RenderParent = &engine::World::Get().Create("Segment " + Name(), parent);
    }
    RenderParent->transform().SetPosition(position);
    for (size_t i = 0; i < m_TileObjects.size(); ++i) {
        AddTileToScene(i);
    }
    _RefreshPositions();
}

void TWSegmentInstance::_SetPosition(const engine::Vec3& position) {
    if (engine::SceneObject* root = RenderParent.Get()) {
        root->transform().SetPosition(position);
    }
    _RefreshPositions();
}

void TWSegmentInstance::_RemoveFromScene() {
    // The tiles leave before the root they hang under is destroyed. Their objects stay in the
    // list, so the segment can be added to the scene again.
    for (const auto& tile : m_TileObjects) {
        tile->_RemoveFromScene();
    }
    if (engine::SceneObject* root = RenderParent.Get()) {
        engine::World::Get().Destroy(*root);
    }
    RenderParent = nullptr;
}

void TWSegmentInstance::_RefreshPositions() {
    float height = 0;
    for (size_t i = 0; i < m_TileObjects.size(); ++i) {
        m_TileObjects[i]->_SetPosition(
            engine::Vec3(0, height, static_cast<float>(i) * kTileSpacing));
        // The drop is applied after the tile is placed, so it lowers only the tiles behind it.
        // With Hill_Down at index 1 of four tiles, 0 and 1 stand at height 0, and 2 and 3 at
        // -kHillDrop. Further downhill tiles add up.
        if (m_TileObjects[i]->Data().Type() == enCellType::Hill_Down) {
            height -= kHillDrop;
        }
    }
}

engine::Vec3 TWSegmentInstance::_GetWorldPosition() const {
    const engine::SceneObject* root = RenderParent.Get();
    return root ? root->transform().Position() : engine::Vec3(0);
}

int32_t TWSegmentInstance::_GetPolyCountIncludingChildren() const {
    int32_t sum = 0;
    for (size_t i = 0; i < m_TileObjects.size(); ++i) {
        sum += GetPolysAtTileIndex(i);
    }
    return sum;
}

void TWSegmentInstance::_Refresh() {
    for (const auto& tile : m_TileObjects) {
        tile->_Refresh();
    }
}

std::string TWSegmentInstance::_GetHeirarchyName() const {
    return IsEditorDevVersion() ? Name() + " [DEV]" : Name();
}

void TWSegmentInstance::_UpdateGUIWidgets() {
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(SegmentLocation()));
    m_MinSpawnText = fmt::format("{}", MinSpawn());
    m_MaxSpawnText = fmt::format("{}", MaxSpawn());
}

void TWSegmentInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, true);
    // Called for a collapsed segment too; _DrawExpandedGUI itself tests _Expanded.
    _DrawExpandedGUI(level + 1);
}

void TWSegmentInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) {
        return;
    }
    for (const auto& tile : m_TileObjects) {
        tile->CurrentParent = this;
        tile->_DrawGUIInHierarchy(level);
    }
}

bool TWSegmentInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Segment Inspector");
    const bool inside = DrawInspectorArea("SegmentInspector", m_InspectorWindowRect);
    DrawNameWidget();
    engine::Gui::Space(16);
    for (size_t i = 0; i < m_TileObjects.size(); ++i) {
        engine::Gui::Label(fmt::format("Poly Count ({}): {}", i, GetPolysAtTileIndex(i)));
    }
    engine::Gui::Space(16);
    DrawLocationWidget();
    engine::Gui::Space(16);
    DrawSpeedRow();
    engine::Gui::Space(16);
    DrawButtons();
    EndInspectorArea();
    return inside;
}

void TWSegmentInstance::DrawNameWidget() {
    DrawNameRow(Name(), GetMaxPolys(TWSettings::NumTilesToCheckForLimits), false);
}

void TWSegmentInstance::DrawLocationWidget() {
    engine::Gui::Label("Type:");
    engine::Gui::SameLine();
    const int location = m_TypeDropDown.List(m_TileTypeDropdownContent);
    // The drop-down reports its selection on every draw, so only a difference from the record
    // counts as a choice.
    if (location != static_cast<int>(SegmentLocation())) {
        SetSegmentLocation(static_cast<SegmentSpawnLoc>(location));
    }
}

// A typed bound is taken when it reads as a number of 0 or more.
void TWSegmentInstance::DrawSpeedRow() {
    float value = 0;
    engine::Gui::Label("Min Spawn:");
    engine::Gui::SameLine();
    // The text is parsed only after an edit. An entry of -1 parses but fails the last test, so it
    // stays in the field while the stored bound keeps its value. The two bounds are not compared
    // with each other.
    if (engine::Gui::TextField("##MinSpawn", m_MinSpawnText, kSpawnFieldWidth) &&
        TWGUIFloatWidget::TryParse(m_MinSpawnText, value) && value >= 0) {
        SetMinSpawn(value);
    }
    engine::Gui::SameLine();
    engine::Gui::Label("Max Spawn:");
    engine::Gui::SameLine();
    if (engine::Gui::TextField("##MaxSpawn", m_MaxSpawnText, kSpawnFieldWidth) &&
        TWGUIFloatWidget::TryParse(m_MaxSpawnText, value) && value >= 0) {
        SetMaxSpawn(value);
    }
}

void TWSegmentInstance::DrawButtons() {
    if (engine::Gui::Button("Create New Tile")) {
        Later([this] {
            auto& dialog = BaseWindow::GetWindow<CreateTileDialog>();
            if (TWMain* main = TWMain::Instance()) {
                // The lookup by name happens when the queue runs, not at the click, so it uses the
                // name the segment has by then.
                dialog.SegmentToAddTo = main->Data().GetSegmentByName(Name());
            }
            dialog.Open();
        });
    }
    if (engine::Gui::Button("Add Existing Tile")) {
        BaseWindow::GetWindow<TileExplorerWindow>().Open();
    }
    engine::Gui::Space(32);
    if (engine::Gui::Button("Remove Segment From Workspace")) {
        // Queued because this segment is still drawing its inspector and its members are used
        // again below.
        Later([this] {
            if (TWMain* main = TWMain::Instance()) {
                main->RemoveFromWorkspace(this);
            }
        });
    }
    bool dev = IsEditorDevVersion();
    if (engine::Gui::Toggle("Editor Use Only:", dev)) {
        SetIsEditorDevVersion(dev);
    }
}
