/*
 * Keeps one Bullet collision object for each collider that has been enabled and answers ray and
 * sphere queries from them. Enable() and Disable() maintain the list of active colliders; a valid
 * query first runs Sync(), which compares their transforms, layers and settings with what was last
 * seen and moves or rebuilds the bodies that differ. Bullet's tree then offers the bodies whose
 * boxes are met, and BodyGeometry makes the exact test. Disabled bodies stay in the tree under
 * layer group 0, which no mask matches. Queries share the lists and one walking stack, so they
 * must not overlap.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BodyGeometry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <bit>
#include <cmath>

namespace engine {

namespace {

// Rays without an end stop here, far beyond the longest run.
constexpr double kLongestRay = 1e6;
// The collision tree is looked at after this many leaves were put in, taken out or moved, and
// rebuilt when it is more than this many times as deep as a balanced tree.
constexpr int kLeafChangesBetweenLooks = 32;
constexpr int kDeepAgainstBalanced = 2;
constexpr float kShortestDirection = 1e-12f;

// Outside PhysicsWorld, so that it can be read without creating the world and after the world is
// destroyed.
bool worldAlive = false;

btVector3 ToBullet(const DVec3& v) {
    return {v.x, v.y, v.z};
}

btMatrix3x3 ToBullet(const DMat3& m) {
    // glm is column-major, Bullet takes rows.
    return {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
}

// Layer 5 gives 32. A layer outside 0 to 31 gives 0 and is found by no query; shifting by it would
// be undefined.
uint32_t LayerGroup(int layer) {
    return layer >= 0 && layer < 32 ? Physics::LayerBit(layer) : 0;
}

// Bullet keeps the addresses of `object` and `shape`, so a Body lives on the heap and must leave
// the world before it is freed. `activeIndex` is its place in State::active, or -1 when disabled.
struct Body {
    Collider* collider = nullptr;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    BodyGeometry geometry;
    ColliderShape key;
    bool keyed = false;
    bool inWorld = false;
    int activeIndex = -1;
};

// What is read before every query for each enabled collider, kept together so that the scan
// stays quick.
struct Watch {
    const Transform* transform = nullptr;
    const SceneObject* object = nullptr;
    const Collider* collider = nullptr;
    Body* body = nullptr;
    // The transform's count and the object's layer when last looked at.
    uint64_t changeCount = 0;
    int layer = -1;
    bool keyed = false;
    ColliderShape key; // as the body was built
};

// The shape's settings against those it was built with, without a virtual call.
bool SameShape(const Collider& collider, const ColliderShape& key) {
    // The casts rest on the key having come from this collider's own Shape().
    switch (key.kind) {
    case ColliderShape::Kind::Box: {
        const auto& box = static_cast<const BoxCollider&>(collider);
        return box.center == key.center && box.size == key.size;
    }
    case ColliderShape::Kind::Sphere: {
        const auto& sphere = static_cast<const SphereCollider&>(collider);
        return sphere.center == key.center && sphere.radius == key.radius;
    }
    case ColliderShape::Kind::Mesh:
        return static_cast<const MeshCollider&>(collider).mesh.get() == key.mesh;
    }
    return false;
}

// Goes from the leaf to its proxy, to the collision object, to the Body that Enable() stored as
// user pointer.
Body& BodyOf(const btDbvtNode* leaf) {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return *static_cast<Body*>(object->getUserPointer());
}

bool InMask(const btDbvtNode* leaf, uint32_t layerMask) {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    return (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & layerMask) != 0;
}

// Calls `visit` with each body in a leaf of the tree on the mask's layers.
template <class F> class LeafVisitor : public btDbvt::ICollide {
public:
    LeafVisitor(uint32_t layerMask, F& visit)
        : layerMask_(layerMask)
        , visit_(visit) {}
    using btDbvt::ICollide::Process;
    void Process(const btDbvtNode* leaf) override {
        if (InMask(leaf, layerMask_)) {
            visit_(BodyOf(leaf));
        }
    }

private:
    uint32_t layerMask_;
    F& visit_;
};

// Scales the direction to unit length, so distances are world units: direction (0, 0, 2) with a
// maximum of 5 gives (0, 0, 1) and length 5. The negated comparisons refuse NaN as well.
bool MakeProbe(const Vec3& origin, const Vec3& direction, float maxDistance, RayProbe& probe) {
    const float length = glm::length(direction);
    if (!(length > kShortestDirection) || !(maxDistance > 0) || !std::isfinite(length)) {
        return false;
    }
    probe.origin = DVec3(origin);
    probe.direction = DVec3(direction) / static_cast<double>(length);
    probe.length = std::isfinite(maxDistance) ? static_cast<double>(maxDistance) : kLongestRay;
    return true;
}

void FillHit(const RayProbe& ray, const ShapeHit& found, Collider& collider, RaycastHit& hit) {
    hit.point = Vec3(ray.origin + ray.direction * found.distance);
    hit.normal = Vec3(found.normal);
    hit.distance = static_cast<float>(found.distance);
    hit.collider = Ref<Collider>(collider);
    hit.transform = Ref<Transform>(collider.transform());
}

} // namespace

struct PhysicsWorld::State {
    // Destroyed in reverse order: the bodies go before the world, so ~PhysicsWorld() must first
    // take their objects out of it.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // No pairs are wanted: queries walk the tree themselves.
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    // Indexed by Collider::body_. Released slots are null and listed in freeBodies.
    std::vector<std::unique_ptr<Body>> bodies;
    std::vector<int32_t> freeBodies;
    std::vector<Watch> active;
    // Kept between queries so that a walk need not allocate once it has grown.
    btAlignedObjectArray<const btDbvtNode*> stack;
    // Leaves put in one at a time, each ahead of the last as the rider goes on, make the tree a
    // chain that every ray walks; after a number of them it is looked at and rebuilt if deep.
    int leafChanges = 0;

    // Spares the search for overlapping pairs when a leaf is added or moved.
    State() { broadphase.m_deferedcollide = true; }
    Body& BodyOf(const Collider& c) { return *bodies[static_cast<size_t>(c.body_)]; }
    void Sync();
    void Rebalance();
    bool Refresh(Watch& watch);
    void Rebuild(Body& body, const ColliderShape& key, int layer);
    void Place(Body& body, const ColliderShape& key);
    void SetGroup(Body& body, uint32_t group);
    template <class F> void VisitRay(const RayProbe& ray, uint32_t layerMask, F&& visit);
    template <class F>
    void VisitBox(const DVec3& center, const DVec3& extents, uint32_t layerMask, F&& visit);
};

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld world;
    return world;
}

bool PhysicsWorld::Alive() {
    return worldAlive;
}

PhysicsWorld::PhysicsWorld()
    : state_(std::make_unique<State>()) {
    worldAlive = true;
}

PhysicsWorld::~PhysicsWorld() {
    // Cleared first: colliders that outlive the world see Alive() false and skip Release().
    worldAlive = false;
    for (const auto& body : state_->bodies) {
        if (body && body->inWorld) {
            state_->world.removeCollisionObject(&body->object);
        }
        if (body && body->collider) {
            body->collider->body_ = -1;
        }
    }
}

// The body is made at the first enabling and kept until Release(), so enabling again can reuse its
// shape; a second call in a row changes nothing.
void PhysicsWorld::Enable(Collider& collider) {
    State& s = *state_;
    if (collider.body_ < 0) {
        auto body = std::make_unique<Body>();
        body->collider = &collider;
        body->object.setUserPointer(body.get());
        if (s.freeBodies.empty()) {
            collider.body_ = static_cast<int32_t>(s.bodies.size());
            s.bodies.push_back(std::move(body));
        } else {
            collider.body_ = s.freeBodies.back();
            s.freeBodies.pop_back();
            s.bodies[static_cast<size_t>(collider.body_)] = std::move(body);
        }
    }
    Body& body = s.BodyOf(collider);
    if (body.activeIndex < 0) {
        // Layer -1 differs from a real layer, so the next Refresh() restores the group that
        // Disable() cleared.
        body.activeIndex = static_cast<int>(s.active.size());
        // Placed again at the next query, since it may have moved while disabled.
        s.active.push_back({&collider.transform(), &collider.object(), &collider, &body, 0, -1,
                            body.keyed, body.key});
    }
}

void PhysicsWorld::Disable(Collider& collider) {
    State& s = *state_;
    if (collider.body_ < 0) {
        return;
    }
    Body& body = s.BodyOf(collider);
    if (body.activeIndex >= 0) {
        Watch& slot = s.active[static_cast<size_t>(body.activeIndex)];
        // The last entry fills the gap: disabling A in A, B, C leaves C, B, and C's index becomes
        // 0. When the entry is itself the last, it is copied onto itself, so the -1 below must
        // come after the index is written.
        slot = s.active.back();
        slot.body->activeIndex = body.activeIndex;
        s.active.pop_back();
        body.activeIndex = -1;
    }
    // The leaf stays in the tree, so disabling does not change the tree's form.
    s.SetGroup(body, 0);
}

// Runs from ~Collider(), when the derived part is gone, so it must not call Shape().
void PhysicsWorld::Release(Collider& collider) {
    if (collider.body_ < 0) {
        return;
    }
    // Drops the Watch, which holds plain pointers to the collider and the body.
    Disable(collider);
    State& s = *state_;
    Body& body = s.BodyOf(collider);
    if (body.inWorld) {
        s.world.removeCollisionObject(&body.object);
        ++s.leafChanges;
    }
    s.bodies[static_cast<size_t>(collider.body_)].reset();
    s.freeBodies.push_back(collider.body_);
    collider.body_ = -1;
}

// Writes the filter straight into the proxy, which exists only while the body is in the world; the
// tree is not touched.
void PhysicsWorld::State::SetGroup(Body& body, uint32_t group) {
    if (body.inWorld) {
        body.object.getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(group);
    }
}

void PhysicsWorld::State::Sync() {
    bool moved = false;
    for (Watch& watch : active) {
        // Refresh() stands first so that it runs even after `moved` is true.
        moved = Refresh(watch) || moved;
    }
    if (moved) {
        Rebalance();
    }
}

void PhysicsWorld::State::Rebalance() {
    btDbvt& tree = broadphase.m_sets[0];
    if (leafChanges < kLeafChangesBetweenLooks || !tree.m_root) {
        // Takes one leaf out and puts it back in a better place, a small step at a time.
        tree.optimizeIncremental(1);
        return;
    }
    leafChanges = 0;
    // 100 leaves give 7, so a tree 15 or more deep is rebuilt.
    const auto balanced = static_cast<int>(std::bit_width(static_cast<unsigned>(tree.m_leaves)));
    if (btDbvt::maxdepth(tree.m_root) > kDeepAgainstBalanced * balanced) {
        tree.optimizeTopDown();
    }
}

// Returns whether the tree may have changed; a new layer alone does not count, as it moves no
// leaf. The layer is read first because Rebuild() needs it.
bool PhysicsWorld::State::Refresh(Watch& watch) {
    Body& body = *watch.body;
    // Layers change without notice.
    if (const int layer = watch.object->Layer(); layer != watch.layer) {
        watch.layer = layer;
        SetGroup(body, LayerGroup(layer));
    }
    const uint64_t count = watch.transform->ChangeCount();
    const bool sameShape = watch.keyed && SameShape(*watch.collider, watch.key);
    if (sameShape && count == watch.changeCount) {
        return false;
    }
    watch.changeCount = count;
    if (!sameShape) {
        watch.key = watch.collider->Shape();
        // Noted even when no shape comes of it, so a bad mesh is not checked and logged again at
        // every query.
        watch.keyed = true;
        Rebuild(body, watch.key, watch.layer);
    } else if (body.shape) {
        Place(body, body.key);
        ++leafChanges;
    }
    return true;
}

void PhysicsWorld::State::Rebuild(Body& body, const ColliderShape& key, int layer) {
    // Bullet still points to the old shape, so the object leaves the world before the shape is
    // freed.
    if (body.inWorld) {
        world.removeCollisionObject(&body.object);
        body.inWorld = false;
        ++leafChanges;
    }
    body.key = key;
    body.keyed = true;
    body.geometry.mesh.reset();
    body.shape.reset();
    switch (key.kind) {
    case ColliderShape::Kind::Box: {
        // Place() sets the true size. Bullet's default margin would widen the leaf's box.
        auto box = std::make_unique<btBoxShape>(btVector3(0.5, 0.5, 0.5));
        box->setMargin(0);
        body.shape = std::move(box);
        break;
    }
    case ColliderShape::Kind::Sphere:
        body.shape = std::make_unique<btSphereShape>(0.5);
        break;
    case ColliderShape::Kind::Mesh:
        body.geometry.mesh = MeshShape::For(static_cast<const MeshCollider*>(body.collider)->mesh);
        if (body.geometry.mesh) {
            body.shape = std::make_unique<btScaledBvhTriangleMeshShape>(&body.geometry.mesh->Tree(),
                                                                        btVector3(1, 1, 1));
        }
        break;
    }
    // No mesh or a bad one: the body stays out of the world and no query finds it.
    if (!body.shape) {
        return;
    }
    body.object.setCollisionShape(body.shape.get());
    // Placed before it is added, because adding computes the leaf's box; the group comes last,
    // because the proxy exists only from then on.
    Place(body, key);
    world.addCollisionObject(&body.object, 0, -1);
    body.inWorld = true;
    ++leafChanges;
    SetGroup(body, LayerGroup(layer));
}

// Sets the geometry for the exact tests, then gives Bullet's shape the same size and frame, from
// which the leaf's box is made. Needs body.shape to match key.kind.
void PhysicsWorld::State::Place(Body& body, const ColliderShape& key) {
    BodyGeometry& g = body.geometry;
    g.Place(body.collider->transform(), key);
    btTransform frame;
    switch (key.kind) {
    case ColliderShape::Kind::Box:
        static_cast<btBoxShape&>(*body.shape).setImplicitShapeDimensions(ToBullet(g.box.half));
        frame = btTransform(ToBullet(g.rotation), ToBullet(g.box.center));
        break;
    case ColliderShape::Kind::Sphere:
        static_cast<btSphereShape&>(*body.shape).setUnscaledRadius(g.sphereRadius);
        frame = btTransform(btMatrix3x3::getIdentity(), ToBullet(g.sphereCenter));
        break;
    case ColliderShape::Kind::Mesh:
        body.shape->setLocalScaling(ToBullet(g.scale));
        frame = btTransform(ToBullet(g.rotation), ToBullet(g.position));
        break;
    }
    body.object.setWorldTransform(frame);
    // When called from Rebuild() the object is not in the world yet, and adding it makes the box.
    if (body.inWorld) {
        world.updateSingleAabb(&body.object);
    }
}

template <class F>
void PhysicsWorld::State::VisitRay(const RayProbe& ray, uint32_t layerMask, F&& visit) {
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + ray.direction * ray.length);
    btVector3 inverse;
    unsigned int signs[3];
    for (int i = 0; i < 3; ++i) {
        const double d = ray.direction[i];
        // A large number in place of 1/0 keeps infinity times zero, a NaN, out of the box tests.
        // For a ray straight down, (0, -1, 0), the signs are 0, 1, 0.
        inverse[i] = d == 0 ? BT_LARGE_FLOAT : 1.0 / d;
        signs[i] = inverse[i] < 0 ? 1 : 0;
    }
    LeafVisitor<F> visitor(layerMask, visit);
    const btVector3 none(0, 0, 0);
    for (btDbvt& set : broadphase.m_sets) {
        set.rayTestInternal(set.m_root, from, to, inverse, signs, ray.length, none, none, stack,
                            visitor);
    }
}

template <class F>
void PhysicsWorld::State::VisitBox(const DVec3& center, const DVec3& extents, uint32_t layerMask,
                                   F&& visit) {
    // A sphere's box overlaps more than the sphere does, so `visit` has to test again.
    const btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(center), ToBullet(extents));
    LeafVisitor<F> visitor(layerMask, visit);
    for (btDbvt& set : broadphase.m_sets) {
        set.collideTVNoStackAlloc(set.m_root, volume, stack, visitor);
    }
}

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                           uint32_t layerMask, RaycastHit& hit) {
    RayProbe ray;
    if (!MakeProbe(origin, direction, maxDistance, ray)) {
        return false;
    }
    state_->Sync();
    ShapeHit nearest;
    nearest.distance = ray.length;
    Body* found = nullptr;
    state_->VisitRay(ray, layerMask, [&](Body& body) {
        ShapeHit h;
        // The tree offers bodies in no order of distance, so each one offered is tested. `!found`
        // lets in a hit at the very end of the ray; of equal distances the first stays.
        if (body.geometry.Raycast(ray, h) && (!found || h.distance < nearest.distance)) {
            nearest = h;
            found = &body;
        }
    });
    if (found) {
        FillHit(ray, nearest, *found->collider, hit);
    }
    return found != nullptr;
}

size_t PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                uint32_t layerMask, std::vector<RaycastHit>& hits) {
    // Emptied before the checks, so that a refused ray leaves no old hits; the capacity stays.
    hits.clear();
    RayProbe ray;
    if (!MakeProbe(origin, direction, maxDistance, ray)) {
        return 0;
    }
    state_->Sync();
    state_->VisitRay(ray, layerMask, [&](Body& body) {
        ShapeHit h;
        if (body.geometry.Raycast(ray, h)) {
            FillHit(ray, h, *body.collider, hits.emplace_back());
        }
    });
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits.size();
}

size_t PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                   std::vector<Collider*>* colliders) {
    if (colliders) {
        colliders->clear();
    }
    // Radius 0 is allowed and tests a point; NaN is refused.
    if (!(radius >= 0) || !std::isfinite(radius)) {
        return 0;
    }
    state_->Sync();
    const DVec3 c(center);
    const double r = radius;
    size_t count = 0;
    state_->VisitBox(c, DVec3(r), layerMask, [&](Body& body) {
        // Without a list one find is enough: the walk goes on, but the other bodies are passed
        // over and the result is 0 or 1.
        if ((colliders || count == 0) && body.geometry.TouchesSphere(c, r)) {
            ++count;
            if (colliders) {
                colliders->push_back(body.collider);
            }
        }
    });
    return count;
}

} // namespace engine
