#pragma once
// What one camera draws this frame, in order: the renderers it sees (layer and frustum), sorted by
// render queue (opaque front to back, grouped by material and mesh; transparent back to front, or
// by sorting order and order of enabling for orthographic cameras; overlays by sorting order),
// with runs of the same mesh and material merged into instanced batches. No GL here.
#include "engine/render/CameraView.h"
#include "engine/render/MeshRenderer.h"

#include <cstdint>
#include <span>
#include <tuple>
#include <vector>

namespace engine {

inline constexpr int kTransparentQueue = 2500; // queues from here on blend
inline constexpr int kOverlayQueue = 4000;

struct InstanceData {
    Vec4 rows[3]; // the camera-relative model matrix's first three rows
    Vec4 tint;
};

struct DrawBatch {
    MeshRenderer* renderer = nullptr; // the first of the batch
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    const SkinnedMeshRenderer* skin = nullptr;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    // A mesh cut into cells draws the runs of them in view, kept in the list; none: the whole mesh.
    uint32_t firstRange = 0;
    uint32_t rangeCount = 0;
};

class DrawList {
public:
    void Build(const CameraView& view, const std::vector<MeshRenderer*>& renderers);

    const std::vector<DrawBatch>& Batches() const { return batches_; }
    const std::vector<InstanceData>& Instances() const { return instances_; }
    std::span<const IndexRange> RangesOf(const DrawBatch& batch) const {
        return std::span(ranges_).subspan(batch.firstRange, batch.rangeCount);
    }
    // The batches before this index are opaque; the sky goes between them and the rest.
    size_t OpaqueBatchCount() const { return opaqueBatches_; }
    size_t CulledCount() const { return culled_; }

private:
    struct Item {
        MeshRenderer* renderer;
        float depth;
        float groupDepth;
        int queue;
        int order;
        uint32_t firstRange;
        uint32_t rangeCount;
    };

    // The renderers that share a queue, material and mesh are drawn together, as far as the
    // nearest.
    using GroupKey = std::tuple<int, const Material*, const Mesh*>;
    struct GroupDepth {
        GroupKey key;
        float depth;
    };

    void Collect(const CameraView& view, const std::vector<MeshRenderer*>& renderers);
    void GiveGroupDepths();
    void Sort(bool orthographic);
    void Merge(const CameraView& view);
    // Adds the runs of the renderer's cells in view to the ranges; false when none is in view.
    bool AddCellsInView(const CameraView& view, const Frustum& frustum, const MeshRenderer& r);

    std::vector<Item> items_;
    std::vector<DrawBatch> batches_;
    std::vector<InstanceData> instances_;
    std::vector<IndexRange> ranges_;
    std::vector<GroupDepth> groups_; // kept from frame to frame, so that a frame allocates nothing
    size_t opaqueBatches_ = 0;
    size_t culled_ = 0;
};

} // namespace engine
