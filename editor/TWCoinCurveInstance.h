#pragma once
// The editor's scene object for one coin arc of a tile, shown at its own preview speed: a coin mesh
// at every baked position, under the parent's mesh so that the row moves with it.
#include "editor/GUIPopup.h"
#include "editor/TWBaseInstance.h"
#include "editor/TWCoinCurveDataListener.h"
#include "editor/TWGUIFloatWidget.h"
#include "editor/TWGUIVector3Widget.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <vector>

class TWCoinCurveData;

class TWCoinCurveInstance : public TWBaseInstance, public TWCoinCurveDataListener {
public:
    TWCoinCurveInstance(TWBaseInstance& parent, std::shared_ptr<TWCoinCurveData> data);
    ~TWCoinCurveInstance() override;

    const TWCoinCurveData& Record() const { return *Data; }
    const std::shared_ptr<TWCoinCurveData>& RecordPtr() const { return Data; }
    size_t CoinMeshCount() const;

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const engine::Vec3& position) override;
    void _SetPosition(const engine::Vec3& position) override;
    void _RemoveFromScene() override;
    engine::Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override;
    void _Update(float dt) override;

    void OnCoinSetDataPositionChanged() override;
    void OnJumpTypeChanged() override;
    void OnFromCenterChanged() override;
    void OnCoinSetDataRebuildCoins() override;

private:
    void Changed();

    std::shared_ptr<TWCoinCurveData> Data;
    TWBaseInstance* Parent;
    std::vector<engine::Ref<engine::SceneObject>> CoinMeshes;
    bool m_InScene = false;
    TWGUIFloatWidget m_CurrentSpeed;
    TWGUIFloatWidget m_MinCoin;
    TWGUIFloatWidget m_MaxCoin;
    TWGUIVector3Widget m_PositionWidget;
    GUIPopup m_JumpTypeDropdown;
};
