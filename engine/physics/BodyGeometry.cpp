/*
 * Maps a collider's local shape into the world once, then answers ray and sphere tests from the
 * stored result. Place() must run again after a change of the transform or the shape. The mesh is
 * set from outside, and without one the mesh tests find nothing. Boxes and spheres are tested in
 * world space, while a mesh query is carried into the mesh's own space, where its tree lies.
 */
#include "engine/physics/BodyGeometry.h"

#include "engine/scene/Transform.h"

#include <cmath>
#include <glm/gtx/matrix_operation.hpp>

namespace engine {

namespace {

// At or below this a scale has no usable inverse, and a mesh flattened that far is not hit.
constexpr double kSmallestScale = 1e-9;

double Largest(const DVec3& v) {
    return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)});
}

} // namespace

void BodyGeometry::Place(const Transform& transform, const ColliderShape& shape) {
    kind = shape.kind;
    position = DVec3(transform.Position());
    rotation = glm::mat3_cast(glm::dquat(transform.Rotation()));
    scale = DVec3(transform.LossyScale());
    const DVec3 center = position + rotation * (scale * DVec3(shape.center));
    // Mirroring scales count by their size: an edge of 2 under a scale of -3 gives a half extent
    // of 3.
    box = {rotation, center, glm::abs(scale * DVec3(shape.size)) * 0.5};
    sphereCenter = center;
    // A sphere stays round and grows by its largest axis: radius 0.5 under scale (1, 2, 4) becomes
    // 2.
    sphereRadius = std::abs(static_cast<double>(shape.radius)) * Largest(scale);
}

bool BodyGeometry::Raycast(const RayProbe& ray, ShapeHit& hit) const {
    switch (kind) {
    case ColliderShape::Kind::Box:
        return RayHitsBox(ray, box, hit);
    case ColliderShape::Kind::Sphere:
        return RayHitsSphere(ray, sphereCenter, sphereRadius, hit);
    case ColliderShape::Kind::Mesh:
        return RaycastMesh(ray, hit);
    }
    return false;
}

bool BodyGeometry::TouchesSphere(const DVec3& center, double radius) const {
    switch (kind) {
    case ColliderShape::Kind::Box:
        return SphereTouchesBox(center, radius, box);
    case ColliderShape::Kind::Sphere: {
        const double reach = radius + sphereRadius;
        const DVec3 gap = center - sphereCenter;
        return glm::dot(gap, gap) <= reach * reach;
    }
    case ColliderShape::Kind::Mesh:
        return MeshTouchesSphere(center, radius);
    }
    return false;
}

bool BodyGeometry::Invertible() const {
    return std::abs(scale.x) > kSmallestScale && std::abs(scale.y) > kSmallestScale &&
           std::abs(scale.z) > kSmallestScale;
}

bool BodyGeometry::RaycastMesh(const RayProbe& ray, ShapeHit& hit) const {
    if (!mesh || !Invertible()) {
        return false;
    }
    // A rotation's transpose is its inverse.
    const DMat3 toLocal = glm::diagonal3x3(1.0 / scale) * glm::transpose(rotation);
    const DVec3 from = toLocal * (ray.origin - position);
    const DVec3 to = toLocal * (ray.origin + ray.direction * ray.length - position);
    double fraction = 0;
    DVec3 normal(0);
    if (!mesh->Raycast(from, to, fraction, normal)) {
        return false;
    }
    // An affine map keeps fractions along a segment; normals go by the inverse transpose.
    hit.distance = fraction * ray.length;
    hit.normal = glm::normalize(rotation * (normal / scale));
    return true;
}

bool BodyGeometry::MeshTouchesSphere(const DVec3& center, double radius) const {
    if (!mesh || !Invertible()) {
        return false;
    }
    const DMat3 toLocal = glm::diagonal3x3(1.0 / scale) * glm::transpose(rotation);
    const DVec3 localCenter = toLocal * (center - position);
    // Half extents of a local box round the sphere: radius 1 under an unrotated scale (2, 1, 1)
    // reaches (0.5, 1, 1).
    DVec3 reach(0);
    for (int column = 0; column < 3; ++column) {
        reach += glm::abs(toLocal[column]) * radius;
    }
    // Under uneven scale the sphere is no sphere in mesh space, so the corners go to the world for
    // the distance test.
    const DMat3 toWorld = rotation * glm::diagonal3x3(scale);
    return mesh->TouchesSphere(localCenter - reach, localCenter + reach, toWorld, position, center,
                               radius);
}

} // namespace engine
