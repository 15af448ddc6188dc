#include "engine/render/ShadowProjection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kCasterReach = 60.0f; // how far towards the sun a caster may stand off the view
constexpr float kDepthMargin = 1.0f;
constexpr int kEdgeTexels = 4; // spare texels round the view for the filter's taps
// Below this share of z along the map's rows, z no longer sets their texel size.
constexpr float kLeastAlong = 1.0f / 16;

struct Axes {
    Vec3 x, y, z;
};

// x is square to z, so that moving along z slides the map along its y only.
Axes AxesOf(const Vec3& light) {
    Vec3 x = glm::cross(axis::kForward, light);
    if (glm::dot(x, x) < 1e-6f) {
        x = glm::cross(axis::kUp, light);
    }
    x = glm::normalize(x);
    return {x, glm::cross(light, x), light};
}

Vec3 Unproject(const Mat4& inverse, float x, float y, float z) {
    const Vec4 p = inverse * Vec4(x, y, z, 1);
    return Vec3(p) / p.w;
}

// The view from its near plane to `distance` ahead, relative to the camera.
std::array<Vec3, 8> SliceCorners(const CameraView& camera, float distance) {
    const Mat4 inverse = glm::inverse(camera.viewProjection);
    std::array<Vec3, 8> corners{};
    for (int i = 0; i < 4; ++i) {
        const float x = (i & 1) ? 1.0f : -1.0f;
        const float y = (i & 2) ? 1.0f : -1.0f;
        const Vec3 nearPoint = Unproject(inverse, x, y, -1);
        const Vec3 farPoint = Unproject(inverse, x, y, 1);
        const float nearDepth = glm::dot(nearPoint, camera.forward);
        const float farDepth = glm::dot(farPoint, camera.forward);
        // Along a ray from the eye, points move linearly with their depth.
        const float t = std::clamp((distance - nearDepth) / (farDepth - nearDepth), 0.0f, 1.0f);
        corners[static_cast<size_t>(i)] = nearPoint;
        corners[static_cast<size_t>(i) + 4] = glm::mix(nearPoint, farPoint, t);
    }
    return corners;
}

float PowerOfTwoAtLeast(float v) {
    return std::exp2(std::ceil(std::log2(v)));
}

// The centre moved onto the world's grid of `step`, given and returned relative to the camera.
float Snap(float relative, double cameraAlong, float step) {
    const double world = cameraAlong + relative;
    return static_cast<float>(std::round(world / step) * step - cameraAlong);
}

} // namespace

ShadowProjection ShadowProjection::Fit(const CameraView& camera, const Vec3& sunDirection,
                                       float distance, int resolution) {
    const Axes a = AxesOf(-glm::normalize(sunDirection));
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high(-std::numeric_limits<float>::max());
    for (const Vec3& c : SliceCorners(camera, distance)) {
        const Vec3 p(glm::dot(c, a.x), glm::dot(c, a.y), glm::dot(c, a.z));
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    const float usable = static_cast<float>(std::max(resolution - 2 * kEdgeTexels, 1));
    const float along = std::max(std::abs(a.y.z), kLeastAlong);
    ShadowProjection s;
    s.direction = a.z;
    s.texel.x = PowerOfTwoAtLeast((high.x - low.x) / usable);
    s.texel.y = along * PowerOfTwoAtLeast((high.y - low.y) / usable / along);
    const DVec3 eye = camera.position;
    const float cx = Snap((low.x + high.x) * 0.5f, glm::dot(eye, DVec3(a.x)), s.texel.x);
    const float cy = Snap((low.y + high.y) * 0.5f, glm::dot(eye, DVec3(a.y)), s.texel.y);
    const float hx = s.texel.x * static_cast<float>(resolution) * 0.5f;
    const float hy = s.texel.y * static_cast<float>(resolution) * 0.5f;
    const float nearest = low.z - kCasterReach;
    const float depth = high.z + kDepthMargin - nearest;
    Mat4& m = s.viewProjection;
    m = Mat4(0);
    for (int i = 0; i < 3; ++i) {
        m[i][0] = a.x[i] / hx;
        m[i][1] = a.y[i] / hy;
        m[i][2] = 2 * a.z[i] / depth;
    }
    m[3] = Vec4(-cx / hx, -cy / hy, -2 * nearest / depth - 1, 1);
    return s;
}

Mat4 ShadowProjection::MapMatrix() const {
    Mat4 half(0.5f);
    half[3] = Vec4(0.5f, 0.5f, 0.5f, 1);
    return half * viewProjection;
}

} // namespace engine
