#pragma once
// Turns the frame's raw touches into the game's gestures: swipes in four directions, taps and
// double taps. One behaviour of the game scene, published in Instance; it raises its events in
// its own per-frame pass and the handlers run at once inside it.
//
//     InputManager::Instance->TouchSwipe.Subscribe(
//         [](InputManager&, Swipe::SwipeDirection direction) { ... });
//
// Two detectors: method 1 follows the first finger in pixels and queues swipes (no taps); method
// 2 (the SwipeController) compares the start and the end of the first touch in the world in
// front of the camera and reports taps and double taps too.
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/UiEvent.h"

#include <cstdint>
#include <deque>
#include <optional>

// One touch followed by method 2: where and when it started and where it is now.
class Swipe {
public:
    enum class SwipeDirection : int32_t { Up = 0, Down = 1, Left = 2, Right = 3, None = 4 };

    // World units at the camera's depth 2 that a finger must travel to swipe.
    static constexpr float minSwipeDistance = 0.1f;

    engine::Vec3 swipeStart{0};
    engine::Vec3 swipeEnd{0};
    float swipeStartTime = 0;
    float swipeEndTime = 0;
};

// A gesture kept for a moment to replay later: a jump swiped while falling.
class QueueableAction {
public:
    enum class QueueableActionType : int32_t { JUMP = 0 };

    QueueableActionType Type = QueueableActionType::JUMP;
    float TimeOfArrival = 0;
};

class InputManager;

// Method 2: the first touch's start against its current place, in the world.
class SwipeController {
public:
    static constexpr float doubleTapTime = 0.3f;
    // Depth in front of the camera at which screen points become world points.
    static constexpr float kWorldDepth = 2.0f;
    static constexpr float kFallbackFieldOfView = 45.0f;

    // One frame; raises taps and double taps itself and returns the swipe, if any.
    Swipe::SwipeDirection HandleControls(InputManager& inputManager);

    std::optional<Swipe> currentSwipe;
    float tapTime = 0;

private:
    static engine::Vec3 ToWorld(const engine::Vec3& screen);
    static Swipe::SwipeDirection Classify(const Swipe& swipe);
    void Tap(InputManager& inputManager, const engine::Touch& touch);
};

class InputManager : public engine::Component {
public:
    using TouchEvent = engine::UiEvent<InputManager&, const engine::Touch&>;
    using SwipeEvent = engine::UiEvent<InputManager&, Swipe::SwipeDirection>;
    using TouchBeginEventHandler = TouchEvent::Handler;
    using TouchMovedEventHandler = TouchEvent::Handler;
    using TouchEndedEventHandler = TouchEvent::Handler;
    using TouchSwipeEventHandler = SwipeEvent::Handler;
    using TouchTapEventHandler = TouchEvent::Handler;
    using TouchDoubleTapEventHandler = TouchEvent::Handler;

    static constexpr float DefaultXSwipeDelta = 30;
    static constexpr float DefaultYSwipeDelta = 20;
    // Screens shorter than this scale the pixel thresholds down.
    static constexpr float kReferenceHeight = 960;
    // A held multi-tap is reported once in this time.
    static constexpr float kDoubleTapRepeat = 0.5f;

    static inline engine::Ref<InputManager> Instance;

    TouchEvent TouchBegin;
    TouchEvent TouchMoved;
    TouchEvent TouchEnded;
    SwipeEvent TouchSwipe;
    TouchEvent TouchTap;
    TouchEvent TouchDoubleTap;

    float MinXSwipeDelta = 20;
    float MinYSwipeDelta = 20;
    // Scene setting: method 1 when set, else method 2.
    bool useSwipeMethod1 = false;

    SwipeController swipeController;
    std::deque<Swipe::SwipeDirection> m_SwipeQueue;
    engine::Vec2 m_PositionTrack{0};
    bool m_Tracking = true;
    bool m_HasDoubleTapped = false;
    float m_DoubleTapCountdown = 0;
    int m_FirstTouchIndex = 0;

    virtual void OnTouchBegin(const engine::Touch& t);
    virtual void OnTouchMoved(const engine::Touch& t);
    virtual void OnTouchEnded(const engine::Touch& t);
    virtual void OnTouchSwipe(Swipe::SwipeDirection s);
    virtual void OnTouchTap(const engine::Touch& t);
    virtual void OnTouchDoubleTap(const engine::Touch& t);

    // The oldest queued swipe, taken out; None when there is none.
    Swipe::SwipeDirection GetSwipeData();
    int SwipeDataAvailable() const { return static_cast<int>(m_SwipeQueue.size()); }
    void ClearSwipeData() { m_SwipeQueue.clear(); }
    // Classifies a movement in pixels; the thresholds must be exceeded.
    Swipe::SwipeDirection DetectSwipe(engine::Vec2 swipePositionData) const;
    bool HasDoubleTapped();
    void ResetTracking();

    // The first touch that is the game's (not begun on a control of the screens), or null.
    static const engine::Touch* FirstGameTouch();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateMethod1();
    void TrackTouch(const engine::Touch& touch);
    void RaiseQueuedSwipes();
};
