/*
 * Groups a static mesh's triangles by grid block so that each block in use becomes one run of
 * indices with its own box. Cuttable turns unsuitable meshes away, Sort assigns and counts the
 * blocks, and CutIntoCells reorders the indices and records the cells; the vertices stay as they
 * are. mesh.bounds must be up to date beforehand, since both the size test and the grid rest on
 * it.
 */
#include "engine/render/MeshCells.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kCorners = 3;
// Fewer triangles than this cost less to draw whole than to sort out.
constexpr size_t kFewestTriangles = 128;

// Takes 384 indices or more. The last test lets Centre and BoundsOf look up positions without
// checks of their own.
bool Cuttable(const Mesh& mesh, float size) {
    const size_t vertices = mesh.positions.size();
    const Vec3 extent = mesh.bounds.Size();
    return size > 0 && !mesh.dynamic && mesh.joints.empty() &&
           mesh.topology == MeshTopology::Triangles &&
           mesh.indices.size() >= kFewestTriangles * kCorners &&
           mesh.indices.size() % kCorners == 0 && std::max(extent.x, extent.z) > size &&
           std::all_of(mesh.indices.begin(), mesh.indices.end(),
                       [vertices](uint32_t i) { return i < vertices; });
}

// How a mesh's box divides along one axis.
struct Division {
    float start = 0;
    float step = 1;
    size_t count = 1;

    // An extent of 45 with size 10 gives 5 blocks of 9, so the blocks shrink to fit. A flat axis
    // gets one block, and its step of 1 avoids a division by zero.
    Division(float low, float extent, float size)
        : start(low)
        , count(std::max<size_t>(1, static_cast<size_t>(std::ceil(extent / size)))) {
        step = extent > 0 ? extent / static_cast<float>(count) : 1.0f;
    }
    // The far edge would land one block too far, hence the clamp: 45 / 9 = 5 becomes 4.
    size_t Of(float v) const {
        return static_cast<size_t>(
            std::clamp((v - start) / step, 0.0f, static_cast<float>(count - 1)));
    }
};

Vec3 Centre(const Mesh& mesh, size_t triangle) {
    Vec3 sum(0);
    for (size_t k = 0; k < kCorners; ++k) {
        sum += mesh.positions[mesh.indices[triangle * kCorners + k]];
    }
    return sum / static_cast<float>(kCorners);
}

Bounds BoundsOf(const Mesh& mesh, const IndexRange& range) {
    Vec3 low = mesh.positions[mesh.indices[range.first]];
    Vec3 high = low;
    for (uint32_t i = range.first; i < range.first + range.count; ++i) {
        const Vec3& p = mesh.positions[mesh.indices[i]];
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    return Bounds::FromMinMax(low, high);
}

// Each triangle's block, and where each block's triangles begin once ordered.
struct Blocks {
    std::vector<size_t> of;
    std::vector<size_t> firsts;
};

Blocks Sort(const Mesh& mesh, float size) {
    const Vec3 low = mesh.bounds.Min();
    const Vec3 extent = mesh.bounds.Size();
    const Division rows(low.z, extent.z, size);
    const Division columns(low.x, extent.x, size);
    const size_t triangles = mesh.indices.size() / kCorners;
    Blocks blocks{std::vector<size_t>(triangles),
                  std::vector<size_t>(rows.count * columns.count + 1, 0)};
    for (size_t t = 0; t < triangles; ++t) {
        const Vec3 c = Centre(mesh, t);
        blocks.of[t] = rows.Of(c.z) * columns.count + columns.Of(c.x);
        // Counts go one place further on, so that the running sum below turns them into starts:
        // counts 2, 0, 3 are stored as 0 2 0 3 and become 0 2 2 5.
        ++blocks.firsts[blocks.of[t] + 1];
    }
    for (size_t k = 1; k < blocks.firsts.size(); ++k) {
        blocks.firsts[k] += blocks.firsts[k - 1];
    }
    return blocks;
}

} // namespace

void CutIntoCells(Mesh& mesh, float size) {
    mesh.cells.clear();
    if (!Cuttable(mesh, size)) {
        return;
    }
    const Blocks blocks = Sort(mesh, size);
    // A stable counting sort keeps each block's triangles in their first order.
    std::vector<uint32_t> ordered(mesh.indices.size());
    // The next free triangle slot of each block; the last entry of firsts is only the end, so it
    // is left out.
    std::vector<size_t> next(blocks.firsts.begin(), blocks.firsts.end() - 1);
    for (size_t t = 0; t < blocks.of.size(); ++t) {
        std::copy_n(mesh.indices.begin() + static_cast<std::ptrdiff_t>(t * kCorners), kCorners,
                    ordered.begin() + static_cast<std::ptrdiff_t>(next[blocks.of[t]]++ * kCorners));
    }
    mesh.indices = std::move(ordered);
    for (size_t k = 0; k + 1 < blocks.firsts.size(); ++k) {
        const size_t first = blocks.firsts[k];
        const size_t count = blocks.firsts[k + 1] - first;
        // BoundsOf reads the range's first index, so an empty block must not reach it.
        if (count == 0) {
            continue;
        }
        MeshCell cell;
        cell.indices = {static_cast<uint32_t>(first * kCorners),
                        static_cast<uint32_t>(count * kCorners)};
        // Measured from the vertices, not the grid, as a triangle sorted by its centre can stick
        // out of its block.
        cell.bounds = BoundsOf(mesh, cell.indices);
        mesh.cells.push_back(cell);
    }
    mesh.MarkChanged();
}

} // namespace engine
