#pragma once
// glTF is right-handed and the game left-handed: a point at glTF (x, y, z) stands at game
// (-x, y, z). Directions mirror the same way, rotations keep x and w and negate y and z, and a
// matrix M becomes S M S with S the mirror. Mirroring turns triangles inside out, so the loader
// also swaps two corners of each.
#include "engine/math/Math.h"

namespace engine::gltf {

inline Vec3 Mirror(const Vec3& v) {
    return {-v.x, v.y, v.z};
}

// From glTF's (x, y, z, w) order.
inline Quat MirrorRotation(float x, float y, float z, float w) {
    return Quat(w, x, -y, -z);
}

inline Mat4 Mirror(const Mat4& m) {
    Mat4 s(1);
    s[0][0] = -1;
    return s * m * s;
}

} // namespace engine::gltf
