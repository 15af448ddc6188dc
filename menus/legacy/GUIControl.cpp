/*
 * Holds a tree in which each control owns its children, and passes updates and drawing down it. A
 * control's own rectangle is scaled once, on construction, and then placed in whatever parent
 * rectangle arrives. The base passes hand their rectangle straight on; a derived control can
 * update its draw rectangle first and then use UpdateChildren and DrawChildren.
 */
#include "menus/legacy/GUIControl.h"

#include "core/DrawingSettings.h"

GUIControl::GUIControl(const engine::Rect& rect, QLScaleType scaleType, engine::Vec2 anchor,
                       const engine::Rect& parent)
    : Anchor(anchor)
    , m_ControlRectangle(ScaleRectByScaleType(rect, scaleType)) {
    // Done in the body because m_DrawRectangle is declared before m_ControlRectangle, which Place
    // reads.
    m_DrawRectangle = Place(parent);
}

// With multipliers of 2 and 3, a 10 x 10 rectangle becomes 20 x 20 by Width and 20 x 30 by Both.
engine::Rect GUIControl::ScaleRectByScaleType(const engine::Rect& rect, QLScaleType scaleType) {
    const float w = DrawingSettings::WidthMultiplier;
    const float h = DrawingSettings::HeightMultiplier;
    switch (scaleType) {
    case QLScaleType::Width:
        return {rect.x * w, rect.y * w, rect.width * w, rect.height * w};
    case QLScaleType::Height:
        return {rect.x * h, rect.y * h, rect.width * h, rect.height * h};
    case QLScaleType::Both:
        return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
    case QLScaleType::NoScale:
        break;
    }
    return rect;
}

// The anchor shares out the free space: 100 wide in 640 at 0.5 starts at 270, plus both x offsets.
engine::Rect GUIControl::Place(const engine::Rect& parent) const {
    const engine::Rect& own = m_ControlRectangle;
    return {own.x + parent.x + Anchor.x * (parent.width - own.width),
            own.y + parent.y + Anchor.y * (parent.height - own.height), own.width, own.height};
}

// OnActivated runs on every call with true, even if the control was already active.
void GUIControl::SetActive(bool active) {
    m_Active = active;
    if (active) {
        OnActivated();
    }
}

GUIControl& GUIControl::AddChild(std::unique_ptr<GUIControl> child) {
    Children.push_back(std::move(child));
    return *Children.back();
}

void GUIControl::SetActiveRecursively(bool flag) {
    SetActive(flag);
    for (const auto& child : Children) {
        child->SetActiveRecursively(flag);
    }
}

void GUIControl::OnUpdate(const engine::Rect& drawRect) {
    OnUpdate(drawRect, engine::Vec2(0));
}

void GUIControl::OnUpdate(const engine::Rect& drawRect, engine::Vec2 /*anchor*/) {
    for (const auto& child : Children) {
        child->OnUpdate(drawRect);
    }
}

void GUIControl::OnDraw(const engine::Rect& drawRect) {
    for (const auto& child : Children) {
        child->OnDraw(drawRect);
    }
}

// The qualified call bypasses the virtual override, which would otherwise call itself without end.
void GUIControl::UpdateChildren() {
    GUIControl::OnUpdate(m_DrawRectangle, Anchor);
}

void GUIControl::DrawChildren() {
    GUIControl::OnDraw(m_DrawRectangle);
}
