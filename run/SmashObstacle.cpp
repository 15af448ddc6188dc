/*
 * Switches an obstacle's colliders off on a crash and back on for its next use. OnStart supplies
 * the list, OnHit records what it switched off, and Restore undoes just that.
 */
#include "run/SmashObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Random.h"

namespace {

constexpr float kChoices = 3;

} // namespace

void SmashObstacle::OnStart(std::vector<engine::Ref<engine::BoxCollider>> colliders) {
    boxColliders = std::move(colliders);
}

void SmashObstacle::OnHit(bool smash) {
    beenHit = true;
    if (boxColliders) {
        for (size_t i = 0; i < boxColliders->size(); ++i) {
            engine::BoxCollider* box = (*boxColliders)[i].Get();
            // Boxes that are already off are not recorded, so Restore leaves them off and a second
            // hit adds no duplicates.
            if (box && static_cast<int32_t>(i) != Ignore && box->Enabled()) {
                box->SetEnabled(false);
                m_SwitchedOff.emplace_back(box);
            }
        }
    }
    if (!smash || !ShouldFlip) {
        return;
    }
    // Two chances in three to fly to the left.
    const auto r = static_cast<int>(engine::Random::Value() * kChoices);
    if (r <= 1) {
        hitDirection = engine::Vec3(-1, 0, 0) * moveLeft + engine::axis::kUp * moveUp;
        hitRotationDirection = hitRotLeft;
    } else {
        // moveRight is negative, so -1 times -0.03 gives +0.03 along x.
        hitDirection = engine::Vec3(-1, 0, 0) * moveRight + engine::axis::kUp * moveUp;
        hitRotationDirection = hitRotRight;
    }
}

void SmashObstacle::Restore() {
    for (const engine::Ref<engine::BoxCollider>& box : m_SwitchedOff) {
        if (engine::BoxCollider* collider = box.Get()) {
            collider->SetEnabled(true);
        }
    }
    m_SwitchedOff.clear();
    beenHit = false;
}

void SmashObstacle::RemapReferences(const engine::CloneMap& map) {
    if (boxColliders) {
        for (auto& box : *boxColliders) {
            map.Remap(box);
        }
    }
    // The switched-off list is remapped too, so that a copy's Restore acts on its own colliders.
    for (auto& box : m_SwitchedOff) {
        map.Remap(box);
    }
}
