/*
 * Turns touch events into a scroll position and a velocity, and draws the children inside a scroll
 * view at that position. A moving finger shifts the position directly from the touch handlers;
 * once it lifts, OnUpdate goes on adding the last velocity while slowing it. OnUpdate also places
 * the view and limits the position, so the limits depend on the rectangle placed in that same
 * update.
 */
#include "menus/legacy/GUIScrollViewControl.h"

#include "core/GameData.h"
#include "engine/scene/Time.h"
#include "menus/legacy/LegacyGui.h"
#include "player/InputManager.h"

#include <algorithm>
#include <cmath>

GUIScrollViewControl::GUIScrollViewControl(const engine::Rect& rect, QLScaleType scaleType,
                                           engine::Vec2 anchor, const engine::Rect& parent,
                                           const engine::Rect& viewRect)
    : GUIControl(rect, scaleType, anchor, parent)
    , ViewRect(viewRect) {
    // Without an input manager the ids stay 0, which Unsubscribe takes to mean that nothing was
    // subscribed.
    InputManager* input = InputManager::Instance.Get();
    if (!input) {
        return;
    }
    m_BeginId = input->TouchBegin.Subscribe(
        [this](InputManager&, const engine::Touch& t) { OnTouchBegin(t); });
    m_MovedId = input->TouchMoved.Subscribe(
        [this](InputManager&, const engine::Touch& t) { OnTouchMoved(t); });
    m_EndedId = input->TouchEnded.Subscribe(
        [this](InputManager&, const engine::Touch& t) { OnTouchEnded(t); });
}

GUIScrollViewControl::~GUIScrollViewControl() {
    // The handlers capture this, so they have to be gone before the object is.
    Unsubscribe();
}

void GUIScrollViewControl::Unsubscribe() {
    if (InputManager* input = InputManager::Instance.Get(); input && m_BeginId != 0) {
        input->TouchBegin.Unsubscribe(m_BeginId);
        input->TouchMoved.Unsubscribe(m_MovedId);
        input->TouchEnded.Unsubscribe(m_EndedId);
    }
}

void GUIScrollViewControl::OnTouchBegin(const engine::Touch& /*touch*/) {
    m_CurrentScrollVelocity = 0;
    m_IsTouching = true;
}

void GUIScrollViewControl::OnTouchMoved(const engine::Touch& touch) {
    if (GameData::GameState != GameState::MenuStatistics) {
        return;
    }
    m_IsTouching = true;
    // Scales the finger's movement from the touch's own interval to this frame's. With both at
    // 0.02 s, a move of 10 gives 1 * 10 * 1.5 = 15; a move of 40 gives 60 and is cut to 50. A
    // touch interval of 0 gives no movement instead of a division by zero.
    const float rate = touch.deltaTime > 0 ? engine::Time::DeltaTime() / touch.deltaTime : 0.0f;
    m_CurrentScrollVelocity = std::clamp(rate * touch.deltaPosition.y * TouchMultiplier,
                                         -MaxScrollAmount, MaxScrollAmount);
    ScrollPosition.y += m_CurrentScrollVelocity;
}

void GUIScrollViewControl::OnTouchEnded(const engine::Touch& /*touch*/) {
    if (GameData::GameState == GameState::MenuStatistics) {
        m_IsTouching = false;
    }
}

float GUIScrollViewControl::MaxScroll() const {
    // A view 1200 high in a rectangle of 500 scrolls up to 700. The floor of 0 covers content
    // shorter than the rectangle and keeps the clamp's upper bound from falling below its lower
    // one.
    return std::max(0.0f, ViewRect.height - m_DrawRectangle.height);
}

void GUIScrollViewControl::OnUpdate(const engine::Rect& drawRect) {
    OnUpdate(drawRect, Anchor);
}

void GUIScrollViewControl::OnUpdate(const engine::Rect& drawRect, engine::Vec2 /*anchor*/) {
    if (!Active()) {
        return;
    }
    m_DrawRectangle = Place(drawRect);
    ScrollPosition.x = 0;
    // Has to come before the clamp, which would let a NaN through, as every comparison with it is
    // false.
    if (std::isnan(ScrollPosition.y)) {
        ScrollPosition = engine::Vec2(0);
    }
    ScrollPosition.y = std::clamp(ScrollPosition.y, 0.0f, MaxScroll());
    if (std::abs(m_CurrentScrollVelocity) <= DeadZone) {
        m_CurrentScrollVelocity = 0;
    } else if (!m_IsTouching) {
        // Works on the size of the velocity, and copysign gives the direction back. At 0.02 s a
        // frame, -15 becomes 15 - 0.8 = 14.2, then -14.2.
        const float slowed =
            std::abs(m_CurrentScrollVelocity) - ScrollGravity * engine::Time::DeltaTime();
        m_CurrentScrollVelocity =
            slowed <= DeadZone ? 0.0f : std::copysign(slowed, m_CurrentScrollVelocity);
        ScrollPosition.y += m_CurrentScrollVelocity;
    }
    UpdateChildren();
}

void GUIScrollViewControl::OnDraw(const engine::Rect& /*drawRect*/) {
    ScrollPosition = LegacyGui::BeginScrollView(m_DrawRectangle, ScrollPosition, ViewRect);
    // The children draw between the begin and end calls so that they land inside the scroll area.
    DrawChildren();
    LegacyGui::EndScrollView();
}

bool GUIScrollViewControl::IsScrollAtTop() const {
    return ScrollPosition.y <= 0;
}

bool GUIScrollViewControl::IsScrollAtBottom() const {
    // Content shorter than the rectangle makes the difference negative, so position 0 is then both
    // top and bottom.
    return ScrollPosition.y >= ViewRect.height - m_DrawRectangle.height;
}
