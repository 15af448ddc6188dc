/*
 * Builds a Bullet triangle tree over a collision mesh and walks it for segments and spheres. For()
 * looks in a cache of weak pointers, and checks the mesh and builds a tree when no living one is
 * there. The tree reads the mesh's arrays in place, so a MeshShape holds the mesh, and those
 * arrays must not change while it lives. Queries hand Bullet a callback object that gathers the
 * answer from the triangles the tree offers. The cache has no lock.
 */
#include "engine/physics/MeshShape.h"

#include "engine/scene/Log.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

btVector3 ToBullet(const DVec3& v) {
    return {v.x, v.y, v.z};
}

DVec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Bullet reads the arrays without checking the indices, so bad ones must be stopped here: 4
// vertices allow indices 0 to 3. The vertex count has to fit Bullet's int.
bool IsTriangleList(const CollisionMesh& mesh) {
    if (mesh.indices.empty() || mesh.indices.size() % 3 != 0) {
        return false;
    }
    const size_t count = mesh.vertices.size();
    const bool indicesFit = std::all_of(mesh.indices.begin(), mesh.indices.end(),
                                        [count](uint32_t i) { return i < count; });
    const bool finite = std::all_of(mesh.vertices.begin(), mesh.vertices.end(), [](const Vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    });
    return indicesFit && finite && count < (1u << 31);
}

// The nearest front face; Bullet clips the segment to each closer hit.
class NearestFace : public btTriangleRaycastCallback {
public:
    NearestFace(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}

    // The returned fraction becomes the new limit, so a later call means a closer face and may
    // overwrite the normal.
    btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
        found = true;
        nearestNormal = normal;
        return fraction;
    }

    bool found = false;
    btVector3 nearestNormal{0, 0, 0};
};

class SphereContact : public btTriangleCallback {
public:
    SphereContact(const DMat3& toWorld, const DVec3& position, const DVec3& center, double radius)
        : toWorld_(toWorld)
        , position_(position)
        , center_(center)
        , radiusSquared_(radius * radius) {}

    void processTriangle(btVector3* corners, int, int) override {
        // The tree walk cannot be stopped from here, so the remaining triangles are skipped.
        if (touches) {
            return;
        }
        const DVec3 a = position_ + toWorld_ * FromBullet(corners[0]);
        const DVec3 b = position_ + toWorld_ * FromBullet(corners[1]);
        const DVec3 c = position_ + toWorld_ * FromBullet(corners[2]);
        const DVec3 gap = center_ - ClosestPointOnTriangle(center_, a, b, c);
        // Squares are compared to save the root; a sphere that just touches counts.
        touches = glm::dot(gap, gap) <= radiusSquared_;
    }

    bool touches = false;

private:
    DMat3 toWorld_;
    DVec3 position_;
    DVec3 center_;
    double radiusSquared_;
};

// Keyed by address. While an entry can be locked its shape holds the mesh, so the address cannot
// have passed to another mesh.
std::unordered_map<const CollisionMesh*, std::weak_ptr<MeshShape>>& Cache() {
    static std::unordered_map<const CollisionMesh*, std::weak_ptr<MeshShape>> cache;
    return cache;
}

} // namespace

struct MeshShape::Impl {
    // Destroyed in reverse order: the tree points to `triangles`, and that into the mesh's arrays.
    std::shared_ptr<const CollisionMesh> mesh;
    btTriangleIndexVertexArray triangles;
    std::unique_ptr<btBvhTriangleMeshShape> tree;
};

std::shared_ptr<MeshShape> MeshShape::For(const std::shared_ptr<const CollisionMesh>& mesh) {
    if (!mesh) {
        return nullptr;
    }
    auto& cache = Cache();
    if (auto it = cache.find(mesh.get()); it != cache.end()) {
        if (auto shared = it->second.lock()) {
            return shared;
        }
    }
    // Nothing is cached for a bad mesh, so the next call checks and logs again.
    if (!IsTriangleList(*mesh)) {
        Log::Error("MeshCollider: a collision mesh of {} vertices and {} indices is no triangle "
                   "list; it is left out",
                   mesh->vertices.size(), mesh->indices.size());
        return nullptr;
    }
    // Dead entries are dropped here, so the cache does not keep growing with meshes long gone.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    auto shape = std::make_shared<MeshShape>(mesh);
    cache[mesh.get()] = shape;
    return shape;
}

// Takes the mesh as valid; For() is where it is checked.
MeshShape::MeshShape(std::shared_ptr<const CollisionMesh> mesh)
    : impl_(std::make_unique<Impl>()) {
    impl_->mesh = std::move(mesh);
    const CollisionMesh& m = *impl_->mesh;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(m.indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(m.indices.data());
    part.m_triangleIndexStride = 3 * sizeof(uint32_t);
    part.m_numVertices = static_cast<int>(m.vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(m.vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_indexType = PHY_INTEGER;
    // Bullet's default follows the width of btScalar, but these vertices are floats.
    part.m_vertexType = PHY_FLOAT;
    impl_->triangles.addIndexedMesh(part, PHY_INTEGER);
    // `true` stores the tree's boxes in compressed form; the triangles themselves are still read
    // from the mesh.
    impl_->tree = std::make_unique<btBvhTriangleMeshShape>(&impl_->triangles, true);
}

MeshShape::~MeshShape() = default;

btBvhTriangleMeshShape& MeshShape::Tree() const {
    return *impl_->tree;
}

bool MeshShape::Raycast(const DVec3& from, const DVec3& to, double& fraction, DVec3& normal) const {
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(to);
    NearestFace nearest(start, end);
    impl_->tree->performRaycast(&nearest, start, end);
    if (!nearest.found) {
        return false;
    }
    fraction = nearest.m_hitFraction;
    normal = FromBullet(nearest.nearestNormal);
    return true;
}

bool MeshShape::TouchesSphere(const DVec3& localMin, const DVec3& localMax, const DMat3& toWorld,
                              const DVec3& position, const DVec3& center, double radius) const {
    SphereContact contact(toWorld, position, center, radius);
    // The box picks candidates; SphereContact decides.
    impl_->tree->processAllTriangles(&contact, ToBullet(localMin), ToBullet(localMax));
    return contact.touches;
}

} // namespace engine
