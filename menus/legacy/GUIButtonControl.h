#pragma once
// A button that pops in with a bounce when it becomes active, or pulses between 0.85 and full
// size, and runs its function when clicked.
#include "menus/legacy/GUIControl.h"
#include "menus/legacy/LegacyGui.h"

#include <string>

class GUIButtonControl : public GUIControl {
public:
    static constexpr float PulseRate = 0.3f; // scale a second
    static constexpr float PulseLow = 0.85f;

    GUIButtonControl(const engine::Rect& rect, QLScaleType scaleType, engine::Vec2 anchor,
                     const engine::Rect& parent, std::string text, GUIStyle style,
                     GUIButtonFunction function);

    void OnUpdate(const engine::Rect& drawRect) override;
    void OnUpdate(const engine::Rect& drawRect, engine::Vec2 anchor) override;
    void OnDraw(const engine::Rect& drawRect) override;
    void OnActivated() override;

    // The draw rectangle shrunk about its centre by the current scale.
    engine::Rect ScaledRect() const;
    float CurrentScale() const { return m_CurrentScale; }
    float BounceVelocity() const { return m_BounceVelocity; }

    bool Animated = true;
    bool Pulsing = false;
    bool PulseUp = false;

private:
    void Pulse(float dt);
    void Bounce(float dt);

    GUIButtonFunction m_ButtonFunction;
    GUIStyle m_ButtonStyle;
    std::string m_ButtonText;
    float m_CurrentScale = 1;
    float m_BounceVelocity = 1;
    engine::Rect scaledRect;
};
