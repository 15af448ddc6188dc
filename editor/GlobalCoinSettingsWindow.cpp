/*
 * Edits the global coin settings through three number widgets. The widgets take their starting
 * values from TWSettings when the window is made, and each drawing writes all three back, changed
 * or not.
 */
#include "editor/GlobalCoinSettingsWindow.h"

#include "editor/TWCoinSetData.h"
#include "editor/TWSettings.h"
#include "engine/scene/Screen.h"

#include <cmath>

namespace {

constexpr float kHalfHeight = 75;

engine::GuiRect WindowRect() {
    // Whole pixels: the screen's middle is an integer halving.
    const int halfWidth = engine::Screen::WindowWidth() / 2;
    // A height of 1081 gives 540 here, so the window's top is at 540 - 75 = 465.
    const int halfHeight = engine::Screen::WindowHeight() / 2;
    const auto w = static_cast<float>(halfWidth);
    const auto h = static_cast<float>(halfHeight);
    return {w - TWSettings::CoinDialogWidth / 2, h - kHalfHeight, TWSettings::CoinDialogWidth,
            TWSettings::DialogHeight};
}

} // namespace

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings", WindowRect())
    , m_CoinHeightCurve("Curve Height", TWSettings::CoinHeightCurve())
    , m_CoinLength("Length", TWSettings::CoinLength())
    , m_CoinsPerSet("Coins Per Set", static_cast<float>(TWSettings::CoinNumberPerSpawn())) {}

void GlobalCoinSettingsWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    TWSettings::SetCoinHeightCurve(m_CoinHeightCurve.OnDraw());
    TWSettings::SetCoinLength(m_CoinLength.OnDraw());
    // Within what a row may hold, so that no setting makes a row without end.
    const float perSet = std::trunc(m_CoinsPerSet.OnDraw());
    // The clamp comes before the cast, since a float outside the range of int32_t has no defined
    // conversion. An entry of 12.9 gives 12 and -3.7 gives 0; for a NaN, fmin picks MaxCoins.
    const auto count = static_cast<int32_t>(
        std::fmax(std::fmin(perSet, static_cast<float>(TWCoinSetData::MaxCoins)), 0.0f));
    TWSettings::SetCoinNumberPerSpawn(count);
}
