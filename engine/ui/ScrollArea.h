#pragma once
// A window onto content longer than itself. Dragging moves the content; let go, it glides on and
// slows down, and past either end it springs back. Everything drawn below the content is clipped
// to the area. The visible length is the area's hit size along its axis.
//
//     ScrollArea& list = object.AddComponent<ScrollArea>();
//     list.size = {1.0f, 1.2f};
//     list.contentLength = 3.5f;
//     World::Get().Create("Row", list.content.Get());
#include "engine/scene/CloneMap.h"
#include "engine/ui/Control.h"
#include "engine/ui/UiEvent.h"

namespace engine {

enum class ScrollAxis { Vertical, Horizontal };

class ScrollArea : public Copyable<ScrollArea, Control> {
public:
    ScrollAxis axis = ScrollAxis::Vertical;
    float contentLength = 0; // local units
    bool inertia = true;
    // The share of its speed that a glide keeps after one second.
    float decelerationRate = 0.135f;
    // Seconds, about, that the spring takes to pull the content back from past an end.
    float elasticity = 0.1f;
    // What moves: a child made on waking unless one is given.
    Ref<Transform> content;
    UiEvent<float> onValueChanged;

    float visibleAreaLength() const;
    float MaxOffset() const;
    // How far the content has moved, local units, and as 0 (start) to 1 (end); both pass the
    // ends while dragged or springing.
    float Offset() const { return offset_; }
    float Value() const;
    // Jumps to a value (clamped to 0..1) and stops any glide.
    void SetValue(float value);
    float Velocity() const { return velocity_; }
    bool IsDragging() const { return dragging_; }

    // The input router's side: window points of a dragging touch.
    void BeginDrag(Vec2 screen);
    void Drag(Vec2 screen);
    void EndDrag();

    void RemapReferences(const CloneMap& map) override { map.Remap(content); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    float AlongAxis(Vec2 screen) const;
    float Rubber(float raw) const;
    void Glide(float dt);
    void MoveContent();
    void ClipContent();

    bool dragging_ = false;
    float dragStart_ = 0;
    float rawStart_ = 0;
    float raw_ = 0;
    float offset_ = 0;
    float lastOffset_ = 0;
    float velocity_ = 0;
    Vec3 contentBase_{0};
    float shownOffset_ = -1;
};

} // namespace engine
