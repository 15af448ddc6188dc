#pragma once
// The three coin settings that every coin row follows: bow height, length and coins per row.
#include "editor/BaseWindow.h"
#include "editor/TWGUIFloatWidget.h"

class GlobalCoinSettingsWindow : public BaseWindow {
public:
    GlobalCoinSettingsWindow();

protected:
    void _DrawWindow(int index) override;

private:
    TWGUIFloatWidget m_CoinHeightCurve;
    TWGUIFloatWidget m_CoinLength;
    TWGUIFloatWidget m_CoinsPerSet;
};
