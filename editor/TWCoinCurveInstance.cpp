#include "editor/TWCoinCurveInstance.h"

#include "editor/TWCoinCurveData.h"
#include "editor/TWCoinMeshes.h"
#include "editor/TWEnumNames.h"
#include "editor/TWItemKeys.h"
#include "engine/gui/Gui.h"

#include <cmath>
#include <fmt/format.h>

namespace {

constexpr int32_t kJumpTypes = 3;
// Counts typed into the inspector stay within what an arc may show.
constexpr float kMaxCount = float{CoinCurveGenerator::MaxArcCoins};

std::string PositionText(const engine::Vec3& p) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

int32_t Count(float value) {
    return static_cast<int32_t>(std::fmax(std::fmin(std::trunc(value), kMaxCount), -kMaxCount));
}

} // namespace

TWCoinCurveInstance::TWCoinCurveInstance(TWBaseInstance& parent,
                                         std::shared_ptr<TWCoinCurveData> data)
    : Data(std::move(data))
    , Parent(&parent)
    , m_CurrentSpeed("Current Speed", Data->CurrentSpeed())
    , m_MinCoin("Min Coins", static_cast<float>(Data->MinCoins()))
    , m_MaxCoin("Max Coins", static_cast<float>(Data->MaxCoins())) {
    Data->SubscribedEditorCoinSets.Add(*this);
    m_PositionWidget.OnPositionChanged = [this](const engine::Vec3& p) { Data->SetPosition(p); };
    _UpdateGUIWidgets();
}

TWCoinCurveInstance::~TWCoinCurveInstance() {
    Data->SubscribedEditorCoinSets.Remove(*this);
    _RemoveFromScene();
}

size_t TWCoinCurveInstance::CoinMeshCount() const {
    return TWCoinMeshes::Standing(CoinMeshes);
}

std::string TWCoinCurveInstance::_GetHeirarchyName() const {
    return "Coin Curve " + PositionText(Data->Position());
}

void TWCoinCurveInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
    m_JumpTypeDropdown.SetSelectedItemIndex(static_cast<int>(Data->JumpType()));
}

void TWCoinCurveInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    TWBaseInstance::_OnClickedInHeirarchy();
}

void TWCoinCurveInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, false);
}

bool TWCoinCurveInstance::_DrawInspectorWindow() {
    static const auto jumpTypes = TWEnumNames<CoinCurveGenerator::JumpType>(kJumpTypes);
    _DrawInspectorHeader("Coin Set Inspector");
    const bool inside = DrawInspectorArea("CoinCurveInspector");
    engine::Gui::Label("Position:");
    m_PositionWidget.OnDraw();
    engine::Gui::Space(16);
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    Data->SetMinCoins(Count(m_MinCoin.OnDraw()));
    Data->SetMaxCoins(Count(m_MaxCoin.OnDraw()));
    engine::Gui::Space(8);
    engine::Gui::Label("Type Of Jump:");
    const int jump = m_JumpTypeDropdown.List(jumpTypes);
    if (jump != static_cast<int>(Data->JumpType())) {
        Data->SetJumpType(static_cast<CoinCurveGenerator::JumpType>(jump));
    }
    engine::Gui::Space(8);
    bool fromCenter = Data->FromCenter();
    if (engine::Gui::Toggle("From Center", fromCenter)) {
        Data->SetFromCenter(fromCenter);
    }
    engine::Gui::Space(8);
    if (engine::Gui::Button("Remove Coin")) {
        Parent->RemoveChild(this);
    }
    engine::Gui::EndArea();
    return inside;
}

void TWCoinCurveInstance::_AddToScene(engine::Transform* /*parent*/, const engine::Vec3& /*at*/) {
    _PolyCount = TWCoinMeshes::Build(CoinMeshes, Data->CoinPositions(), *Parent, this);
    m_InScene = true;
}

void TWCoinCurveInstance::_SetPosition(const engine::Vec3& /*position*/) {
    TWCoinMeshes::Place(CoinMeshes, Data->CoinPositions());
}

void TWCoinCurveInstance::_RemoveFromScene() {
    TWCoinMeshes::Destroy(CoinMeshes);
    m_InScene = false;
    _PolyCount = 0;
}

engine::Vec3 TWCoinCurveInstance::_GetWorldPosition() const {
    return TWCoinMeshes::Centre(CoinMeshes, *Parent);
}

void TWCoinCurveInstance::_OnPostRender() {
    Parent->_OnPostRender();
}

void TWCoinCurveInstance::_Update(float dt) {
    TWItemKeys::Move(Data->Position(), dt, [this](const engine::Vec3& p) { Data->SetPosition(p); });
    if (TWItemKeys::DuplicatePressed()) {
        Parent->Duplicate(*Data);
    }
}

void TWCoinCurveInstance::Changed() {
    _SetPosition(Data->Position());
    _UpdateGUIWidgets();
    Parent->_SetDirty();
}

void TWCoinCurveInstance::OnCoinSetDataPositionChanged() {
    Changed();
}

void TWCoinCurveInstance::OnJumpTypeChanged() {
    Changed();
}

void TWCoinCurveInstance::OnFromCenterChanged() {
    Changed();
}

void TWCoinCurveInstance::OnCoinSetDataRebuildCoins() {
    if (m_InScene && TWCoinMeshes::Standing(CoinMeshes) > 0) {
        _AddToScene(nullptr, Data->Position());
    }
}
