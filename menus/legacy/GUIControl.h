#pragma once
// The legacy tree of immediate-mode controls: each control keeps its rectangle scaled to the
// screen against the 640 x 960 layout, and is placed in its parent's rectangle by an anchor (0 is
// left or top, 1 right or bottom). A pass updates parents before children, then draws them.
//
//     GUIRectangleControl root({0, 0, 640, 960}, QLScaleType::Both, {0, 0}, screen);
//     root.AddChild(std::make_unique<GUIButtonControl>(rect, QLScaleType::Both, Vec2(0.5f, 1),
//                                                      root.DrawRectangle(), "Play", style, play));
//     root.OnUpdate(screen);
//     root.OnDraw(screen);
#include "core/QLScaleType.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

#include <functional>
#include <memory>
#include <vector>

using GUIButtonFunction = std::function<void()>;

class GUIControl {
public:
    static constexpr float ScaleSpeed = 5;
    static constexpr float ScaleDefaultVelocity = 1;
    static constexpr float ScaleGravity = 0.4f;

    static inline bool IsMouseOverLink = false;

    GUIControl(const engine::Rect& rect, QLScaleType scaleType, engine::Vec2 anchor,
               const engine::Rect& parent);
    GUIControl(const GUIControl&) = delete;
    GUIControl& operator=(const GUIControl&) = delete;
    virtual ~GUIControl() = default;

    virtual void OnUpdate(const engine::Rect& drawRect);
    virtual void OnUpdate(const engine::Rect& drawRect, engine::Vec2 anchor);
    virtual void OnDraw(const engine::Rect& drawRect);
    virtual void OnActivated() {}

    bool Active() const { return m_Active; }
    void SetActive(bool active);
    GUIControl& AddChild(std::unique_ptr<GUIControl> child);
    void SetActiveRecursively(bool flag);
    static engine::Rect ScaleRectByScaleType(const engine::Rect& rect, QLScaleType scaleType);
    // The control's rectangle placed in `parent` by its anchor.
    engine::Rect Place(const engine::Rect& parent) const;

    const engine::Rect& DrawRectangle() const { return m_DrawRectangle; }
    const engine::Rect& ControlRectangle() const { return m_ControlRectangle; }

    std::vector<std::unique_ptr<GUIControl>> Children;
    engine::Vec2 Anchor{0};

protected:
    void UpdateChildren();
    void DrawChildren();

    engine::Rect m_DrawRectangle;
    engine::Rect m_ControlRectangle;

private:
    bool m_Active = true;
};
