/*
 * Clamps authored areas to the cell's limits and rotates a point about a pivot.
 */
#include "run/CellCollisionManager.h"

#include <algorithm>

void CellCollisionManager::ForceConstraints() {
    for (CellCollisionArea& area : CollisionAreas) {
        // Each bound is clamped alone, so a start of 2 with an end of -1 becomes 1 and 0, still
        // reversed.
        area.LengthStart = engine::Clamp01(area.LengthStart);
        area.LengthEnd = engine::Clamp01(area.LengthEnd);
        area.LeanStart = std::clamp(area.LeanStart, -MaxLean, MaxLean);
        area.LeanEnd = std::clamp(area.LeanEnd, -MaxLean, MaxLean);
    }
}

engine::Vec3 CellCollisionManager::RotateAroundPoint(const engine::Vec3& point,
                                                     const engine::Vec3& pivot,
                                                     const engine::Quat& rotation) {
    // The pivot serves as the origin for the turn, then is added back.
    return pivot + rotation * (point - pivot);
}
