/*
 * Shows one coin row in an inspector and carries values between the widgets and the shared coin
 * row data. Each draw passes what the widgets return to the data's setters, while
 * _UpdateGUIWidgets goes the other way and loads the widgets from the data.
 */
#include "editor/TWCoinSetInstance.h"

#include "editor/TWCoinSetData.h"
#include "engine/gui/Gui.h"

#include <cmath>

TWCoinSetInstance::TWCoinSetInstance(TWBaseInstance& parent, std::shared_ptr<TWCoinSetData> data)
    : TWCoinRowInstance(parent, std::move(data), "Coin Set")
    , m_XOffsetArea("X Offset", Data->XOffset())
    , m_YOffsetArea("Y Offset", Data->YOffset())
    , m_ZOffsetArea("Z Offset", Data->ZOffset())
    , m_CoinNumOffset("Coin Num Offset", static_cast<float>(Data->CoinNumOffset())) {
    // The initialiser list gives the position widget no value; this call does.
    _UpdateGUIWidgets();
}

void TWCoinSetInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
    m_XOffsetArea.SetValue(Data->XOffset());
    m_YOffsetArea.SetValue(Data->YOffset());
    m_ZOffsetArea.SetValue(Data->ZOffset());
    m_CoinNumOffset.SetValue(static_cast<float>(Data->CoinNumOffset()));
}

bool TWCoinSetInstance::_DrawInspectorWindow() {
    const bool inside = BeginInspector("Coin Set Inspector", "CoinSetInspector");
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
    // The clamp comes before the cast, because a float beyond the int32_t range has no defined
    // conversion. 2.9 becomes 2, 250 becomes 100 and -250 becomes -100.
    Data->SetCoinNumOffset(static_cast<int32_t>(std::fmax(
        std::fmin(offset, float{TWCoinSetData::MaxCoins}), -float{TWCoinSetData::MaxCoins})));
    EndInspector();
    return inside;
}
