/*
 * Finds the axis-aligned box around a transformed box without visiting its eight corners.
 */
#include "engine/math/Bounds.h"

#include <cmath>

namespace engine {

Bounds Bounds::Transformed(const Mat4& m) const {
    const Vec3 c = Vec3(m * Vec4(center, 1.0f));
    Vec3 e{0};
    for (int col = 0; col < 3; ++col) {
        // Absolute values stop negative axes from shrinking the box: column (0, -2, 0) with extent
        // 3 adds 6 to y.
        e += glm::abs(Vec3(m[col])) * extents[col];
    }
    return {c, e};
}

} // namespace engine
