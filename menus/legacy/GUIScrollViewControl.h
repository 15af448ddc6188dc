#pragma once
// A view that the finger scrolls up and down through a taller rectangle; after a flick it coasts
// and slows to a stop. Touches count only on the statistics screen, where it was used.
#include "engine/input/Input.h"
#include "menus/legacy/GUIControl.h"

class InputManager;

class GUIScrollViewControl : public GUIControl {
public:
    static constexpr float MaxScrollAmount = 50;
    static constexpr float TouchMultiplier = 1.5f;
    static constexpr float DeadZone = 1;
    static constexpr float ScrollGravity = 40; // velocity lost a second
    static constexpr float inertiaDuration = 0.5f;

    // Listens to the scene's touch input when there is one.
    GUIScrollViewControl(const engine::Rect& rect, QLScaleType scaleType, engine::Vec2 anchor,
                         const engine::Rect& parent, const engine::Rect& viewRect);
    ~GUIScrollViewControl() override;

    void OnUpdate(const engine::Rect& drawRect) override;
    void OnUpdate(const engine::Rect& drawRect, engine::Vec2 anchor) override;
    void OnDraw(const engine::Rect& drawRect) override;

    void OnTouchBegin(const engine::Touch& touch);
    void OnTouchMoved(const engine::Touch& touch);
    void OnTouchEnded(const engine::Touch& touch);

    bool IsScrollAtTop() const;
    bool IsScrollAtBottom() const;
    float Velocity() const { return m_CurrentScrollVelocity; }
    bool IsTouching() const { return m_IsTouching; }

    engine::Vec2 ScrollPosition{0};
    engine::Rect ViewRect;

private:
    float MaxScroll() const;
    void Unsubscribe();

    bool m_IsTouching = false;
    float m_CurrentScrollVelocity = 0;
    int m_BeginId = 0;
    int m_MovedId = 0;
    int m_EndedId = 0;
};
