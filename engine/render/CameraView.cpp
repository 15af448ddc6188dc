/*
 * Freezes a camera for one frame and tests boxes against what it can see. The view made by Of()
 * has no translation, so positions must pass through Relative() before Frustum or
 * BeyondDrawDistance() can judge them.
 */
#include "engine/render/CameraView.h"

#include "engine/render/RenderSettings.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Past the fog's end a fogged object only adds its outline, in the fog's colour, to the sky; the
// run's back plane stands at the end, which this margin keeps.
constexpr float kPastFogEnd = 10.0f;

float DrawDistance(const Camera& camera) {
    if (camera.orthographic) {
        return 0;
    }
    const float fogEnd = RenderSettings::Current().fogEnd;
    const float reach = Quality::Current().fogReach;
    // With the fog ending at 200, a reach of 0.5 gives 100, and a reach of 0 gives 210.
    return reach > 0 ? reach * fogEnd : fogEnd + kPastFogEnd;
}

} // namespace

// A point is inside when -w <= x <= w, and likewise for y and z, so each plane is the last row
// plus or minus another. GLM indexes by column first. The planes stay unnormalized, which is
// enough for a test of sign.
Frustum::Frustum(const Mat4& m) {
    const Vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const Vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const Vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const Vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Frustum::Intersects(const Vec3& center, const Vec3& extents) const {
    for (const Vec4& p : planes_) {
        const Vec3 n(p);
        // The box's half size along the normal: a box is dropped only if its farthest corner is
        // behind a plane. Near the frustum's edges a box outside may still pass.
        const float reach = glm::dot(glm::abs(n), extents);
        if (glm::dot(n, center) + p.w + reach < 0) {
            return false;
        }
    }
    return true;
}

CameraView CameraView::Of(const Camera& camera) {
    const Transform& t = camera.transform();
    const Quat rotation = t.Rotation();
    CameraView v;
    v.position = DVec3(t.Position());
    v.projection = camera.ProjectionMatrix();
    v.viewProjection = v.projection * glm::mat4_cast(glm::inverse(rotation));
    v.forward = rotation * axis::kForward;
    v.right = rotation * axis::kRight;
    v.up = rotation * axis::kUp;
    v.orthographic = camera.orthographic;
    v.cullingMask = camera.cullingMask;
    v.drawDistance = DrawDistance(camera);
    return v;
}

Vec3 CameraView::GroundForward() const {
    const Vec3 flat(forward.x, 0, forward.z);
    const float length = glm::length(flat);
    // Looking straight up or down leaves no ground direction to normalize.
    return length > 1e-4f ? flat / length : forward;
}

bool CameraView::BeyondDrawDistance(const Vec3& center, const Vec3& extents) const {
    if (drawDistance <= 0) {
        return false;
    }
    const Vec3 ahead = GroundForward();
    // Measures the box's nearest point: a centre 100 ahead with a half size of 10 counts as 90.
    return glm::dot(center, ahead) - glm::dot(glm::abs(ahead), extents) > drawDistance;
}

Mat4 CameraView::Relative(const Mat4& world) const {
    Mat4 m = world;
    // Subtracted in doubles and only then narrowed, so that the small difference keeps its digits.
    m[3] = Vec4(Vec3(DVec3(world[3]) - position), 1);
    return m;
}

} // namespace engine
