/*
 * Carries points and rectangles between a widget's local plane, the world and the window. Window
 * to local casts a ray through the camera and meets it with the plane z = 0. The other way
 * projects the four corners of a rectangle and takes the upright box around them. The camera
 * lookups choose which camera such a conversion should use.
 */
#include "engine/ui/UiSpace.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRoot.h"

#include <array>
#include <cmath>
#include <ranges>

namespace engine {

namespace {

// Smallest local z of a ray direction that still counts as crossing the plane; it keeps the
// division in ScreenToLocal away from zero.
constexpr float kParallel = 1e-6f;

std::array<Vec3, 4> Corners(const Rect& r) {
    return {Vec3(r.x, r.y, 0), Vec3(r.x + r.width, r.y, 0), Vec3(r.x, r.y + r.height, 0),
            Vec3(r.x + r.width, r.y + r.height, 0)};
}

Rect Around(const std::array<Vec2, 4>& points) {
    Vec2 lo = points[0];
    Vec2 hi = points[0];
    // Every corner is tested, since a rotated or mirrored rectangle can have any of them at an
    // extreme.
    for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

} // namespace

Camera* UiSpace::CameraFor(int layer) {
    const auto& cameras = Camera::All();
    for (Camera* camera : std::views::reverse(cameras)) {
        if (camera->Sees(layer)) {
            return camera;
        }
    }
    return nullptr;
}

Camera* UiSpace::CameraFor(const SceneObject& object) {
    if (const UIRoot* root = object.GetComponentInParent<UIRoot>()) {
        Camera* camera = root->GetCamera();
        // A root whose camera is missing or disabled falls through to the search by layer.
        if (camera && camera->IsActiveAndEnabled()) {
            return camera;
        }
    }
    return CameraFor(object.Layer());
}

std::optional<Vec2> UiSpace::ScreenToLocal(const Camera& camera, const Transform& t, Vec2 screen) {
    if (!camera.PixelRect().Contains(screen)) {
        return std::nullopt;
    }
    const Ray ray = camera.ScreenPointToRay(screen);
    const Mat4 toLocal = t.WorldToLocal();
    // With w = 1 the origin takes the transform's translation; with w = 0 the direction takes only
    // its rotation and scale.
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1));
    const Vec3 direction = Vec3(toLocal * Vec4(ray.direction, 0));
    if (std::abs(direction.z) < kParallel) {
        return std::nullopt;
    }
    // Solves origin.z + along * direction.z = 0. An origin at z = 10 with direction z = -2 gives
    // along = 5.
    const float along = -origin.z / direction.z;
    const Vec3 p = origin + direction * along;
    return Vec2(p.x, p.y);
}

Rect UiSpace::ScreenRect(const Camera& camera, const Transform& t, const Rect& local) {
    std::array<Vec2, 4> points;
    const auto corners = Corners(local);
    for (size_t i = 0; i < corners.size(); ++i) {
        points[i] = Vec2(camera.WorldToScreenPoint(t.TransformPoint(corners[i])));
    }
    return Around(points);
}

Rect UiSpace::WorldRect(const Transform& t, const Rect& local) {
    std::array<Vec2, 4> points;
    const auto corners = Corners(local);
    for (size_t i = 0; i < corners.size(); ++i) {
        points[i] = Vec2(t.TransformPoint(corners[i]));
    }
    return Around(points);
}

Vec3 UiSpace::WorldToLocalVector(const Transform& t, const Vec3& v) {
    return Vec3(t.WorldToLocal() * Vec4(v, 0));
}

} // namespace engine
