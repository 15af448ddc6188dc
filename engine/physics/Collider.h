#pragma once
// Colliders: shapes that ray casts and overlap tests find, on their object's layer. The collider of
// an inactive object, or a disabled one, does not exist for queries; a moved transform counts at
// once. Boxes, spheres and meshes follow their object's scale.
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Triangles in the object's local space; shared by every copy of a model. A triangle (a, b, c) is
// hit from the side that cross(b - a, c - a) points to, and never from behind.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;

    Bounds LocalBounds() const;
};

// A collider's shape in its object's local space, as the collision world sees it.
struct ColliderShape {
    enum class Kind { Box, Sphere, Mesh };
    Kind kind = Kind::Box;
    Vec3 center{0};
    Vec3 size{0};
    float radius = 0;
    const CollisionMesh* mesh = nullptr;

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other)
        : Component(other) {}
    ~Collider() override;
    // The box round the shape in the world.
    Bounds WorldBounds() const;
    // The shape as set now. The collision world knows the three kinds below and no others.
    virtual ColliderShape Shape() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    int32_t body_ = -1; // the collision world's handle, made when first enabled
};

class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    Vec3 center{0}; // local to the object
    Vec3 size{1};

    ColliderShape Shape() const override;
};

class SphereCollider : public Copyable<SphereCollider, Collider> {
public:
    Vec3 center{0};
    float radius = 0.5f;

    ColliderShape Shape() const override;
};

class MeshCollider : public Copyable<MeshCollider, Collider> {
public:
    std::shared_ptr<const CollisionMesh> mesh;

    ColliderShape Shape() const override;
};

} // namespace engine
