#pragma once
// A segment of the track editor: record and scene object in one. The saved values and the tile
// list are the record's (TWSegmentRecord); the scene side keeps one tile object per entry, in
// step through the record's hooks, lays them out 39.99 apart (10 lower after each hill) and draws
// the hierarchy row and the inspector.
#include "editor/GUIPopup.h"
#include "editor/TWInspectedInstance.h"
#include "editor/TWSegmentRecord.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <string>
#include <vector>

class TWTileInstance;

class TWSegmentInstance : public TWSegmentRecord, public TWInspectedInstance<TWSegmentInstance> {
public:
    static constexpr float kTileSpacing = 39.99f;
    static constexpr float kHillDrop = 10;

    TWSegmentInstance();
    ~TWSegmentInstance() override;

    const std::vector<std::shared_ptr<TWTileInstance>>& TileObjects() const {
        return m_TileObjects;
    }
    bool InScene() const { return RenderParent != nullptr; }

    // The tile objects' list operations, for their hierarchy buttons.
    void RemoveTileFromList(TWTileInstance* tile);
    void MoveTileUpList(TWTileInstance* tile);
    void MoveTileDownList(TWTileInstance* tile);

    int32_t GetPolysAtTileIndex(size_t index) const override;

    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _AddToScene(engine::Transform* parent, const engine::Vec3& position) override;
    void _SetPosition(const engine::Vec3& position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override;
    engine::Vec3 _GetWorldPosition() const override;
    int32_t _GetPolyCountIncludingChildren() const override;
    void _Refresh() override;

protected:
    void _OnTileInserted(size_t index) override;
    void _OnTileRemoved(size_t index) override;
    void _OnTilesSwapped(size_t first, size_t second) override;
    void _OnLocationChanged() override;

private:
    // The drop-downs' entries, one list for every object of this kind.
    static inline std::vector<std::string> m_TileTypeDropdownContent;
    size_t IndexOf(const TWTileInstance* tile) const;
    void AddTileToScene(size_t index);
    // The inspector's rows: the name with its triangle count and "Rename", where the segment may
    // be scheduled, its speeds and its buttons.
    void DrawNameWidget();
    void DrawLocationWidget();
    void DrawSpeedRow();
    void DrawButtons();

    std::vector<std::shared_ptr<TWTileInstance>> m_TileObjects;
    engine::Ref<engine::SceneObject> RenderParent;
    GUIPopup m_TypeDropDown;
    std::string m_MinSpawnText;
    std::string m_MaxSpawnText;
};
