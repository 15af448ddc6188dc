#pragma once
// Holds a cell model's authored collision areas, an authoring aid that nothing at run time reads.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "run/CellCollisionArea.h"

#include <vector>

class CellCollisionManager : public engine::Copyable<CellCollisionManager> {
public:
    static constexpr float MaxLean = 1.5f;

    std::vector<CellCollisionArea> CollisionAreas;

    // Keeps every area within the cell: 0 to 1 along it, -1.5 to 1.5 across.
    void ForceConstraints();
    static engine::Vec3 RotateAroundPoint(const engine::Vec3& point, const engine::Vec3& pivot,
                                          const engine::Quat& rotation);
};
