/*
 * Spreads gestures over frames. Tap, Swipe and the rest append steps to one queue, and each Feed
 * takes a single step from its front, so gestures queued together play one after another. Tilt
 * stands apart: it is a held value, not a step.
 */
#include "tools/drive/GestureScript.h"

namespace curbstorm {

namespace {

using engine::TouchPhase;

constexpr int kSwipeFrames = 4;
constexpr int kDoubleTapGapFrames = 4;

InputStep Touch(TouchPhase phase, engine::Vec2 at) {
    return {{{phase, at}}, {}, {}};
}

} // namespace

void GestureScript::Tap(engine::Vec2 at) {
    steps_.push_back(Touch(TouchPhase::Began, at));
    steps_.push_back(Touch(TouchPhase::Ended, at));
}

void GestureScript::DoubleTap(engine::Vec2 at) {
    Tap(at);
    for (int i = 0; i < kDoubleTapGapFrames; ++i) {
        // An empty step feeds nothing and merely lets a frame pass.
        steps_.push_back({});
    }
    Tap(at);
}

void GestureScript::Swipe(engine::Vec2 from, engine::Vec2 by) {
    steps_.push_back(Touch(TouchPhase::Began, from));
    // A swipe of 120 pixels moves to 30, 60, 90 and 120, and the finger lifts at 120.
    for (int i = 1; i <= kSwipeFrames; ++i) {
        const float t = static_cast<float>(i) / kSwipeFrames;
        steps_.push_back(Touch(TouchPhase::Moved, from + by * t));
    }
    steps_.push_back(Touch(TouchPhase::Ended, from + by));
}

void GestureScript::PressKeys(const std::vector<engine::Key>& chord) {
    steps_.push_back({{}, chord, {}});
    // Released in reverse, so the modifier pressed first is let go last.
    steps_.push_back({{}, {}, {chord.rbegin(), chord.rend()}});
}

void GestureScript::Feed() {
    // After the tilt returns to 0, tilted_ allows one more feed to level the device; then feeding
    // stops.
    if (tilt_ != 0 || tilted_) {
        engine::Input::FeedAcceleration(engine::Vec3(tilt_, -1, 0));
        tilted_ = tilt_ != 0;
    }
    if (steps_.empty()) {
        return;
    }
    const InputStep step = std::move(steps_.front());
    steps_.pop_front();
    for (engine::Key key : step.keysDown) {
        engine::Input::FeedKey(key, true);
    }
    for (engine::Key key : step.keysUp) {
        engine::Input::FeedKey(key, false);
    }
    for (const TouchStep& touch : step.touches) {
        engine::Input::FeedTouch(kFinger, touch.phase, touch.position);
    }
}

} // namespace curbstorm
