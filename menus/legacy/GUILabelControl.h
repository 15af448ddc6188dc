#pragma once
// A line of text, placed again only when its parent's rectangle changes, and drawn only while it
// overlaps its parent across.
#include "menus/legacy/GUIControl.h"
#include "menus/legacy/LegacyGui.h"

#include <string>

class GUILabelControl : public GUIControl {
public:
    GUILabelControl(const engine::Rect& rect, QLScaleType scaleType, engine::Vec2 anchor,
                    const engine::Rect& parent, std::string text, GUIStyle style);

    void OnUpdate(const engine::Rect& drawRect) override;
    void OnUpdate(const engine::Rect& drawRect, engine::Vec2 anchor) override;
    void OnDraw(const engine::Rect& drawRect) override;

    std::string DrawText;

private:
    GUIStyle m_DrawStyle;
    engine::Rect m_PreviousDrawRect{-1, -1, -1, -1};
};

// True when the two rectangles share some of their x range.
bool OverlapsAcross(const engine::Rect& a, const engine::Rect& b);
