/*
 * Answers ray and sphere tests by moving each problem into a simpler frame. The box tests turn the
 * ray or the sphere's centre into the box's own axes with the transposed rotation, which undoes a
 * pure rotation, so the box becomes three pairs of axis-aligned faces. The ray tests need a unit
 * direction, as they return the ray parameter as a distance, and they write to the hit only on
 * success.
 */
#include "engine/physics/ShapeQueries.h"

#include <cmath>

namespace engine {

namespace {

constexpr double kParallel = 1e-12;

struct Slab {
    double enter = -1e300;
    double exit = 1e300;
    int axis = -1;
};

// Narrows the entry and exit distances by one pair of faces; false when the ray misses them.
bool ClipSlab(double origin, double direction, double half, int axis, Slab& slab) {
    // A parallel ray never crosses these faces: it lies between them for its whole length or not
    // at all, and there is nothing sensible to divide by.
    if (std::abs(direction) < kParallel) {
        return std::abs(origin) <= half;
    }
    // From -5 along +1 with a half-size of 1, entry is (-1 + 5) / 1 = 4 and exit is 6. A ray going
    // the other way meets the positive face first, hence the swap.
    double near = (-half - origin) / direction;
    double far = (half - origin) / direction;
    if (near > far) {
        std::swap(near, far);
    }
    // The ray is in the box only once it is between all three pairs, so the latest entry counts
    // and its axis tells which face was hit.
    if (near > slab.enter) {
        slab.enter = near;
        slab.axis = axis;
    }
    slab.exit = std::min(slab.exit, far);
    return slab.enter <= slab.exit;
}

} // namespace

bool RayHitsBox(const RayProbe& ray, const OrientedBox& box, ShapeHit& hit) {
    const DMat3 toLocal = glm::transpose(box.rotation);
    const DVec3 o = toLocal * (ray.origin - box.center);
    const DVec3 d = toLocal * ray.direction;
    const DVec3 outside = glm::abs(o) - box.half;
    if (outside.x <= 0 && outside.y <= 0 && outside.z <= 0) {
        return false;
    }
    Slab slab;
    for (int axis = 0; axis < 3; ++axis) {
        if (!ClipSlab(o[axis], d[axis], box.half[axis], axis, slab)) {
            return false;
        }
    }
    if (slab.axis < 0 || slab.enter < 0 || slab.enter > ray.length) {
        return false;
    }
    DVec3 normal(0);
    normal[slab.axis] = d[slab.axis] > 0 ? -1.0 : 1.0;
    hit.distance = slab.enter;
    hit.normal = box.rotation * normal;
    return true;
}

bool RayHitsSphere(const RayProbe& ray, const DVec3& center, double radius, ShapeHit& hit) {
    const DVec3 m = ray.origin - center;
    const double c = glm::dot(m, m) - radius * radius;
    const double b = glm::dot(m, ray.direction);
    if (c <= 0 || b > 0) {
        return false; // inside, or outside and heading away
    }
    const double discriminant = b * b - c;
    if (discriminant < 0) {
        return false;
    }
    // The nearer root. From 5 away, heading straight at the centre of a sphere of radius 1: b =
    // -5, c = 24, the discriminant is 1 and t = 4.
    const double t = -b - std::sqrt(discriminant);
    if (t > ray.length) {
        return false;
    }
    hit.distance = std::max(t, 0.0);
    hit.normal = glm::normalize(m + ray.direction * hit.distance);
    return true;
}

bool SphereTouchesBox(const DVec3& center, double radius, const OrientedBox& box) {
    const DVec3 local = glm::transpose(box.rotation) * (center - box.center);
    const DVec3 nearest = glm::clamp(local, -box.half, box.half);
    const DVec3 gap = local - nearest;
    return glm::dot(gap, gap) <= radius * radius;
}

DVec3 ClosestPointOnTriangle(const DVec3& p, const DVec3& a, const DVec3& b, const DVec3& c) {
    // By the Voronoi regions of the corners, edges and face.
    const DVec3 ab = b - a;
    const DVec3 ac = c - a;
    const DVec3 ap = p - a;
    const double d1 = glm::dot(ab, ap);
    const double d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        return a;
    }
    const DVec3 bp = p - b;
    const double d3 = glm::dot(ab, bp);
    const double d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        return b;
    }
    // vc, vb and va are the unscaled weights of c, b and a; one at or below zero puts p on or
    // beyond the edge opposite that corner.
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        return a + ab * (d1 / (d1 - d3));
    }
    const DVec3 cp = p - c;
    const double d5 = glm::dot(ab, cp);
    const double d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        return c;
    }
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        return a + ac * (d2 / (d2 - d6));
    }
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    }
    const double denominator = va + vb + vc;
    if (std::abs(denominator) < kParallel) {
        return a; // a degenerate triangle
    }
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

} // namespace engine
