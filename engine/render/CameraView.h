#pragma once
// A camera as one frame's drawing sees it: its place in double precision and a view that only
// turns, so that everything is drawn relative to the camera and stays exact far from the origin.
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"

#include <array>

namespace engine {

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    // A box given relative to the camera.
    bool Intersects(const Vec3& center, const Vec3& extents) const;

private:
    std::array<Vec4, 6> planes_;
};

struct CameraView {
    DVec3 position{0};
    Mat4 projection{1};
    Mat4 viewProjection{1}; // rotation-only view
    Vec3 forward{0, 0, 1};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    bool orthographic = false;
    uint32_t cullingMask = kAllLayers;
    // How far ahead a perspective camera draws the fogged world; 0: as far as its far plane.
    float drawDistance = 0;

    static CameraView Of(const Camera& camera);
    // The view's direction along the ground, which the fog and the bend measure.
    Vec3 GroundForward() const;
    // Whether a box, given relative to the camera, lies wholly beyond the draw distance.
    bool BeyondDrawDistance(const Vec3& center, const Vec3& extents) const;
    Vec3 Relative(const Vec3& world) const { return Vec3(DVec3(world) - position); }
    // A world matrix moved so that the camera stands at the origin.
    Mat4 Relative(const Mat4& world) const;
    Frustum MakeFrustum() const { return Frustum(viewProjection); }
};

} // namespace engine
