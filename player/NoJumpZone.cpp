/*
 * Keeps one shared list of zones, joined in Start and left in OnDestroy, and tests positions
 * against its active members.
 */
#include "player/NoJumpZone.h"

#include <algorithm>

void NoJumpZone::Start() {
    m_CachedObject = object();
    m_CachedTransform = transform();
    _JumpZones.emplace_back(this);
}

void NoJumpZone::OnDestroy() {
    // References whose zone has already gone are dropped along with this one.
    std::erase_if(_JumpZones, [this](const engine::Ref<NoJumpZone>& zone) {
        return !zone || zone.Get() == this;
    });
}

bool NoJumpZone::IsInNoJumpZone(const engine::Vec3& position) {
    for (const engine::Ref<NoJumpZone>& ref : _JumpZones) {
        const NoJumpZone* zone = ref.Get();
        if (!zone || !zone->object().ActiveInHierarchy()) {
            continue;
        }
        const engine::Vec3 offset = position - zone->transform().Position();
        // Compares squares: with Radius 1, a point exactly 1 away is outside.
        if (glm::dot(offset, offset) < zone->Radius * zone->Radius) {
            return true;
        }
    }
    return false;
}
