/*
 * Adds a coin arc's own fields to the inspector that coin rows and arcs share. Each draw hands the
 * widgets' values to the TWCoinCurveData setters, and the record's change calls come back through
 * the listener handlers to Changed, which moves the meshes, refills the widgets and marks the
 * parent dirty.
 */
#include "editor/TWCoinCurveInstance.h"

#include "editor/TWCoinCurveData.h"
#include "editor/TWEnumNames.h"
#include "engine/gui/Gui.h"

#include <cmath>

namespace {

constexpr int32_t kJumpTypes = 3;
// Counts typed into the inspector stay within what an arc may show.
constexpr float kMaxCount = float{CoinCurveGenerator::MaxArcCoins};

// The limits come before the cast because casting a float outside int32_t's range is undefined.
// 7.9 gives 7 and -2.5 gives -2; a NaN gives kMaxCount, as fmin returns its other operand.
int32_t Count(float value) {
    return static_cast<int32_t>(std::fmax(std::fmin(std::trunc(value), kMaxCount), -kMaxCount));
}

} // namespace

// The data parameter is moved into the base, so the fields below read the base's Data instead.
TWCoinCurveInstance::TWCoinCurveInstance(TWBaseInstance& parent,
                                         std::shared_ptr<TWCoinCurveData> data)
    : TWCoinRowInstance(parent, std::move(data), "Coin Curve")
    , m_CurrentSpeed("Current Speed", Data->CurrentSpeed())
    , m_MinCoin("Min Coins", static_cast<float>(Data->MinCoins()))
    , m_MaxCoin("Max Coins", static_cast<float>(Data->MaxCoins())) {
    TWFillEnumNames<CoinCurveGenerator::JumpType>(m_JumpTypeDropdownContent, kJumpTypes);
    _UpdateGUIWidgets();
}

void TWCoinCurveInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_CurrentSpeed.SetValue(Data->CurrentSpeed());
    m_MinCoin.SetValue(static_cast<float>(Data->MinCoins()));
    m_MaxCoin.SetValue(static_cast<float>(Data->MaxCoins()));
    // The list index is the enum's number, so the entries must stand in the enum's order from 0.
    m_JumpTypeDropdown.SetSelectedItemIndex(static_cast<int>(Data->JumpType()));
}

bool TWCoinCurveInstance::_DrawInspectorWindow() {
    const bool inside = BeginInspector("Coin Set Inspector", "CoinCurveInspector");
    engine::Gui::Space(16);
    Data->SetCurrentSpeed(m_CurrentSpeed.OnDraw());
    Data->SetMinCoins(Count(m_MinCoin.OnDraw()));
    Data->SetMaxCoins(Count(m_MaxCoin.OnDraw()));
    engine::Gui::Space(8);
    engine::Gui::Label("Type Of Jump:");
    const int jump = m_JumpTypeDropdown.List(m_JumpTypeDropdownContent);
    if (jump != static_cast<int>(Data->JumpType())) {
        Data->SetJumpType(static_cast<CoinCurveGenerator::JumpType>(jump));
    }
    engine::Gui::Space(8);
    bool fromCenter = Data->FromCenter();
    if (engine::Gui::Toggle("From Center", fromCenter)) {
        Data->SetFromCenter(fromCenter);
    }
    EndInspector();
    return inside;
}
