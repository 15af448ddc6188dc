#pragma once
// The captured log, oldest first: warnings yellow, errors and exceptions red.
#include "editor/BaseWindow.h"

class DebugLogWindow : public BaseWindow {
public:
    static constexpr float WindowWidth = 400;
    static constexpr float WindowHeight = 400;

    DebugLogWindow();

protected:
    void _DrawWindow(int index) override;
};
