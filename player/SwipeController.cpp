/*
 * Turns the first game touch into a swipe direction or a tap, one step per call. A touch that
 * begins opens a record in currentSwipe; moving or lifting updates its end point. Length is judged
 * in world units through ToWorld, while Classify compares raw screen coordinates. A lift that
 * stays under the swipe distance goes to Tap, which keeps the time of the last tap between calls.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "player/InputManager.h"

#include <algorithm>
#include <cmath>

Swipe::SwipeDirection SwipeController::HandleControls(InputManager& inputManager) {
    const engine::Touch* touch = InputManager::FirstGameTouch();
    if (!touch) {
        return Swipe::SwipeDirection::None;
    }
    const float now = engine::Time::TimeSinceStart();
    const engine::Vec3 at(touch->position, 0);
    if (touch->phase == engine::TouchPhase::Began) {
        currentSwipe = Swipe{at, at, now, now};
    }
    const bool lifted =
        touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled;
    if (!currentSwipe || (touch->phase != engine::TouchPhase::Moved && !lifted)) {
        return Swipe::SwipeDirection::None;
    }
    currentSwipe->swipeEndTime = now;
    currentSwipe->swipeEnd = at;
    const float travelled =
        glm::distance(ToWorld(currentSwipe->swipeStart), ToWorld(currentSwipe->swipeEnd));
    if (travelled >= Swipe::minSwipeDistance) {
        const Swipe::SwipeDirection direction = Classify(*currentSwipe);
        if (direction != Swipe::SwipeDirection::None) {
            // Dropping the record limits a touch to one swipe: its later moves and its lift find
            // no record and return None, so the lift is not taken for a tap.
            currentSwipe.reset();
        }
        return direction;
    }
    if (lifted) {
        Tap(inputManager, *touch);
    }
    return Swipe::SwipeDirection::None;
}

void SwipeController::Tap(InputManager& inputManager, const engine::Touch& touch) {
    const float now = engine::Time::TimeSinceStart();
    inputManager.OnTouchTap(touch);
    // The second tap of a pair is reported as a plain tap first, then as a double tap. As tapTime
    // advances on each tap, a third quick tap makes another double.
    if (now < tapTime + doubleTapTime) {
        inputManager.OnTouchDoubleTap(touch);
    }
    tapTime = now;
}

engine::Vec3 SwipeController::ToWorld(const engine::Vec3& screen) {
    const engine::Vec3 atDepth(screen.x, screen.y, kWorldDepth);
    if (const engine::Camera* camera = engine::Camera::Main()) {
        return camera->ScreenToWorldPoint(atDepth);
    }
    // Without a camera, as the run's camera would see it: 45 degrees of view over the height.
    const float viewHeight =
        2.0f * kWorldDepth * std::tan(kFallbackFieldOfView * 0.5f * engine::kDegToRad);
    // The height is held to at least 1 to avoid dividing by zero. Screen origin is ignored, which
    // is harmless for distances because an offset cancels out.
    const float perPixel = viewHeight / static_cast<float>(std::max(engine::Screen::Height(), 1));
    return engine::Vec3(screen.x * perPixel, screen.y * perPixel, kWorldDepth);
}

Swipe::SwipeDirection SwipeController::Classify(const Swipe& swipe) {
    const float dx = swipe.swipeEnd.x - swipe.swipeStart.x;
    const float dy = swipe.swipeEnd.y - swipe.swipeStart.y;
    if (dy == 0 && dx == 0) {
        return Swipe::SwipeDirection::None;
    }
    // A tie counts as vertical: a move of (30, -30) is Down, while (40, -30) is Right.
    const bool horizontal = dy == 0 || std::fabs(dx) > std::fabs(dy);
    if (horizontal) {
        return dx > 0 ? Swipe::SwipeDirection::Right : Swipe::SwipeDirection::Left;
    }
    return dy > 0 ? Swipe::SwipeDirection::Up : Swipe::SwipeDirection::Down;
}
