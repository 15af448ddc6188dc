/*
 * Passes queries on to the one PhysicsWorld and delivers clicks. The overloads of Raycast() all
 * end in the one that takes both a layer mask and a hit, which asks the world. DispatchMouseDown()
 * casts a ray first and then calls the handlers on the object it hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"
#include "engine/physics/MouseDownHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask) {
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, hit);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                      uint32_t layerMask) {
    RaycastHit hit;
    return Raycast(origin, direction, maxDistance, layerMask, hit);
}

size_t Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance,
                           uint32_t layerMask) {
    return PhysicsWorld::Get().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, hits);
}

size_t Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                              std::vector<Collider*>& colliders) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, &colliders);
}

bool Physics::CheckSphere(const Vec3& center, float radius, uint32_t layerMask) {
    // Without a list the world skips the exact tests once one collider is found.
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, nullptr) > 0;
}

bool Physics::DispatchMouseDown(const Ray& ray, uint32_t layerMask) {
    RaycastHit hit;
    if (!Raycast(ray, hit, kInfinity, layerMask)) {
        return false;
    }
    const SceneObject& object = hit.collider->object();
    // By index: a handler may add components.
    // NOLINTNEXTLINE(modernize-loop-convert): a range loop would not survive the vector growing.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        // A cross-cast: the two types are unrelated, and a component may derive from both.
        auto* handler = dynamic_cast<MouseDownHandler*>(&component);
        // Asked right before the call, since an earlier handler may have disabled this component.
        if (!handler || !component.IsActiveAndEnabled()) {
            continue;
        }
        // One handler that throws does not keep the click from the others.
        try {
            handler->OnMouseDown();
        } catch (...) {
            Log::CurrentException("OnMouseDown");
        }
    }
    // True for a hit even when no component handled it.
    return true;
}

} // namespace engine
