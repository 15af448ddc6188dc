#pragma once
// The bounding-volume tree of a collision mesh, built once and shared by every collider that uses
// the same mesh. Queries run in the mesh's own space.
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeQueries.h"

#include <memory>

class btBvhTriangleMeshShape;

namespace engine {

class MeshShape {
public:
    // The tree of `mesh`, or null with a logged error when it is no triangle list.
    static std::shared_ptr<MeshShape> For(const std::shared_ptr<const CollisionMesh>& mesh);

    explicit MeshShape(std::shared_ptr<const CollisionMesh> mesh);
    MeshShape(const MeshShape&) = delete;
    MeshShape& operator=(const MeshShape&) = delete;
    ~MeshShape();

    btBvhTriangleMeshShape& Tree() const;
    // The nearest front face on the segment from `from` to `to`: the fraction along it and the
    // face's normal, not of unit length.
    bool Raycast(const DVec3& from, const DVec3& to, double& fraction, DVec3& normal) const;
    // Whether any triangle comes within `radius` of `center` once its corners are mapped to the
    // world by `toWorld`; `localMin` and `localMax` bound the sphere in the mesh's space.
    bool TouchesSphere(const DVec3& localMin, const DVec3& localMax, const DMat3& toWorld,
                       const DVec3& position, const DVec3& center, double radius) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
