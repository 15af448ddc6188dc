#pragma once
// Something a touch can land on: buttons, blockers and scroll areas. Its hit area is `size`
// around `pivot` on its object's plane, or, with no size, the widget on the same object. Controls
// stack like what they draw: by camera, then by depth (the widget's, unless set here), then a
// child above its parent.
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

class Control : public Component {
public:
    Vec2 size{0};
    Vec2 pivot{0.5f};
    std::optional<int> depth;

    int HitDepth() const;
    // The hit area on the object's plane, local units.
    Rect HitRect() const;
    // Whether the window point lands on the control, inside every scroll area above it.
    bool HitTest(Vec2 screen) const;
    Camera* ViewingCamera() const;
    // The window rectangle of the hit area, or none without a camera.
    std::optional<Rect> ScreenRect() const;

    // Blockers of the whole screen answer true.
    virtual bool CoversScreen() const { return false; }

    static const std::vector<Control*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool InsideScrollAreas(const Camera& camera, Vec2 screen) const;
};

} // namespace engine
