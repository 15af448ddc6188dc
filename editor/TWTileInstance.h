#pragma once
// The editor's scene object for one tile record: the road mesh for its cell type, one child
// object per item of the record, its hierarchy row and inspector, and the ground grid drawn while
// it (or one of its items) is selected. Several tile objects may show one record; each hears
// every change of it.
#include "editor/GUIPopup.h"
#include "editor/TWInspectedInstance.h"
#include "editor/TWTileDataListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "run/enCellType.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TWTileData;
class TWSegmentInstance;
class TWObstacleInstance;
class TWPowerupInstance;
class TWCoinInstance;
class TWCoinSetInstance;
class TWCoinCurveInstance;
class TWObstacleData;
class TWPowerupData;
class TWCoinData;

class TWTileInstance : public TWInspectedInstance<TWTileInstance>, public TWTileDataListener {
public:
    explicit TWTileInstance(std::shared_ptr<TWTileData> tileData);
    ~TWTileInstance() override;

    TWTileData& Data() const { return *data; }
    const std::shared_ptr<TWTileData>& Record() const { return data; }
    // The editor path of the mesh for a type within its segment's location.
    std::string GetResourcePathFromType(enCellType type) const;
    engine::SceneObject* Mesh() const { return TileMesh.Get(); }

    // Set by the segment that lays this tile out; none for a loose tile in the workspace.
    TWSegmentInstance* CurrentParent = nullptr;

    std::vector<std::unique_ptr<TWCoinInstance>> EditorCoins;
    std::vector<std::unique_ptr<TWObstacleInstance>> EditorObstacles;
    std::vector<std::unique_ptr<TWPowerupInstance>> EditorPowerups;
    std::vector<std::unique_ptr<TWCoinSetInstance>> EditorCoinSets;
    std::vector<std::unique_ptr<TWCoinCurveInstance>> EditorCoinCurves;

    using TWBaseInstance::Duplicate;
    void Duplicate(const TWCoinSetData& row) override;
    void Duplicate(const TWCoinCurveData& arc) override;
    void Duplicate(const TWObstacleData& obstacle);
    void Duplicate(const TWPowerupData& powerup);
    void Duplicate(const TWCoinData& coin);
    // Deferred: the record drops the item on the controller's next frame.
    void RemoveFromTile(TWBaseInstance* child);
    void SelectChildObject(TWBaseInstance& child);

    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _AddToScene(engine::Transform* parent, const engine::Vec3& position) override;
    void _SetPosition(const engine::Vec3& position) override;
    void _RemoveFromScene() override;
    engine::Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override;
    engine::Transform* GetCurrentTransform() override;
    void RemoveChild(TWBaseInstance* child) override;
    int32_t _GetPolyCountIncludingChildren() const override;
    void _SetDirty() override;
    // Triangles by kind, in the order first met: "Scenery", "Coins", each obstacle type,
    // "Powerups".
    const std::vector<std::pair<std::string, int32_t>>& PolyCounts() const { return m_PolyCounts; }

    void OnTileTypeChanged(enCellType type) override;
    void OnPowerupCreated(const std::shared_ptr<TWPowerupData>& powerup) override;
    void OnPowerupRemoved(const std::shared_ptr<TWPowerupData>& powerup) override;
    void OnObstacleCreated(const std::shared_ptr<TWObstacleData>& obstacle) override;
    void OnObstacleRemoved(const std::shared_ptr<TWObstacleData>& obstacle) override;
    void OnCoinCreated(const std::shared_ptr<TWCoinData>& coin) override;
    void OnCoinRemoved(const std::shared_ptr<TWCoinData>& coin) override;
    void OnCoinSetCreated(const std::shared_ptr<TWCoinSetData>& row) override;
    void OnCoinSetRemoved(const std::shared_ptr<TWCoinSetData>& row) override;
    void OnCoinCurveCreated(const std::shared_ptr<TWCoinCurveData>& arc) override;
    void OnCoinCurveRemoved(const std::shared_ptr<TWCoinCurveData>& arc) override;

private:
    // The drop-downs' entries, one list for every object of this kind.
    static inline std::vector<std::string> m_TileTypeDropdownContent;
    void SetMeshFromType(enCellType type);
    void UpdatePolyCounts();
    void AddChildrenToScene();
    void Revealed(TWBaseInstance& child);
    // The inspector's rows: the name with its triangle count and "Rename", the cell type, and
    // the buttons that add to the tile.
    void DrawNameWidget();
    void DrawTypeDropdownWidget();
    void DrawButtonsWidget();
    void Later(std::function<void()> operation);

    std::shared_ptr<TWTileData> data;
    GUIPopup m_TypeDropDown;
    engine::Ref<engine::SceneObject> TileMesh;
    engine::Transform* m_Parent = nullptr;
    engine::Ref<engine::Transform> m_ParentRef;
    engine::Vec3 m_Position{0};
    bool m_SelectNextCreatedObject = false;
    std::vector<std::pair<std::string, int32_t>> m_PolyCounts;
};
