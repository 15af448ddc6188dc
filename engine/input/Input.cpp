/*
 * Gathers one frame of input into a single shared InputState that the getters read and the Feed
 * methods write. Each frame BeginFrame must run first: it clears the one-frame flags, removes
 * finished touches and sets the others to rest, and the feeds then record what happened. Keys and
 * buttons become held states plus press and release edges, while the left mouse button can also
 * pass through FeedTouch as a finger. Touch phases are adjusted on the way in, so that a quick tap
 * shows its beginning and its end in separate frames.
 */
#include "engine/input/Input.h"

#include "engine/scene/Time.h"

#include <array>
#include <string>

namespace engine {

namespace {

// The left mouse button shares this id, and so its touch entry, with any finger fed as 0.
constexpr int kMouseFinger = 0;
constexpr float kMultiTapSeconds = 0.3f;
constexpr float kMultiTapPixels = 40.0f;

struct InputState {
    // The held arrays last across frames; down and up are edges that BeginFrame wipes.
    std::array<bool, static_cast<size_t>(Key::Count)> held{};
    std::array<bool, static_cast<size_t>(Key::Count)> down{};
    std::array<bool, static_cast<size_t>(Key::Count)> up{};
    std::array<bool, static_cast<size_t>(MouseButton::Count)> mouseHeld{};
    std::array<bool, static_cast<size_t>(MouseButton::Count)> mouseDown{};
    std::array<bool, static_cast<size_t>(MouseButton::Count)> mouseUp{};
    Vec2 mouse{0};
    float scroll = 0;
    std::string text;
    // Reads as a device at rest, with gravity straight down, until something is fed.
    Vec3 acceleration{0, -1, 0};
    bool mouseIsTouch = true;
    std::vector<Touch> touches;
    // Fingers lifted in the frame that they went down: they end in the next frame, so that every
    // touch is seen beginning.
    std::vector<int> endNextFrame;
    // Negative means that no touch has ended yet, so the first press counts as tap 1.
    float lastTapTime = -1;
    Vec2 lastTapPosition{0};
    int lastTapCount = 0;
};

InputState& State() {
    static InputState state;
    return state;
}

size_t Index(Key key) {
    return static_cast<size_t>(key);
}
size_t Index(MouseButton b) {
    return static_cast<size_t>(b);
}

// Returns the first match, or null. The pointer goes into the vector, so adding or erasing a touch
// invalidates it.
Touch* FindTouch(int fingerId) {
    for (Touch& t : State().touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

// Measures from the last release to this press. After a single tap released at 2.0 s, a press at
// 2.25 s and 10 pixels away returns 2; at 2.5 s it returns 1.
int NextTapCount(Vec2 position) {
    InputState& s = State();
    const float now = Time::RealtimeSinceStartup();
    const bool again = s.lastTapTime >= 0 && now - s.lastTapTime <= kMultiTapSeconds &&
                       glm::distance(position, s.lastTapPosition) <= kMultiTapPixels;
    return again ? s.lastTapCount + 1 : 1;
}

} // namespace

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

// An index outside 0..TouchCount()-1 throws std::out_of_range. Don't keep the reference past the
// next feed or BeginFrame.
const Touch& Input::GetTouch(int index) {
    return State().touches.at(static_cast<size_t>(index));
}

bool Input::GetKey(Key key) {
    return State().held[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    return State().down[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return State().up[Index(key)];
}

bool Input::AnyKeyDown() {
    for (bool d : State().down) {
        if (d) {
            return true;
        }
    }
    return false;
}

bool Input::GetMouseButton(MouseButton b) {
    return State().mouseHeld[Index(b)];
}
bool Input::GetMouseButtonDown(MouseButton b) {
    return State().mouseDown[Index(b)];
}
bool Input::GetMouseButtonUp(MouseButton b) {
    return State().mouseUp[Index(b)];
}
Vec2 Input::MousePosition() {
    return State().mouse;
}
float Input::MouseScrollDelta() {
    return State().scroll;
}
const std::string& Input::InputString() {
    return State().text;
}
Vec3 Input::Acceleration() {
    return State().acceleration;
}
void Input::SetMouseIsTouch(bool enabled) {
    State().mouseIsTouch = enabled;
}
bool Input::MouseIsTouch() {
    return State().mouseIsTouch;
}

void Input::BeginFrame() {
    InputState& s = State();
    s.down.fill(false);
    s.up.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.scroll = 0;
    s.text.clear();
    // Readers have had a whole frame to see these. Erasing must precede the deferred ends below,
    // or those would vanish unseen.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vec2(0);
        t.deltaTime = Time::UnscaledDeltaTime();
    }
    // Runs after the reset to Stationary, which would otherwise overwrite Ended. A finger canceled
    // meanwhile is already erased, hence the null check.
    for (int finger : s.endNextFrame) {
        if (Touch* t = FindTouch(finger)) {
            t->phase = TouchPhase::Ended;
        }
    }
    s.endNextFrame.clear();
}

// Sets an edge only when the state changes, so key repeat does not count as a new press. A press
// and release within one frame leave both edges set and held false.
void Input::FeedKey(Key key, bool isDown) {
    InputState& s = State();
    const size_t i = Index(key);
    if (isDown && !s.held[i]) {
        s.down[i] = true;
    }
    if (!isDown && s.held[i]) {
        s.up[i] = true;
    }
    s.held[i] = isDown;
}

void Input::FeedMouseButton(MouseButton button, bool isDown, Vec2 position) {
    InputState& s = State();
    const size_t i = Index(button);
    s.mouse = position;
    if (isDown && !s.mouseHeld[i]) {
        s.mouseDown[i] = true;
    }
    if (!isDown && s.mouseHeld[i]) {
        s.mouseUp[i] = true;
    }
    s.mouseHeld[i] = isDown;
    if (button == MouseButton::Left && s.mouseIsTouch) {
        FeedTouch(kMouseFinger, isDown ? TouchPhase::Began : TouchPhase::Ended, position);
    }
}

void Input::FeedMouseMove(Vec2 position) {
    InputState& s = State();
    s.mouse = position;
    // A hovering mouse has no touch to move, so only drags are passed on.
    if (s.mouseIsTouch && s.mouseHeld[Index(MouseButton::Left)]) {
        FeedTouch(kMouseFinger, TouchPhase::Moved, position);
    }
}

void Input::FeedMouseScroll(float delta) {
    // Adds up, since several wheel events can arrive in one frame.
    State().scroll += delta;
}
void Input::FeedText(const std::string& utf8) {
    State().text += utf8;
}
void Input::FeedAcceleration(const Vec3& acceleration) {
    State().acceleration = acceleration;
}

// Began adds a touch; the other phases update the one with this id and are ignored if there is
// none.
void Input::FeedTouch(int fingerId, TouchPhase phase, Vec2 position, bool synthetic) {
    InputState& s = State();
    Touch* t = FindTouch(fingerId);
    if (phase == TouchPhase::Began) {
        if (t) {
            t->phase = TouchPhase::Canceled; // a lost end; the new press starts afresh
        }
        Touch fresh;
        fresh.fingerId = fingerId;
        fresh.position = position;
        fresh.phase = TouchPhase::Began;
        fresh.synthetic = synthetic;
        fresh.tapCount = NextTapCount(position);
        s.touches.push_back(fresh);
        return;
    }
    // A touch that has ended or been let go of takes no more news until it is gone.
    if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
        return;
    }
    // Sums the steps of a frame: moves of 3 and 4 pixels give 7. It needs the old position, so it
    // comes before the assignment.
    t->deltaPosition += position - t->position;
    t->position = position;
    if (phase == TouchPhase::Moved) {
        // A touch that moves in its first frame still reads as Began; only its position and delta
        // change.
        if (t->phase != TouchPhase::Began) {
            t->phase = TouchPhase::Moved;
        }
        return;
    }
    // Keeps Began visible for this frame and leaves the end to BeginFrame. A cancel is not put
    // off.
    if (t->phase == TouchPhase::Began && phase == TouchPhase::Ended) {
        s.endNextFrame.push_back(fingerId);
    } else {
        t->phase = phase;
    }
    // Recorded at once even when the visible end is deferred, so tap timing follows the real
    // release. A canceled touch leaves the tap memory alone.
    if (phase == TouchPhase::Ended) {
        s.lastTapTime = Time::RealtimeSinceStartup();
        s.lastTapPosition = position;
        s.lastTapCount = t->tapCount;
    }
}

void Input::ReleaseAll() {
    InputState& s = State();
    for (size_t i = 0; i < s.held.size(); ++i) {
        if (s.held[i]) {
            s.up[i] = true;
            s.held[i] = false;
        }
    }
    s.mouseHeld.fill(false);
    // Canceled touches stay readable until the next BeginFrame, which erases them before it looks
    // at deferred ends.
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Canceled;
    }
}

} // namespace engine
