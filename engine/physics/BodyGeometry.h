#pragma once
// Where a collider's shape stands in the world, in double precision, and the exact tests against
// it. Boxes and spheres take the object's scale into their size; a mesh is scaled as it is mapped.
#include "engine/physics/Collider.h"
#include "engine/physics/MeshShape.h"
#include "engine/physics/ShapeQueries.h"

#include <memory>

namespace engine {

class Transform;

struct BodyGeometry {
    ColliderShape::Kind kind = ColliderShape::Kind::Box;
    DVec3 position{0}; // the object's
    DMat3 rotation{1};
    DVec3 scale{1};
    OrientedBox box;
    DVec3 sphereCenter{0};
    double sphereRadius = 0;
    std::shared_ptr<MeshShape> mesh;

    void Place(const Transform& transform, const ColliderShape& shape);
    bool Raycast(const RayProbe& ray, ShapeHit& hit) const;
    bool TouchesSphere(const DVec3& center, double radius) const;

private:
    bool RaycastMesh(const RayProbe& ray, ShapeHit& hit) const;
    bool MeshTouchesSphere(const DVec3& center, double radius) const;
    bool Invertible() const;
};

} // namespace engine
