/*
 * Turns touches into events once per frame, through one of two detectors chosen by
 * useSwipeMethod1. Method 1 picks a finger, sums its movement in TrackTouch, puts a recognised
 * swipe in m_SwipeQueue and drains the queue in the same Update. The other detector keeps its own
 * state and hands back a swipe for Update to raise. Events go out through the virtual OnTouch
 * methods.
 */
#include "player/InputManager.h"

#include "core/DrawingSettings.h"
#include "core/GameData.h"
#include "engine/platform/KeyGestures.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiInput.h"

#include <cmath>

void InputManager::Awake() {
    Instance = this;
    m_Tracking = true;
}

void InputManager::Start() {
    // Taller screens keep the thresholds already in the fields. On shorter ones a HeightMultiplier
    // of 0.5 gives 30 * 0.5 = 15 pixels sideways and 20 * 0.5 = 10 up or down.
    if (static_cast<float>(engine::Screen::Height()) < kReferenceHeight) {
        DrawingSettings::DetectDimensions();
        MinXSwipeDelta = DefaultXSwipeDelta * DrawingSettings::HeightMultiplier;
        MinYSwipeDelta = DefaultYSwipeDelta * DrawingSettings::HeightMultiplier;
    }
}

void InputManager::Update() {
    // On a desktop the arrow keys and Space stand in for fingers, but only while a run is on.
    engine::KeyGestures::SetEnabled(GameData::GameState == GameState::Playing);
    if (useSwipeMethod1) {
        UpdateMethod1();
        return;
    }
    const Swipe::SwipeDirection swipe = swipeController.HandleControls(*this);
    if (swipe != Swipe::SwipeDirection::None) {
        OnTouchSwipe(swipe);
    }
}

const engine::Touch* InputManager::FirstGameTouch() {
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (!engine::UiInput::IsTouchOverControl(touch.fingerId)) {
            return &touch;
        }
    }
    return nullptr;
}

void InputManager::UpdateMethod1() {
    if (m_DoubleTapCountdown > 0) {
        m_DoubleTapCountdown -= engine::Time::DeltaTime();
    }
    if (const engine::Touch* first = FirstGameTouch()) {
        // Followed by finger id, because a touch's place in the list can change when another
        // finger lifts.
        m_FirstTouchIndex = first->fingerId;
    }
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch& touch = engine::Input::GetTouch(i);
        if (touch.fingerId == m_FirstTouchIndex) {
            TrackTouch(touch);
            break;
        }
    }
    RaiseQueuedSwipes();
}

void InputManager::TrackTouch(const engine::Touch& touch) {
    // tapCount stays up while the finger is held, so the countdown limits the reports: a double
    // tap held for 1.2 seconds gives about three.
    if (m_DoubleTapCountdown <= 0 && touch.tapCount >= 2) {
        m_HasDoubleTapped = true;
        OnTouchDoubleTap(touch);
        m_DoubleTapCountdown = kDoubleTapRepeat;
    }
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        OnTouchBegin(touch);
        break;
    case engine::TouchPhase::Moved:
        OnTouchMoved(touch);
        if (m_Tracking) {
            m_PositionTrack += touch.deltaPosition;
            const Swipe::SwipeDirection swipe = DetectSwipe(m_PositionTrack);
            if (swipe != Swipe::SwipeDirection::None) {
                m_SwipeQueue.push_back(swipe);
                // One swipe per touch: tracking resumes when the finger lifts. With a threshold of
                // 20, two moves of 12 pixels add up to 24 and trigger it at the second.
                m_Tracking = false;
            }
        }
        break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled:
        OnTouchEnded(touch);
        if (m_Tracking) {
            // May queue None, which RaiseQueuedSwipes takes out and reads as the end of the queue.
            m_SwipeQueue.push_back(DetectSwipe(m_PositionTrack));
        }
        ResetTracking();
        break;
    case engine::TouchPhase::Stationary:
        break;
    }
}

void InputManager::RaiseQueuedSwipes() {
    for (;;) {
        const Swipe::SwipeDirection swipe = GetSwipeData();
        if (swipe == Swipe::SwipeDirection::None) {
            return;
        }
        OnTouchSwipe(swipe);
    }
}

Swipe::SwipeDirection InputManager::GetSwipeData() {
    if (m_SwipeQueue.empty()) {
        return Swipe::SwipeDirection::None;
    }
    const Swipe::SwipeDirection swipe = m_SwipeQueue.front();
    m_SwipeQueue.pop_front();
    return swipe;
}

Swipe::SwipeDirection InputManager::DetectSwipe(engine::Vec2 swipePositionData) const {
    // Fractions are dropped, so 20.9 pixels does not exceed a threshold of 20. Only the larger
    // axis is tested, and a tie counts as vertical: with thresholds of 15 and 10, a move of (14,
    // 12) is no swipe.
    const float ax = std::trunc(std::fabs(swipePositionData.x));
    const float ay = std::trunc(std::fabs(swipePositionData.y));
    if (ax > ay) {
        if (ax <= MinXSwipeDelta) {
            return Swipe::SwipeDirection::None;
        }
        return swipePositionData.x > 0 ? Swipe::SwipeDirection::Right : Swipe::SwipeDirection::Left;
    }
    if (ay <= MinYSwipeDelta) {
        return Swipe::SwipeDirection::None;
    }
    return swipePositionData.y > 0 ? Swipe::SwipeDirection::Up : Swipe::SwipeDirection::Down;
}

// Reading clears the flag, so several double taps between two reads count as one.
bool InputManager::HasDoubleTapped() {
    const bool tapped = m_HasDoubleTapped;
    m_HasDoubleTapped = false;
    return tapped;
}

void InputManager::ResetTracking() {
    m_PositionTrack = engine::Vec2(0);
    m_Tracking = true;
}

// An override that does not call this base method keeps the event from its subscribers; the same
// holds for the OnTouch methods below.
void InputManager::OnTouchBegin(const engine::Touch& t) {
    TouchBegin.Invoke(*this, t);
}
void InputManager::OnTouchMoved(const engine::Touch& t) {
    TouchMoved.Invoke(*this, t);
}
void InputManager::OnTouchEnded(const engine::Touch& t) {
    TouchEnded.Invoke(*this, t);
}
void InputManager::OnTouchSwipe(Swipe::SwipeDirection s) {
    TouchSwipe.Invoke(*this, s);
}
void InputManager::OnTouchTap(const engine::Touch& t) {
    TouchTap.Invoke(*this, t);
}
void InputManager::OnTouchDoubleTap(const engine::Touch& t) {
    TouchDoubleTap.Invoke(*this, t);
}
