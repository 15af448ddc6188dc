#pragma once
// What the player's fingers, mouse, keys and the accelerometer did this frame. The platform layer
// feeds it before the frame's callbacks run; screen positions are pixels from the lower left.
//
//     for (int i = 0; i < Input::TouchCount(); ++i) { const Touch& t = Input::GetTouch(i); ... }
//     if (Input::GetKeyDown(Key::Escape)) { ... }
#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
    // Made from keys rather than a finger or the mouse; such touches never press a control.
    bool synthetic = false;
};

enum class Key {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Left,
    Right,
    Up,
    Down,
    Space,
    Escape,
    Return,
    Backspace,
    Tab,
    Delete,
    Home,
    End,
    PageUp,
    PageDown,
    LeftShift,
    RightShift,
    LeftCtrl,
    RightCtrl,
    LeftAlt,
    RightAlt,
    LeftSuper,
    RightSuper,
    Comma,
    Period,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Slash,
    Backslash,
    Semicolon,
    Quote,
    Backquote,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

enum class MouseButton { Left, Right, Middle, Count };

class Input {
public:
    static int TouchCount();
    static const Touch& GetTouch(int index);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key); // went down this frame
    static bool GetKeyUp(Key key);
    static bool AnyKeyDown();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);
    static Vec2 MousePosition();
    static float MouseScrollDelta();
    // Text typed this frame, as UTF-8.
    static const std::string& InputString();
    // The accelerometer, in units of gravity; x leans right.
    static Vec3 Acceleration();
    // When false, the mouse does not act as a touch (the desktop editor turns it off).
    static void SetMouseIsTouch(bool enabled);
    static bool MouseIsTouch();

    // The platform layer's side, called in this order each frame.
    static void BeginFrame();
    static void FeedKey(Key key, bool down);
    static void FeedMouseButton(MouseButton button, bool down, Vec2 position);
    static void FeedMouseMove(Vec2 position);
    static void FeedMouseScroll(float delta);
    static void FeedText(const std::string& utf8);
    // A finger's state; a finger not fed in a frame that had it moving becomes stationary.
    static void FeedTouch(int fingerId, TouchPhase phase, Vec2 position, bool synthetic = false);
    static void FeedAcceleration(const Vec3& acceleration);
    // Lets go of everything held, as when the window loses focus.
    static void ReleaseAll();
};

} // namespace engine
