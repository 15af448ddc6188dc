/*
 * Places the button and moves its scale on in the update pass, then draws it at that scale and
 * runs its function in the draw pass. The scale shrinks only the button itself, since children are
 * placed in the full draw rectangle.
 */
#include "menus/legacy/GUIButtonControl.h"

#include "engine/scene/Time.h"

#include <algorithm>

namespace {
constexpr float kBounceDamping = -0.5f; // the velocity kept, reversed, at the top of a bounce
}

GUIButtonControl::GUIButtonControl(const engine::Rect& rect, QLScaleType scaleType,
                                   engine::Vec2 anchor, const engine::Rect& parent,
                                   std::string text, GUIStyle style, GUIButtonFunction function)
    : GUIControl(rect, scaleType, anchor, parent)
    , m_ButtonFunction(std::move(function))
    , m_ButtonStyle(style)
    , m_ButtonText(std::move(text)) {}

void GUIButtonControl::OnUpdate(const engine::Rect& drawRect) {
    OnUpdate(drawRect, Anchor);
}

void GUIButtonControl::OnUpdate(const engine::Rect& drawRect, engine::Vec2 /*anchor*/) {
    if (!Active()) {
        return;
    }
    m_DrawRectangle = Place(drawRect);
    const float dt = engine::Time::DeltaTime();
    if (Pulsing) {
        Pulse(dt);
    } else {
        Bounce(dt);
    }
    UpdateChildren();
}

// Clamping makes the scale land exactly on a limit, and the direction turns in that same frame.
// The way from 1 to 0.85 at 0.3 a second takes half a second.
void GUIButtonControl::Pulse(float dt) {
    if (PulseUp) {
        m_CurrentScale = std::min(1.0f, m_CurrentScale + PulseRate * dt);
        PulseUp = m_CurrentScale < 1.0f;
    } else {
        m_CurrentScale = std::max(PulseLow, m_CurrentScale - PulseRate * dt);
        PulseUp = m_CurrentScale <= PulseLow;
    }
}

// Gravity pulls towards full size. A velocity of 1.4 on reaching 1 becomes -0.7; the next two
// frames make it -0.3 and 0.1, so the button dips and comes back.
void GUIButtonControl::Bounce(float dt) {
    m_BounceVelocity += ScaleGravity;
    m_CurrentScale += m_BounceVelocity * dt;
    if (m_CurrentScale >= 1) {
        m_CurrentScale = 1;
        m_BounceVelocity *= kBounceDamping;
    }
}

// A pulsing button keeps its scale, as Pulse drives it instead.
void GUIButtonControl::OnActivated() {
    if (Animated && Active() && !Pulsing) {
        m_CurrentScale = 0;
        m_BounceVelocity = ScaleDefaultVelocity;
    }
}

// A 100 x 50 rectangle at 0, 0 with scale 0.5 gives 25, 12.5, 50, 25.
engine::Rect GUIButtonControl::ScaledRect() const {
    const engine::Rect& r = m_DrawRectangle;
    const float w = r.width * m_CurrentScale;
    const float h = r.height * m_CurrentScale;
    return {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
}

void GUIButtonControl::OnDraw(const engine::Rect& /*drawRect*/) {
    if (Active()) {
        scaledRect = ScaledRect();
        if (scaledRect.Contains(LegacyGui::MousePosition())) {
            IsMouseOverLink = true;
        }
        // The button call comes first in the condition, so a button without a function is still
        // drawn.
        if (LegacyGui::Button(scaledRect, m_ButtonText, m_ButtonStyle) && m_ButtonFunction) {
            m_ButtonFunction();
        }
    }
    DrawChildren();
}
