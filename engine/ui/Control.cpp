/*
 * Lists the enabled controls and answers whether a window point lands on one. A hit test maps the
 * point through the viewing camera onto the control's plane, then checks it against the hit area
 * and the enabled scroll areas above. Controls that cover the screen skip those checks and take
 * their camera's whole pixel rectangle.
 */
#include "engine/ui/Control.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/UiSpace.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {
std::vector<Control*>& Registry() {
    static std::vector<Control*> controls;
    return controls;
}
} // namespace

// A subclass that overrides this or OnDisable() must call the base one too, or the list misses the
// control or keeps a pointer to it for too long.
void Control::OnEnable() {
    Registry().push_back(this);
}

void Control::OnDisable() {
    std::erase(Registry(), this);
}

// This is the live list, in order of enabling; enabling or disabling a control while looping over
// it can invalidate the iterators.
const std::vector<Control*>& Control::All() {
    return Registry();
}

int Control::HitDepth() const {
    if (depth) {
        return *depth;
    }
    const Widget* widget = object().GetComponent<Widget>();
    return widget ? widget->Depth() : 0;
}

Rect Control::HitRect() const {
    // Both sides must be positive, or the widget decides. A size of 100 x 40 with the pivot at 0.5
    // gives x -50, y -20, width 100, height 40.
    if (size.x > 0 && size.y > 0) {
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    if (Widget* widget = object().GetComponent<Widget>()) {
        return widget->LocalRect();
    }
    return {};
}

Camera* Control::ViewingCamera() const {
    return UiSpace::CameraFor(object());
}

std::optional<Rect> Control::ScreenRect() const {
    const Camera* camera = ViewingCamera();
    if (!camera) {
        return std::nullopt;
    }
    if (CoversScreen()) {
        return camera->PixelRect();
    }
    return UiSpace::ScreenRect(*camera, transform(), HitRect());
}

bool Control::HitTest(Vec2 screen) const {
    const Camera* camera = ViewingCamera();
    if (!camera) {
        return false;
    }
    if (CoversScreen()) {
        return camera->PixelRect().Contains(screen);
    }
    const auto local = UiSpace::ScreenToLocal(*camera, transform(), screen);
    return local && HitRect().Contains(*local) && InsideScrollAreas(*camera, screen);
}

bool Control::InsideScrollAreas(const Camera& camera, Vec2 screen) const {
    // Starts at the parent, so a scroll area is not clipped by itself; a disabled area clips
    // nothing.
    for (const Transform* t = transform().Parent(); t; t = t->Parent()) {
        const ScrollArea* area = t->object().GetComponent<ScrollArea>();
        if (!area || !area->IsActiveAndEnabled()) {
            continue;
        }
        const auto local = UiSpace::ScreenToLocal(camera, *t, screen);
        if (!local || !area->HitRect().Contains(*local)) {
            return false;
        }
    }
    return true;
}

} // namespace engine
