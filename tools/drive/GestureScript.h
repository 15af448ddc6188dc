#pragma once
// The touches and keys of a gesture, one step a frame, fed into Input as a player's would be.
#include "engine/input/Input.h"
#include "engine/math/Math.h"

#include <deque>
#include <vector>

namespace curbstorm {

struct TouchStep {
    engine::TouchPhase phase = engine::TouchPhase::Began;
    engine::Vec2 position{0};
};

struct InputStep {
    std::vector<TouchStep> touches;
    std::vector<engine::Key> keysDown;
    std::vector<engine::Key> keysUp;
};

class GestureScript {
public:
    // A finger of its own, apart from the mouse's 0 and the key gestures'.
    static constexpr int kFinger = 7;

    void Tap(engine::Vec2 at);
    // A tap, a short pause and a second tap, close enough to count as a double tap.
    void DoubleTap(engine::Vec2 at);
    void Swipe(engine::Vec2 from, engine::Vec2 by);
    void PressKeys(const std::vector<engine::Key>& chord);
    void Tilt(float x) { tilt_ = x; }

    // The frame's step; called after the window's events, before anything reads Input.
    void Feed();
    bool Busy() const { return !steps_.empty(); }

private:
    std::deque<InputStep> steps_;
    float tilt_ = 0;
    bool tilted_ = false;
};

} // namespace curbstorm
