/*
 * Provides the box, rectangle and ray used for spatial tests. Edges count as inside in the
 * containment and overlap tests, so boxes that merely touch intersect.
 */
#pragma once
#include "engine/math/Math.h"

namespace engine {

// Axis-aligned box by centre and half-size.
struct Bounds {
    Vec3 center{0};
    Vec3 extents{0};

    static Bounds FromMinMax(const Vec3& min, const Vec3& max) {
        // Expects min <= max on each axis; swapped corners give negative extents, which contain
        // nothing.
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.0f; }
    bool Contains(const Vec3& p) const {
        const Vec3 d = glm::abs(p - center);
        return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
    }
    bool Intersects(const Bounds& o) const {
        const Vec3 d = glm::abs(o.center - center);
        const Vec3 e = extents + o.extents;
        return d.x <= e.x && d.y <= e.y && d.z <= e.z;
    }
    // Grows from the present box, and a default one is the point at the origin. Start from the
    // first point, or the origin stays included.
    void Encapsulate(const Vec3& p) { *this = FromMinMax(glm::min(Min(), p), glm::max(Max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(glm::min(Min(), b.Min()), glm::max(Max(), b.Max()));
    }
    // The box around this one after a transform.
    Bounds Transformed(const Mat4& m) const;
};

// A 2-D rectangle by its lower-left corner and size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    // Distance counts lengths of direction, which is not normalised here: direction (0, 0, 2) at
    // distance 3 lands 6 away.
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine
