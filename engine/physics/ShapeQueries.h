#pragma once
// Exact ray and sphere tests against boxes, spheres and triangles, in double precision so that
// answers hold far from the origin.
#include "engine/math/Math.h"

namespace engine {

using DMat3 = glm::dmat3;

// A ray of unit direction, cut at `length`.
struct RayProbe {
    DVec3 origin{0};
    DVec3 direction{0, 0, 1};
    double length = 0;
};

struct ShapeHit {
    double distance = 0;
    DVec3 normal{0};
};

// An oriented box: `rotation` turns its axes into the world's, `half` is its half-size.
struct OrientedBox {
    DMat3 rotation{1};
    DVec3 center{0};
    DVec3 half{0};
};

// A ray that starts inside (or on) the shape misses it.
bool RayHitsBox(const RayProbe& ray, const OrientedBox& box, ShapeHit& hit);
bool RayHitsSphere(const RayProbe& ray, const DVec3& center, double radius, ShapeHit& hit);

bool SphereTouchesBox(const DVec3& center, double radius, const OrientedBox& box);
DVec3 ClosestPointOnTriangle(const DVec3& p, const DVec3& a, const DVec3& b, const DVec3& c);

} // namespace engine
