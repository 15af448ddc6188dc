#pragma once
// The editor's scene object for one coin row, on a tile or carried by an obstacle: a coin mesh
// at every baked position, under the parent's mesh so that the row moves with it.
#include "editor/TWBaseInstance.h"
#include "editor/TWCoinSetDataListener.h"
#include "editor/TWGUIFloatWidget.h"
#include "editor/TWGUIVector3Widget.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <vector>

class TWCoinSetData;

class TWCoinSetInstance : public TWBaseInstance, public TWCoinSetDataListener {
public:
    TWCoinSetInstance(TWBaseInstance& parent, std::shared_ptr<TWCoinSetData> data);
    ~TWCoinSetInstance() override;

    const TWCoinSetData& Record() const { return *Data; }
    const std::shared_ptr<TWCoinSetData>& RecordPtr() const { return Data; }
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
    void OnCoinSetDataCurveChanged() override;
    void OnCoinSetDataLaneOffsetChanged() override;
    void OnCoinSetDataYOffsetChanged() override;
    void OnCoinSetDataZOffsetChanged() override;
    void OnCoinSetDataRebuildCoins() override;

private:
    void Changed();

    std::shared_ptr<TWCoinSetData> Data;
    TWBaseInstance* Parent;
    std::vector<engine::Ref<engine::SceneObject>> CoinMeshes;
    bool m_InScene = false;
    TWGUIFloatWidget m_XOffsetArea;
    TWGUIFloatWidget m_YOffsetArea;
    TWGUIFloatWidget m_ZOffsetArea;
    TWGUIFloatWidget m_CoinNumOffset;
    TWGUIVector3Widget m_PositionWidget;
};
