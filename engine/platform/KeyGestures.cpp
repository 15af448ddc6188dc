/*
 * Turns key presses into touch and accelerometer data fed to Input, so that readers of Input need
 * no keyboard code of their own. Update is called once a frame: it first moves the swipes under
 * way, then starts new ones and taps if enabled, and last settles the tilt. All of it shares one
 * GestureState, which keeps the live swipes, the last finger number and the last tilt fed.
 */
#include "engine/platform/KeyGestures.h"

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"

#include <array>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr int kFingerCount = 16;
constexpr float kEaseBackPerSecond = 12.0f;
constexpr float kLevel = 0.005f;

struct Swipe {
    int finger = 0;
    Vec2 start{0};
    Vec2 direction{0};
    int step = 0;
};

struct GestureState {
    bool enabled = false;
    std::vector<Swipe> swipes;
    int nextFinger = 0;
    float tilt = 0;
};

GestureState& State() {
    static GestureState state;
    return state;
}

Vec2 Centre() {
    return Vec2(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())) * 0.5f;
}

// Ids cycle through 1000 to 1015, starting at 1001, so gestures that overlap get different fingers
// unless sixteen more begin meanwhile.
int NextFinger() {
    GestureState& s = State();
    s.nextFinger = (s.nextFinger + 1) % kFingerCount;
    return KeyGestures::kFirstFinger + s.nextFinger;
}

// Each swipe moves a third of the way each frame, and ends in the frame after the last step.
void AdvanceSwipes() {
    std::erase_if(State().swipes, [](Swipe& swipe) {
        ++swipe.step;
        // Steps 1, 2 and 3 give 40, 80 and 120 pixels; step 4 is held at 3, so the touch ends
        // where it last moved.
        const int step = std::min(swipe.step, KeyGestures::kSwipeFrames);
        const float distance = KeyGestures::kSwipePixels * static_cast<float>(step) /
                               static_cast<float>(KeyGestures::kSwipeFrames);
        const bool done = swipe.step > KeyGestures::kSwipeFrames;
        Input::FeedTouch(swipe.finger, done ? TouchPhase::Ended : TouchPhase::Moved,
                         swipe.start + swipe.direction * distance, true);
        return done;
    });
}

void StartSwipes() {
    static const std::array<std::pair<Key, Vec2>, 4> kArrows{{
        {Key::Left, Vec2(-1, 0)},
        {Key::Right, Vec2(1, 0)},
        {Key::Up, Vec2(0, 1)},
        {Key::Down, Vec2(0, -1)},
    }};
    for (const auto& [key, direction] : kArrows) {
        if (Input::GetKeyDown(key)) {
            const Swipe swipe{NextFinger(), Centre(), direction, 0};
            Input::FeedTouch(swipe.finger, TouchPhase::Began, swipe.start, true);
            State().swipes.push_back(swipe);
        }
    }
}

void Tap() {
    if (Input::GetKeyDown(Key::Space)) {
        const int finger = NextFinger();
        Input::FeedTouch(finger, TouchPhase::Began, Centre(), true);
        Input::FeedTouch(finger, TouchPhase::Ended, Centre(), true);
    }
}

void FeedTilt(float tilt) {
    GestureState& s = State();
    // An unchanged tilt is not fed again, so once level this code leaves Input's acceleration
    // alone.
    if (tilt != s.tilt) {
        s.tilt = tilt;
        Input::FeedAcceleration(Vec3(tilt, -1, 0));
    }
}

void UpdateTilt(float deltaTime) {
    const GestureState& s = State();
    const float held = (Input::GetKey(Key::Right) ? KeyGestures::kTilt : 0.0f) -
                       (Input::GetKey(Key::Left) ? KeyGestures::kTilt : 0.0f);
    // Left and Right held together cancel to 0 and ease back as if released.
    if (s.enabled && held != 0) {
        FeedTilt(held);
        return;
    }
    // The exponential makes the decay independent of frame rate: in 1/60 s a tilt of 0.6 falls to
    // about 0.49, and it snaps to 0 after some 0.4 s.
    const float eased = s.tilt * std::exp(-kEaseBackPerSecond * deltaTime);
    FeedTilt(std::abs(eased) < kLevel ? 0.0f : eased);
}

} // namespace

void KeyGestures::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

bool KeyGestures::Enabled() {
    return State().enabled;
}

void KeyGestures::Update(float deltaTime) {
    // Runs before StartSwipes so that a new swipe's Began has a frame to itself. It also runs
    // while disabled, so swipes under way still end.
    AdvanceSwipes();
    if (State().enabled) {
        StartSwipes();
        Tap();
    }
    UpdateTilt(deltaTime);
}

void KeyGestures::Cancel() {
    for (const Swipe& swipe : State().swipes) {
        Input::FeedTouch(swipe.finger, TouchPhase::Canceled, swipe.start, true);
    }
    State().swipes.clear();
    FeedTilt(0);
}

} // namespace engine
