#pragma once
// The editor's scene object for one single coin of a tile: one coin mesh under the tile's mesh,
// a hierarchy row, an inspector and the movement keys. Nothing in the editor makes a single
// coin, so in practice no such object is made.
#include "editor/TWBaseInstance.h"
#include "editor/TWCoinDataListener.h"
#include "editor/TWGUIVector3Widget.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <string>

class TWCoinData;
class TWTileInstance;

class TWCoinInstance : public TWBaseInstance, public TWCoinDataListener {
public:
    TWCoinInstance(TWTileInstance& parent, std::shared_ptr<TWCoinData> data);
    ~TWCoinInstance() override;

    const TWCoinData& Record() const { return *Data; }
    const std::shared_ptr<TWCoinData>& RecordPtr() const { return Data; }
    engine::SceneObject* Mesh() const { return CoinMesh.Get(); }
    const engine::Vec3& WidgetPosition() const { return m_PositionWidget.Position(); }

    void _DrawGUIInHierarchy(int level) override;
    bool _DrawInspectorWindow() override;
    std::string _GetHeirarchyName() const override;
    void _UpdateGUIWidgets() override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const engine::Vec3& position) override;
    void _SetPosition(const engine::Vec3& position) override;
    void _RemoveFromScene() override;
    void _RefreshPositions() override {}
    engine::Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override;
    void _Update(float dt) override;

    // Single coins are never written to the level data, so a move marks nothing dirty.
    void OnCoinDataPositionChanged(const engine::Vec3& position) override;

private:
    // Set once, when the coin is made.
    engine::GuiRect m_InspectorWindowRect = InspectorRectOnScreen();
    std::shared_ptr<TWCoinData> Data;
    TWTileInstance* TileParent;
    TWGUIVector3Widget m_PositionWidget;
    engine::Ref<engine::SceneObject> CoinMesh;
};
