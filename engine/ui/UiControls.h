#pragma once
// What the screens show now, for the development driver and tests: every named button on view,
// with its window rectangle in pixels and whether a tap would press it now, and every text.
//
//     for (const auto& c : UiControls::Controls()) { if (c.name == "Play" && c.pressable) ... }
//     UiControls::Press("Play");
#include "engine/math/Bounds.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Button;

struct ControlView {
    std::string name;
    Rect screen; // pixels from the window's lower left
    // Active, enabled, on screen, visible and not covered by a blocker or another control.
    bool pressable = false;
};

struct TextView {
    std::string text;
    Rect screen;
};

class UiControls {
public:
    static std::vector<ControlView> Controls();
    static std::vector<TextView> Texts();
    // Whether that text is on show now; unlike Texts(), it allocates nothing.
    static bool ShowsText(std::string_view wanted);
    // The first active named button, or null.
    static Button* Find(std::string_view name);
    // Clicks the named button when a tap could press it; false otherwise.
    static bool Press(std::string_view name);
    static bool IsPressable(const Button& button);
};

} // namespace engine
