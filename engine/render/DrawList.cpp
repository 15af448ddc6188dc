/*
 * Turns a list of renderers into sorted, instanced batches for one camera. Build() clears the last
 * result, then Collect() culls, Sort() orders and Merge() joins neighbours; Merge() compares only
 * with the latest batch, so it depends on Sort() having put like items side by side. Batches refer
 * to the instances and index ranges by position and to meshes and materials by plain pointer, so
 * they hold only until the next Build() and while those objects live.
 */
#include "engine/render/DrawList.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine {

namespace {

// Has to come first in Collect(), since the later steps dereference mesh and material unchecked.
bool Drawable(const MeshRenderer& r) {
    return r.mesh && r.material && !r.mesh->positions.empty() && !r.mesh->indices.empty();
}

// A draw call carries one skin and one clip rectangle, so a renderer with either keeps a batch to
// itself. Both sides are tested, as either the batch's first renderer or the newcomer may have
// them. Meshes and materials match by identity, not by content.
bool Mergeable(const DrawBatch& batch, const MeshRenderer& r) {
    // Each instance of a mesh in cells sees cells of its own.
    return batch.mesh == r.mesh.get() && batch.material == r.material.get() && !batch.skin &&
           r.mesh->cells.empty() && !batch.renderer->clipRect && !r.clipRect &&
           dynamic_cast<const SkinnedMeshRenderer*>(&r) == nullptr;
}

// Only what the fog hides may stop at the draw distance.
bool InView(const CameraView& view, const Frustum& frustum, const Bounds& world, bool fogged) {
    const Vec3 center = view.Relative(world.center);
    return frustum.Intersects(center, world.extents) &&
           !(fogged && view.BeyondDrawDistance(center, world.extents));
}

InstanceData Instance(const CameraView& view, const MeshRenderer& r) {
    // The vertices of a world-space mesh are already placed, so only the camera's position is
    // taken off.
    const Mat4 m =
        r.worldSpaceMesh ? view.Relative(Mat4(1)) : view.Relative(r.transform().LocalToWorld());
    InstanceData d;
    for (int row = 0; row < 3; ++row) {
        // Transposes GLM's columns into rows, with the translation in each w. The fourth row is 0,
        // 0, 0, 1 and is left out.
        d.rows[row] = Vec4(m[0][row], m[1][row], m[2][row], m[3][row]);
    }
    d.tint = r.tint.ToVec4();
    return d;
}

} // namespace

void DrawList::Build(const CameraView& view, const std::vector<MeshRenderer*>& renderers) {
    items_.clear();
    batches_.clear();
    instances_.clear();
    ranges_.clear();
    opaqueBatches_ = 0;
    culled_ = 0;
    Collect(view, renderers);
    Sort(view.orthographic);
    Merge(view);
}

void DrawList::Collect(const CameraView& view, const std::vector<MeshRenderer*>& renderers) {
    const Frustum frustum = view.MakeFrustum();
    for (size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* r = renderers[i];
        // The mask with 31 keeps the shift within the 32 layer bits. Renderers dropped here do not
        // count as culled.
        if (!Drawable(*r) || (view.cullingMask & LayerBit(r->object().Layer() & 31)) == 0) {
            continue;
        }
        const Bounds b = r->WorldBounds();
        if (!InView(view, frustum, b, r->material->fog)) {
            ++culled_;
            continue;
        }
        // Taken before any cells are added, so that the growth of ranges_ is this renderer's
        // share. A mesh without cells adds nothing, and a count of 0 means the whole mesh.
        const auto firstRange = static_cast<uint32_t>(ranges_.size());
        // The whole box can touch the view while each single cell misses it.
        if (!r->mesh->cells.empty() && !AddCellsInView(view, frustum, *r)) {
            ++culled_;
            continue;
        }
        const auto rangeCount = static_cast<uint32_t>(ranges_.size()) - firstRange;
        // Distance of the box's centre along the view, not from the camera; it is negative when
        // the centre lies behind.
        const float depth = glm::dot(view.Relative(b.center), view.forward);
        const int queue = r->material->renderQueue;
        items_.push_back({r, depth, depth, queue, static_cast<int>(i), firstRange, rangeCount});
    }
    GiveGroupDepths();
}

// Gives each item the depth of the nearest item with its queue, material and mesh. If one mesh
// stands at 30 and 5 and another at 10, the first group gets 5 and the second 10, so both of the
// first draw before the second.
void DrawList::GiveGroupDepths() {
    const auto keyOf = [](const Item& item) {
        return GroupKey{item.queue, item.renderer->material.get(), item.renderer->mesh.get()};
    };
    groups_.clear();
    for (const Item& item : items_) {
        groups_.push_back({keyOf(item), item.depth});
    }
    // By key, the nearest first, so that the first of each key holds its depth.
    std::sort(groups_.begin(), groups_.end(), [](const GroupDepth& a, const GroupDepth& b) {
        return a.key != b.key ? a.key < b.key : a.depth < b.depth;
    });
    for (Item& item : items_) {
        const GroupKey key = keyOf(item);
        // Always finds an entry, because groups_ was filled from these same items; hence no check
        // for the end.
        const auto first = std::lower_bound(
            groups_.begin(), groups_.end(), key,
            [](const GroupDepth& group, const GroupKey& k) { return group.key < k; });
        item.groupDepth = first->depth;
    }
}

bool DrawList::AddCellsInView(const CameraView& view, const Frustum& frustum,
                              const MeshRenderer& r) {
    const Mesh& mesh = *r.mesh;
    const IndexRange& last = mesh.cells.back().indices;
    // The sum is made in 64 bits so that it cannot wrap. Testing the last cell alone covers the
    // others as long as the cells follow the order of the indices.
    if (r.worldSpaceMesh || uint64_t{last.first} + last.count > mesh.indices.size()) {
        ranges_.push_back({}); // changed since it was cut: drawn whole
        return true;
    }
    const Mat4 world = r.transform().LocalToWorld();
    // ranges_ also holds the runs of earlier renderers; this mark keeps a first cell from
    // extending one of those. With cells at 0, 6 and 12 of 6 indices each, all in view give one
    // run of 18, and without the middle one there are two runs of 6.
    const size_t before = ranges_.size();
    uint32_t runEnd = 0;
    for (const MeshCell& cell : mesh.cells) {
        if (!InView(view, frustum, cell.bounds.Transformed(world), r.material->fog)) {
            continue;
        }
        // Cells in a row that are all in view are one run of indices.
        if (ranges_.size() > before && runEnd == cell.indices.first) {
            ranges_.back().count += cell.indices.count;
        } else {
            ranges_.push_back(cell.indices);
        }
        runEnd = cell.indices.first + cell.indices.count;
    }
    return ranges_.size() > before;
}

void DrawList::Sort(bool orthographic) {
    // The order is unique to each item and compared last, so equal items cannot change places
    // between frames although std::sort is not stable.
    std::sort(items_.begin(), items_.end(), [orthographic](const Item& a, const Item& b) {
        if (a.queue != b.queue) {
            return a.queue < b.queue;
        }
        if (a.queue < kTransparentQueue) {
            // Front to back by group, so that repeated meshes stay together for instancing.
            const auto ka = std::make_tuple(a.groupDepth, a.renderer->material.get(),
                                            a.renderer->mesh.get(), a.depth, a.order);
            const auto kb = std::make_tuple(b.groupDepth, b.renderer->material.get(),
                                            b.renderer->mesh.get(), b.depth, b.order);
            return ka < kb;
        }
        // The sorting order outranks depth here, in perspective too.
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        // Farther first, so that nearer surfaces blend over them. Orthographic views and overlays
        // skip this and fall through to the order of the renderers.
        if (!orthographic && a.queue < kOverlayQueue && a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.order < b.order;
    });
}

void DrawList::Merge(const CameraView& view) {
    for (const Item& item : items_) {
        MeshRenderer& r = *item.renderer;
        // A batch must not straddle the two halves, because a single index divides them.
        if (batches_.empty() || !Mergeable(batches_.back(), r) ||
            (batches_.back().material->renderQueue < kTransparentQueue) !=
                (item.queue < kTransparentQueue)) {
            DrawBatch batch;
            batch.renderer = &r;
            batch.mesh = r.mesh.get();
            batch.material = r.material.get();
            batch.skin = dynamic_cast<const SkinnedMeshRenderer*>(&r);
            batch.firstInstance = static_cast<uint32_t>(instances_.size());
            batch.firstRange = item.firstRange;
            batch.rangeCount = item.rangeCount;
            batches_.push_back(batch);
            if (item.queue < kTransparentQueue) {
                // Queues ascend, so the opaque batches come first and the last one to pass here
                // sets the boundary.
                opaqueBatches_ = batches_.size();
            }
        }
        // Pushed in item order, which keeps each batch's rows together: three rocks and a tree
        // give first instances 0 and 3 with counts 3 and 1.
        instances_.push_back(Instance(view, r));
        ++batches_.back().instanceCount;
    }
}

} // namespace engine
