/*
 * Describes a collider's shape to the collision world and tells that world when the collider is
 * enabled, disabled or destroyed. World bounds are worked out from the current settings and
 * transform, without asking the collision world, so a disabled collider has them too.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Bounds CollisionMesh::LocalBounds() const {
    if (vertices.empty()) {
        return {};
    }
    Vec3 lo = vertices.front();
    Vec3 hi = lo;
    for (const Vec3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return Bounds::FromMinMax(lo, hi);
}

Collider::~Collider() {
    // At exit the world may be gone before the last collider; asking Alive() first also keeps a
    // destructor from creating it.
    if (PhysicsWorld::Alive()) {
        PhysicsWorld::Get().Release(*this);
    }
}

Bounds Collider::WorldBounds() const {
    // Without an owner there is no transform to read.
    if (!HasOwner()) {
        return {};
    }
    const ColliderShape shape = Shape();
    const Transform& t = transform();
    switch (shape.kind) {
    case ColliderShape::Kind::Box:
        return Bounds{shape.center, glm::abs(shape.size) * 0.5f}.Transformed(t.LocalToWorld());
    case ColliderShape::Kind::Sphere: {
        // The largest axis sets the radius, as in BodyGeometry::Place().
        const Vec3 scale = glm::abs(t.LossyScale());
        const float radius = std::abs(shape.radius) * std::max({scale.x, scale.y, scale.z});
        return Bounds{t.TransformPoint(shape.center), Vec3(radius)};
    }
    case ColliderShape::Kind::Mesh:
        return shape.mesh ? shape.mesh->LocalBounds().Transformed(t.LocalToWorld()) : Bounds{};
    }
    return {};
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Enable(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Disable(*this);
}

ColliderShape BoxCollider::Shape() const {
    return {ColliderShape::Kind::Box, center, size, 0, nullptr};
}

ColliderShape SphereCollider::Shape() const {
    return {ColliderShape::Kind::Sphere, center, Vec3(0), radius, nullptr};
}

ColliderShape MeshCollider::Shape() const {
    return {ColliderShape::Kind::Mesh, Vec3(0), Vec3(0), 0, mesh.get()};
}

} // namespace engine
