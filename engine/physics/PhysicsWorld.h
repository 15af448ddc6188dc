#pragma once
// The one collision world: a body for each collider that has been enabled, brought up to date with
// its transform before every query. A disabled collider keeps its body with its filter group off.
#include "engine/physics/Physics.h"

#include <memory>
#include <vector>

namespace engine {

class Collider;

class PhysicsWorld {
public:
    static PhysicsWorld& Get();
    // False once the world has gone at the end of the process.
    static bool Alive();

    PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;
    ~PhysicsWorld();

    void Enable(Collider& collider);
    void Disable(Collider& collider);
    void Release(Collider& collider);

    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t layerMask,
                 RaycastHit& hit);
    size_t RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask, std::vector<RaycastHit>& hits);
    // With no vector, stops at the first collider found.
    size_t OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                         std::vector<Collider*>* colliders);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace engine
