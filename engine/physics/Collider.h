#pragma once
// Colliders: shapes that ray casts and overlap tests find, on their object's layer. The collider of
// an inactive object, or a disabled one, does not exist for queries; a moved transform counts at
// once.
#include "engine/math/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace engine {

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& other)
        : Component(other) {}
    ~Collider() override;
    // The box round the shape in the world.
    Bounds WorldBounds() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    Vec3 center{0}; // local to the object
    Vec3 size{1};
};

class SphereCollider : public Copyable<SphereCollider, Collider> {
public:
    Vec3 center{0};
    float radius = 0.5f;
};

// Triangles in the object's local space; shared by every copy of a model.
struct CollisionMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
};

class MeshCollider : public Copyable<MeshCollider, Collider> {
public:
    std::shared_ptr<const CollisionMesh> mesh;
};

} // namespace engine
