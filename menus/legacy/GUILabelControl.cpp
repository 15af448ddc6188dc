/*
 * Keeps a text at a rectangle placed within its parent's and draws it in one style. OnUpdate
 * stores the placed rectangle and OnDraw reads it, so an update has to come before the first draw.
 * While inactive, the label skips its children's update but still passes the draw on to them.
 */
#include "menus/legacy/GUILabelControl.h"

GUILabelControl::GUILabelControl(const engine::Rect& rect, QLScaleType scaleType,
                                 engine::Vec2 anchor, const engine::Rect& parent, std::string text,
                                 GUIStyle style)
    : GUIControl(rect, scaleType, anchor, parent)
    , DrawText(std::move(text))
    , m_DrawStyle(style) {}

bool OverlapsAcross(const engine::Rect& a, const engine::Rect& b) {
    // Touching edges do not count: for x ranges 0 to 10 and 10 to 20, the second test is 10 < 10
    // and fails.
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

void GUILabelControl::OnUpdate(const engine::Rect& drawRect) {
    OnUpdate(drawRect, Anchor);
}

void GUILabelControl::OnUpdate(const engine::Rect& drawRect, engine::Vec2 /*anchor*/) {
    if (!Active()) {
        return;
    }
    const engine::Rect& p = m_PreviousDrawRect;
    if (p.x != drawRect.x || p.y != drawRect.y || p.width != drawRect.width ||
        p.height != drawRect.height) {
        m_DrawRectangle = Place(drawRect);
        m_PreviousDrawRect = drawRect;
    }
    UpdateChildren();
}

void GUILabelControl::OnDraw(const engine::Rect& drawRect) {
    if (Active() && OverlapsAcross(m_DrawRectangle, drawRect)) {
        LegacyGui::Label(m_DrawRectangle, DrawText, m_DrawStyle);
    }
    DrawChildren();
}
