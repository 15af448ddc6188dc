/*
 * Keeps the enabled cameras in one shared list and converts points between world and window.
 * OnEnable() and OnDisable() maintain the list that Main() and All() read. The conversions build
 * on PixelRect(), ViewMatrix() and ProjectionMatrix(), which are worked out anew on each call and
 * so follow the window's size and the camera's fields.
 */
#include "engine/render/Camera.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera* Camera::Main() {
    for (Camera* c : Registry()) {
        if (c->object().CompareTag("MainCamera")) {
            return c;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::All() {
    return Registry();
}

void Camera::OnEnable() {
    // After the cameras of the same depth, so that equal depths draw in the order enabled.
    auto& cameras = Registry();
    // The search relies on the list being sorted by depth, which is read here and not watched
    // afterwards: a new depth takes its place in the order when the camera is next enabled.
    const auto at = std::upper_bound(cameras.begin(), cameras.end(), depth,
                                     [](float d, const Camera* c) { return d < c->depth; });
    cameras.insert(at, this);
}

void Camera::OnDisable() {
    std::erase(Registry(), this);
}

Rect Camera::PixelRect() const {
    const auto w = static_cast<float>(Screen::Width());
    const auto h = static_cast<float>(Screen::Height());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    // A viewport without height gives 1, which keeps the projection free of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float h = orthographicSize;
        // A half height of 5 at an aspect of 2 shows 20 by 10 units.
        const float w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, Aspect(), nearClip, farClip);
}

Mat4 Camera::ViewMatrix() const {
    const Transform& t = transform();
    const Mat4 rotation = glm::mat4_cast(glm::inverse(t.Rotation()));
    // The translation applies first, then the inverse turn. The transform's scale is left out, so
    // a scaled object does not distort the view.
    return glm::translate(rotation, -t.Position());
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec4 view = ViewMatrix() * Vec4(world, 1);
    const Vec4 clip = ProjectionMatrix() * view;
    // In perspective w is the distance along the view, 0 in the camera's own plane. Points behind
    // the camera come out mirrored, with a negative z to tell them by.
    const Vec3 ndc = clip.w != 0 ? Vec3(clip) / clip.w : Vec3(clip);
    const Rect r = PixelRect();
    return {r.x + (ndc.x * 0.5f + 0.5f) * r.width, r.y + (ndc.y * 0.5f + 0.5f) * r.height, view.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Rect r = PixelRect();
    const float nx = (screen.x - r.x) / r.width * 2.0f - 1.0f;
    const float ny = (screen.y - r.y) / r.height * 2.0f - 1.0f;
    const Mat4 inverseProjection = glm::inverse(ProjectionMatrix());
    // Depth 0 is an arbitrary choice: perspective uses only the direction, and in an orthographic
    // view x and y do not depend on depth.
    Vec4 view = inverseProjection * Vec4(nx, ny, 0, 1);
    view /= view.w;
    Vec3 point;
    if (orthographic) {
        point = Vec3(view.x, view.y, screen.z);
    } else {
        // A point on the ray through the pixel, screen.z along the view axis.
        const Vec3 dir = Vec3(view) / view.z;
        point = dir * screen.z;
    }
    return Vec3(glm::inverse(ViewMatrix()) * Vec4(point, 1));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The ray starts on the near plane, not at the camera, so orthographic rays run parallel.
    const Vec3 nearPoint = ScreenToWorldPoint(Vec3(screen, nearClip));
    const Vec3 farPoint = ScreenToWorldPoint(Vec3(screen, farClip));
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

} // namespace engine
