/*
 * Finds the view's pixel at the chosen edge, takes it to the depth the object already has, and
 * makes the result, plus the offset, the object's local x and y. LateUpdate() compares window
 * size, edge and offset with those of the last placement and does nothing while they agree. A
 * changed designSize or fitDesign, or a moved camera, therefore needs a call of Apply().
 */
#include "engine/ui/Anchor.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiSpace.h"

namespace engine {

namespace {
Vec2 EdgeFraction(AnchorEdge edge) {
    // The edges run left to right, then top to bottom, three to a row.
    const int i = static_cast<int>(edge);
    const int column = i % 3;
    const int row = i / 3;
    // Fractions count from the bottom left: Right is 5, so column 2 and row 1 give (1, 0.5);
    // BottomLeft is 6 and gives (0, 0).
    return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}
} // namespace

Anchor::Placed Anchor::Now() const {
    return {Screen::Width(), Screen::Height(), edge, offset};
}

void Anchor::LateUpdate() {
    if (Now() != placed_) {
        Apply();
    }
}

void Anchor::Apply() {
    const Camera* camera = UiSpace::CameraFor(object());
    if (!camera) {
        return;
    }
    // Recorded only once a camera is found; when LateUpdate() finds a change but no camera, the
    // old record still differs and the next frame tries again.
    placed_ = Now();
    Transform& t = transform();
    if (fitDesign) {
        const UIRoot* root = UIRoot::For(t);
        t.SetLocalScale(Vec3(root ? root->FitScale(designSize) : 1.0f));
    }
    const Rect view = camera->PixelRect();
    const Vec2 f = EdgeFraction(edge);
    const Vec2 pixel(view.x + view.width * f.x, view.y + view.height * f.y);
    const Transform& eye = camera->transform();
    // Depth along the view axis, so that the point found lies as deep in the view as the object
    // does now.
    const float distance = glm::dot(t.Position() - eye.Position(), eye.Forward());
    const Vec3 world = camera->ScreenToWorldPoint(Vec3(pixel, distance));
    const Transform* parent = t.Parent();
    const Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    t.SetLocalPosition(Vec3(local.x + offset.x, local.y + offset.y, t.LocalPosition().z));
}

} // namespace engine
