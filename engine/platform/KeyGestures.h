#pragma once
// Keys as a phone's gestures on a desktop, while the game wants them (during a run): an arrow key
// swipes from the screen's centre, 120 pixels in its direction over 3 frames; holding Left or Right
// also tilts the accelerometer, which eases back when let go; Space taps. The touches are
// synthetic, so they never press a control.
//
//     KeyGestures::SetEnabled(true);   // a run began
#include "engine/math/Math.h"

namespace engine {

class KeyGestures {
public:
    static constexpr float kSwipePixels = 120.0f;
    static constexpr int kSwipeFrames = 3;
    static constexpr float kTilt = 0.6f;
    static constexpr int kFirstFinger = 1000;

    static void SetEnabled(bool enabled);
    static bool Enabled();
    // The frame loop's step, once the frame's keys are in Input.
    static void Update(float deltaTime);
    // Drops the gestures under way and levels the accelerometer, as when focus is lost.
    static void Cancel();
};

} // namespace engine
