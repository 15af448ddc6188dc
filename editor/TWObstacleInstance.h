/*
 * Joins two roles in one class. The overrides with a leading underscore answer the editor when it
 * draws, updates, places or removes the object, while the On... overrides answer the obstacle
 * record when a value or coin row changes. Both sides meet in Data, the record the object shares,
 * and in two mesh references, one for each pose. Edits belong in the record, so that every
 * listener hears of them.
 */
#pragma once
// The editor's scene object for one obstacle of a tile: the obstacle's mesh at its start pose in
// the tile mesh and, while selected, a translucent copy at the end pose, the path between them and
// the bounds; the keys move and turn either pose. It may carry coin rows of its own.
#include "editor/GUIPopup.h"
#include "editor/TWGUIFloatWidget.h"
#include "editor/TWGUIVector3Widget.h"
#include "editor/TWInspectedInstance.h"
#include "editor/TWObstacleDataListener.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <string>
#include <vector>

// The names alone are enough for the pointers and references below; code that reads a record or
// destroys a coin-row object needs the full types.
class TWObstacleData;
class TWTileInstance;
class TWCoinSetInstance;

class TWObstacleInstance : public TWInspectedInstance<TWObstacleInstance>,
                           public TWObstacleDataListener {
public:
    TWObstacleInstance(TWTileInstance& parent, std::shared_ptr<TWObstacleData> data);
    // Defined outside the header, because destroying EditorCoinSets needs the full
    // TWCoinSetInstance, which is only declared here.
    ~TWObstacleInstance() override;

    static std::string GetMeshResourcePathFromType(TRObstacleType type);
    const TWObstacleData& Record() const { return *Data; }
    const std::shared_ptr<TWObstacleData>& RecordPtr() const { return Data; }
    engine::SceneObject* Mesh() const { return ObstacleMesh.Get(); }
    engine::SceneObject* EndMesh() const { return ObstacleEndMesh.Get(); }

    // Owns the objects of the carried coin rows. Being declared before Data, the widgets and the
    // mesh references, the list is destroyed after them unless it is emptied earlier, so a row's
    // destructor must not lean on them.
    std::vector<std::unique_ptr<TWCoinSetInstance>> EditorCoinSets;

    void _DrawGUIInHierarchy(int level) override;
    void _DrawExpandedGUI(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _OnLostFocusInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const engine::Vec3& position) override;
    void _RemoveFromScene() override;
    engine::Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override;
    engine::Transform* GetCurrentTransform() override;
    void RemoveChild(TWBaseInstance* child) override;
    using TWBaseInstance::Duplicate;
    // A carried row is copied onto this obstacle.
    void Duplicate(const TWCoinSetData& row) override;
    void _Update(float dt) override;
    void _SetDirty() override;

    void OnTypeChanged(TRObstacleType type) override;
    void OnScaleChanged(float scale) override;
    // The handlers without a parameter are not told the new value and have to read it from Data.
    void OnSpeedChanged() override;
    void OnRotationSpeedChanged() override;
    void OnActivationDistanceChanged() override;
    void OnRotationActivationDistanceChanged() override;
    // Start and end arrive together, so a change of one pose also hands over the other.
    void OnPositionsChanged(const engine::Vec3& start, const engine::Vec3& end) override;
    void OnRotationsChanged(const engine::Vec3& start, const engine::Vec3& end) override;
    void OnAnimationOverrideChanged() override;
    void OnHitSoundChanged() override;
    void OnIdleSoundChanged() override;
    void OnCoinSetCreated(const std::shared_ptr<TWCoinSetData>& row) override;
    void OnCoinSetRemoved(const std::shared_ptr<TWCoinSetData>& row) override;

private:
    // The drop-downs' entries, one list for every object of this kind.
    static inline std::vector<std::string> m_ObstacleTypeDropdownContent;
    static inline std::vector<std::string> m_HitSoundDropdownContent;
    static inline std::vector<std::string> m_IdleSoundDropdownContent;
    static inline std::vector<std::string> m_AnimationOverrideDropDownContent;
    void SetMeshFromType(TRObstacleType type);
    void Place(engine::SceneObject& mesh, const engine::Vec3& position,
               const engine::Vec3& rotation) const;
    void Changed(const char* line);
    void MovePoses(float dt);
    void TurnKeys();
    void LaneKeys();
    void UpdateEndMesh();
    void DrawBounds(const engine::Vec3& at) const;

    // Shared ownership keeps the record alive at least as long as this object.
    std::shared_ptr<TWObstacleData> Data;
    // Not owned: the tile has to outlive this object.
    TWTileInstance* TileParent;
    TWGUIVector3Widget m_StartPositionWidget;
    TWGUIVector3Widget m_EndPositionWidget;
    TWGUIVector3Widget m_StartRotationWidget;
    TWGUIVector3Widget m_EndRotationWidget;
    TWGUIFloatWidget m_ActivationDistanceWidget;
    TWGUIFloatWidget m_RotationActivationDistanceWidget;
    TWGUIFloatWidget m_SpeedWidget;
    TWGUIFloatWidget m_RotationSpeedWidget;
    GUIPopup m_TypeDropDown;
    GUIPopup m_HitSoundDropDown;
    GUIPopup m_IdleSoundDropDown;
    GUIPopup m_AnimationOverrideDropDown;
    engine::Ref<engine::SceneObject> ObstacleMesh;
    engine::Ref<engine::SceneObject> ObstacleEndMesh;
    // Both corners start at zero, a box of no size at the origin.
    engine::Vec3 m_BoundsMin{0};
    engine::Vec3 m_BoundsMax{0};
};
