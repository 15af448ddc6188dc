/*
 * Empties a mesh for refilling and fits its box to the positions; Clear marks a change but keeps
 * the GPU handles, so the next upload can reuse them.
 */
#include "engine/render/Mesh.h"

namespace engine {

void Mesh::Clear() {
    positions.clear();
    normals.clear();
    colors.clear();
    uvs.clear();
    joints.clear();
    weights.clear();
    indices.clear();
    cells.clear();
    bounds = {};
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (positions.empty()) {
        bounds = {};
        return;
    }
    Vec3 lo = positions.front();
    Vec3 hi = lo;
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    bounds = Bounds::FromMinMax(lo, hi);
}

} // namespace engine
