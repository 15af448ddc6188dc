/*
 * Turns SDL events into engine input and window notices. Poll() builds a router for the call and
 * drains the queue through it; the router sorts events by type and hands input to Input and the
 * rest to the listener. The listener is called in the middle of the drain, so the app may pause or
 * resume while later events are still being routed. Touches also pass through the pump's finger
 * table, which lasts from one poll to the next.
 */
#include "engine/platform/EventPump.h"

#include "engine/input/Input.h"
#include "engine/platform/SdlKeys.h"
#include "engine/platform/Window.h"

#include <SDL.h>

namespace engine {

// Routes one event; a friend of the pump, so that SDL stays out of its header.
struct EventRouter {
    EventPump& pump;
    WindowEvents& listener;

    const Window& window() const { return *pump.window_; }
    void Route(const SDL_Event& e);
    void Key(const SDL_KeyboardEvent& e);
    void MouseButton(const SDL_MouseButtonEvent& e);
    void Finger(const SDL_TouchFingerEvent& e);
    void WindowEvent(const SDL_WindowEvent& e);
};

namespace {

std::optional<MouseButton> ButtonFromSdl(uint8_t button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

float WheelSteps(const SDL_MouseWheelEvent& e) {
    // preciseY keeps fractions of a step. A flipped wheel reports the opposite sign, so its -0.5
    // becomes 0.5.
    const float steps = e.preciseY;
    return e.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
}

} // namespace

void EventRouter::Route(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Key(e.key);
        break;
    case SDL_TEXTINPUT:
        Input::FeedText(e.text.text);
        break;
    case SDL_MOUSEMOTION:
        // SDL can also turn touches into mouse events marked with this id. The finger events
        // already report them, so passing these on would count a touch twice.
        if (e.motion.which != SDL_TOUCH_MOUSEID) {
            Input::FeedMouseMove(
                window().ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        MouseButton(e.button);
        break;
    case SDL_MOUSEWHEEL:
        Input::FeedMouseScroll(WheelSteps(e.wheel));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        Finger(e.tfinger);
        break;
    case SDL_WINDOWEVENT:
        WindowEvent(e.window);
        break;
    case SDL_QUIT:
        listener.OnCloseRequested();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        listener.OnShown(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        listener.OnShown(true);
        break;
    default:
        break;
    }
}

void EventRouter::Key(const SDL_KeyboardEvent& e) {
    // The engine:: is needed because the member function Key hides the type of that name.
    const engine::Key key = KeyFromSdl(e.keysym.sym);
    // A held key repeats its down event; only the first counts as a press, while repeated
    // characters still come through SDL_TEXTINPUT.
    if (key != engine::Key::None && !e.repeat) {
        Input::FeedKey(key, e.type == SDL_KEYDOWN);
    }
}

void EventRouter::MouseButton(const SDL_MouseButtonEvent& e) {
    const auto button = ButtonFromSdl(e.button);
    if (button && e.which != SDL_TOUCH_MOUSEID) {
        const Vec2 at = window().ToPixels(static_cast<float>(e.x), static_cast<float>(e.y));
        Input::FeedMouseButton(*button, e.type == SDL_MOUSEBUTTONDOWN, at);
    }
}

void EventRouter::Finger(const SDL_TouchFingerEvent& e) {
    // Touch positions come as fractions of the window, unlike the mouse's coordinates, hence the
    // other conversion.
    const Vec2 at = window().FractionToPixels(e.x, e.y);
    if (e.type == SDL_FINGERDOWN) {
        Input::FeedTouch(pump.fingers_.Acquire(e.touchId, e.fingerId), TouchPhase::Began, at);
        return;
    }
    const int id = pump.fingers_.Find(e.touchId, e.fingerId);
    // A finger forgotten by ReleaseFingers() while still down has no number, so its later moves
    // and its lift are dropped until it touches again.
    if (id < 0) {
        return;
    }
    const bool up = e.type == SDL_FINGERUP;
    Input::FeedTouch(id, up ? TouchPhase::Ended : TouchPhase::Moved, at);
    if (up) {
        pump.fingers_.Release(e.touchId, e.fingerId);
    }
}

void EventRouter::WindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        listener.OnFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        listener.OnFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        listener.OnShown(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        listener.OnShown(true);
        break;
    // Sent for resizes by the user and by the program alike.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        listener.OnResized();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        listener.OnCloseRequested();
        break;
    default:
        break;
    }
}

void EventPump::Poll(WindowEvents& listener) {
    EventRouter router{*this, listener};
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        router.Route(event);
    }
}

void EventPump::Wait(int milliseconds) {
    // Given no event to fill, SDL leaves the one that came in the queue, where the next Poll()
    // picks it up.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

} // namespace engine
