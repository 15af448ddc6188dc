#include "editor/TWCoinSetInstance.h"

#include "editor/TWCoinMeshes.h"
#include "editor/TWCoinSetData.h"
#include "editor/TWItemKeys.h"
#include "engine/gui/Gui.h"

#include <cmath>
#include <fmt/format.h>

namespace {

std::string PositionText(const engine::Vec3& p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

} // namespace

TWCoinSetInstance::TWCoinSetInstance(TWBaseInstance& parent, std::shared_ptr<TWCoinSetData> data)
    : Data(std::move(data))
    , Parent(&parent)
    , m_XOffsetArea("X Offset", Data->XOffset())
    , m_YOffsetArea("Y Offset", Data->YOffset())
    , m_ZOffsetArea("Z Offset", Data->ZOffset())
    , m_CoinNumOffset("Coin Num Offset", static_cast<float>(Data->CoinNumOffset())) {
    Data->SubscribedEditorCoinSets.Add(*this);
    m_PositionWidget.OnPositionChanged = [this](const engine::Vec3& p) { Data->SetPosition(p); };
    _UpdateGUIWidgets();
}

TWCoinSetInstance::~TWCoinSetInstance() {
    Data->SubscribedEditorCoinSets.Remove(*this);
    _RemoveFromScene();
}

size_t TWCoinSetInstance::CoinMeshCount() const {
    return TWCoinMeshes::Standing(CoinMeshes);
}

std::string TWCoinSetInstance::_GetHeirarchyName() const {
    return "Coin Set " + PositionText(Data->Position());
}

void TWCoinSetInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));
}

void TWCoinSetInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    TWBaseInstance::_OnClickedInHeirarchy();
}

void TWCoinSetInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, false);
}

bool TWCoinSetInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Coin Set Inspector");
    const bool inside = DrawInspectorArea("CoinSetInspector");
    engine::Gui::Label("Position:");
    m_PositionWidget.OnDraw();
    engine::Gui::Space(8);
    bool curved = Data->Curved();
    if (engine::Gui::Toggle("Curved", curved)) {
        Data->SetCurved(curved);
    }
    engine::Gui::Space(8);
    Data->SetXOffset(m_XOffsetArea.OnDraw());
    Data->SetYOffset(m_YOffsetArea.OnDraw());
    Data->SetZOffset(m_ZOffsetArea.OnDraw());
    // Bounded by the record, so that no typed count makes a row without end.
    const float offset = std::trunc(m_CoinNumOffset.OnDraw());
    Data->SetCoinNumOffset(static_cast<int32_t>(std::fmax(
        std::fmin(offset, float{TWCoinSetData::MaxCoins}), -float{TWCoinSetData::MaxCoins})));
    engine::Gui::Space(8);
    if (engine::Gui::Button("Remove Coin")) {
        Parent->RemoveChild(this);
    }
    engine::Gui::EndArea();
    return inside;
}

void TWCoinSetInstance::_AddToScene(engine::Transform* /*parent*/, const engine::Vec3& /*at*/) {
    _PolyCount = TWCoinMeshes::Build(CoinMeshes, Data->CoinPositions(), *Parent, this);
    m_InScene = true;
}

void TWCoinSetInstance::_SetPosition(const engine::Vec3& /*position*/) {
    TWCoinMeshes::Place(CoinMeshes, Data->CoinPositions());
}

void TWCoinSetInstance::_RemoveFromScene() {
    TWCoinMeshes::Destroy(CoinMeshes);
    m_InScene = false;
    _PolyCount = 0;
}

engine::Vec3 TWCoinSetInstance::_GetWorldPosition() const {
    return TWCoinMeshes::Centre(CoinMeshes, *Parent);
}

void TWCoinSetInstance::_OnPostRender() {
    Parent->_OnPostRender();
}

void TWCoinSetInstance::_Update(float dt) {
    TWItemKeys::Move(Data->Position(), dt, [this](const engine::Vec3& p) { Data->SetPosition(p); });
    if (TWItemKeys::DuplicatePressed()) {
        Parent->Duplicate(*Data);
    }
}

void TWCoinSetInstance::Changed() {
    _SetPosition(Data->Position());
    _UpdateGUIWidgets();
    Parent->_SetDirty();
}

void TWCoinSetInstance::OnCoinSetDataPositionChanged() {
    Changed();
}

void TWCoinSetInstance::OnCoinSetDataCurveChanged() {
    Changed();
}

void TWCoinSetInstance::OnCoinSetDataLaneOffsetChanged() {
    Changed();
}

void TWCoinSetInstance::OnCoinSetDataYOffsetChanged() {
    Changed();
}

void TWCoinSetInstance::OnCoinSetDataZOffsetChanged() {
    Changed();
}

// The number of coins changed: the meshes follow it.
void TWCoinSetInstance::OnCoinSetDataRebuildCoins() {
    if (m_InScene && TWCoinMeshes::Standing(CoinMeshes) > 0) {
        _AddToScene(nullptr, Data->Position());
    }
}
