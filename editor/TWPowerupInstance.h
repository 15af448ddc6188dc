/*
 * Ties a shared power-up record to its visible object: the class is both an inspected editor
 * object and a listener on that record. Its inspector widgets hold copies of the values, which
 * _UpdateGUIWidgets refills from the record.
 */
#pragma once
// The editor's scene object for one power-up slot of a tile: its pickup's mesh, hierarchy row,
// inspector and keys.
#include "editor/GUIPopup.h"
#include "editor/TWGUIVector3Widget.h"
#include "editor/TWInspectedInstance.h"
#include "editor/TWPowerupDataListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <string>
#include <vector>

class TWPowerupData;
class TWTileInstance;

class TWPowerupInstance : public TWInspectedInstance<TWPowerupInstance>,
                          public TWPowerupDataListener {
public:
    TWPowerupInstance(TWTileInstance& parent, std::shared_ptr<TWPowerupData> data);
    ~TWPowerupInstance() override;

    // Static, as the path depends on the kind alone and can be asked for without an object.
    static std::string GetMeshResourcePathFromType(PowerUpType type);
    const TWPowerupData& Record() const { return *Data; }
    const std::shared_ptr<TWPowerupData>& RecordPtr() const { return Data; }
    // Null while the object is not in the scene.
    engine::SceneObject* Mesh() const { return PowerupMesh.Get(); }

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const engine::Vec3& position) override;
    // Places the mesh only and leaves the record unchanged.
    void _SetPosition(const engine::Vec3& position) override;
    void _RemoveFromScene() override;
    engine::Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override;
    void _Update(float dt) override;

    void OnTypeChanged(PowerUpType type) override;
    void OnSpawnChanceChanged(float chance) override;
    void OnPositionChanged(const engine::Vec3& position) override;
    void OnUseGlobalSpawnChanged(bool useGlobal) override;

private:
    // The drop-downs' entries, one list for every object of this kind.
    static inline std::vector<std::string> m_PowerupTypeDropdownContent;
    void SetMeshFromType(PowerUpType type);

    // Set once in the constructor and used without a null test, so it must never be empty.
    std::shared_ptr<TWPowerupData> Data;
    // Not owned; the tile must outlive this object, whose handlers call it on every change.
    TWTileInstance* TileParent;
    GUIPopup m_TypeDropDown;
    TWGUIVector3Widget m_PositionWidget;
    engine::Ref<engine::SceneObject> PowerupMesh;
    // The text as typed, kept apart from the number so that unfinished input survives between
    // draws.
    std::string m_SpawnChanceStr = "0";
};
