#pragma once
// Where the sun's shadow map lies for one camera: an orthographic box along the sunlight around
// the first `distance` of the camera's view, taking points relative to the camera as everything
// else is drawn. No GL here.
//
// The map's texels are anchored to the world, not to the camera: the box moves by whole texels
// only, so shadow edges stand still while the camera moves. Texel sizes are powers of two, and
// the map's columns are square to z, so a scene moved along z by any multiple of a texel's reach
// there (a power of two too) is mapped onto the same texel fractions: a run at z = 50,000 casts
// the shadows it casts at the origin. The sizes also only step when the view changes a lot, so
// small turns of the camera do not make edges crawl.
#include "engine/render/CameraView.h"

namespace engine {

struct ShadowProjection {
    Mat4 viewProjection{1};   // camera-relative point to the box's clip space
    Vec3 direction{0, -1, 0}; // the way the light travels
    Vec2 texel{0};            // one texel's size across the light, in world units

    // Perspective cameras only; `sunDirection` points towards the sun.
    static ShadowProjection Fit(const CameraView& camera, const Vec3& sunDirection, float distance,
                                int resolution);
    // Camera-relative point to the map: x and y in [0, 1] across it, z the depth it stores.
    Mat4 MapMatrix() const;
};

} // namespace engine
