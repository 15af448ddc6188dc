#pragma once
// Ray casts and overlap tests against the enabled colliders of active objects.
//
//     RaycastHit hit;
//     if (Physics::Raycast(feet + Vec3(0, 0.55f, 0), Vec3(0, -1, 0), 2.0f, LayerBit(14), hit)) {
//         ground = hit.point.y;
//     }
//
// A ray that starts inside a collider does not hit that collider, and the back faces of meshes are
// never hit. Queries allocate nothing once the caller's vectors have grown. Main thread only.
#include "engine/math/Bounds.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Collider;
class Transform;

struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
    Ref<Collider> collider;
    Ref<Transform> transform; // the collider's
};

class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static constexpr uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

    // The nearest hit within `maxDistance` on the layers of `layerMask`.
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                        uint32_t layerMask, RaycastHit& hit);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers);
    // Every collider on the ray, nearest first, once each; returns how many.
    static size_t RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits,
                             float maxDistance = kInfinity,
                             uint32_t layerMask = kDefaultRaycastLayers);
    // The colliders that touch or contain the sphere; returns how many.
    static size_t OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                std::vector<Collider*>& colliders);
    static bool CheckSphere(const Vec3& center, float radius,
                            uint32_t layerMask = kDefaultRaycastLayers);

    // Calls OnMouseDown() on the components of the nearest collider's object that handle it;
    // false when the ray hits nothing.
    static bool DispatchMouseDown(const Ray& ray, uint32_t layerMask = kDefaultRaycastLayers);
};

} // namespace engine
