#pragma once
// On an obstacle template's root: a crash switches the model's colliders off (all but the one at
// `Ignore`), so the rider does not hit it again.
#include "engine/math/Math.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class BoxCollider;
}

class SmashObstacle : public engine::Copyable<SmashObstacle> {
public:
    static constexpr float hitRotLeft = 10;
    static constexpr float hitRotRight = -10;
    static constexpr float moveLeft = 0.03f;
    static constexpr float moveRight = -0.03f;
    static constexpr float moveUp = 0.01f;

    bool beenHit = false;
    // The model's colliders, given by OnStart or set on the template; none for no list.
    std::optional<std::vector<engine::Ref<engine::BoxCollider>>> boxColliders;
    float hitRotationDirection = 0;
    engine::Vec3 hitDirection{0};
    engine::Vec3 hitPosition{0};
    engine::Vec3 hitRotation{0};
    bool ShouldFlip = true;
    int32_t Ignore = -1;

    void OnStart(std::vector<engine::Ref<engine::BoxCollider>> colliders);
    void OnHit(bool smash);
    // Switches back on what the last crash switched off, for the model's next use from the pool.
    void Restore();
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<engine::BoxCollider>> m_SwitchedOff;
};
