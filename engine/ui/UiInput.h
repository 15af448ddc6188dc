#pragma once
// Routes the frame's touches to controls. A touch presses the topmost enabled button under it and
// clicks it when it ends on that button; moving further than the drag threshold, or onto a scroll
// area, lets go without a click (and drags the scroll area the button sits in). Touches made from
// keys (`synthetic`) never press anything. Game input asks whether a touch belongs to the UI.
//
//     // the frame loop, right after the platform has fed Input:
//     UiInput::Process();
//     // game input:
//     if (UiInput::IsTouchOverControl(touch.fingerId)) { return; }
#include "engine/math/Math.h"

namespace engine {

class Control;

class UiInput {
public:
    static constexpr float kDefaultDragThreshold = 0.02f; // of the window's height

    static void Process();

    // The topmost control under a window point, enabled or not, or null.
    static Control* TopmostAt(Vec2 screen);
    static bool IsOverControl(Vec2 screen);
    // Whether the finger's touch began on a control (it stays the UI's until it ends), or is
    // over one now.
    static bool IsTouchOverControl(int fingerId);
    static bool AnyTouchOverControl();

    static float DragThreshold();
    static void SetDragThreshold(float fractionOfHeight);
    // Lets go of every press and drag without clicking, as when a screen changes.
    static void CancelAll();
};

} // namespace engine
