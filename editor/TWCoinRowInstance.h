#pragma once
// What a coin row's and a coin arc's scene objects share: the record they show, a coin mesh at
// every baked position under the parent's mesh, the position field, the keys that move and
// duplicate it, and one inspector place for each kind. Made for TWCoinSetData and
// TWCoinCurveData (see the .cpp).
#include "editor/TWGUIVector3Widget.h"
#include "editor/TWInspectedInstance.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <string>
#include <vector>

template <class RecordType, class ListenerType>
// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): virtual through TWBaseInstance.
class TWCoinRowInstance : public TWInspectedInstance<TWCoinRowInstance<RecordType, ListenerType>>,
                          public ListenerType {
public:
    TWCoinRowInstance(TWBaseInstance& parent, std::shared_ptr<RecordType> data, std::string kind);
    ~TWCoinRowInstance() override;

    const RecordType& Record() const { return *Data; }
    const std::shared_ptr<RecordType>& RecordPtr() const { return Data; }
    size_t CoinMeshCount() const;

    void _DrawGUIInHierarchy(int level) override { this->DrawHierarchyRow(level, false); }
    std::string _GetHeirarchyName() const override;
    void _OnClickedInHeirarchy() override;
    void _AddToScene(engine::Transform* parent, const engine::Vec3& position) override;
    void _SetPosition(const engine::Vec3& position) override;
    void _RemoveFromScene() override;
    engine::Vec3 _GetWorldPosition() const override;
    void _OnPostRender() override { Parent->_OnPostRender(); }
    void _Update(float dt) override;

    void OnCoinSetDataPositionChanged() override { Changed(); }
    // The number of coins changed: the meshes follow it.
    void OnCoinSetDataRebuildCoins() override;

protected:
    // The coins moved: meshes, fields and the parent's tile follow.
    void Changed();
    // The inspector's first rows (title, area, position) and its last (the remove button).
    bool BeginInspector(const std::string& title, const char* id);
    void EndInspector();

    std::shared_ptr<RecordType> Data;
    TWBaseInstance* Parent;
    std::vector<engine::Ref<engine::SceneObject>> CoinMeshes;
    bool m_InScene = false;
    TWGUIVector3Widget m_PositionWidget;

private:
    std::string m_Kind;
};
