#pragma once
// Keeps its object at an edge, a corner or the centre of the view, `offset` away in the parent's
// local units, whatever the window's shape; placed again whenever the window changes size.
// With `fitDesign`, it also scales the object so that a layout of `designSize` fits the view,
// which keeps screens designed at 540 x 960 whole on narrow (21:9) windows.
#include "engine/scene/Component.h"
#include "engine/ui/UIRoot.h"

namespace engine {

enum class AnchorEdge {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

class Anchor : public Copyable<Anchor> {
public:
    AnchorEdge edge = AnchorEdge::Center;
    Vec2 offset{0};
    bool fitDesign = false;
    Vec2 designSize = UIRoot::kDesignSize;

    // Places the object now.
    void Apply();

protected:
    void OnEnable() override { Apply(); }
    void Start() override { Apply(); }
    void LateUpdate() override;

private:
    struct Placed {
        int width = 0;
        int height = 0;
        AnchorEdge edge = AnchorEdge::Center;
        Vec2 offset{0};
        bool operator==(const Placed&) const = default;
    };
    Placed Now() const;

    Placed placed_;
};

} // namespace engine
