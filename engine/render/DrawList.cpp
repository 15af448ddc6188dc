#include "engine/render/DrawList.h"

#include "engine/scene/SceneObject.h"

#include <map>
#include <tuple>

namespace engine {

namespace {

bool Drawable(const MeshRenderer& r) {
    return r.mesh && r.material && !r.mesh->positions.empty() && !r.mesh->indices.empty();
}

bool Mergeable(const DrawBatch& batch, const MeshRenderer& r) {
    return batch.mesh == r.mesh.get() && batch.material == r.material.get() && !batch.skin &&
           !batch.renderer->clipRect && !r.clipRect &&
           dynamic_cast<const SkinnedMeshRenderer*>(&r) == nullptr;
}

InstanceData Instance(const CameraView& view, const MeshRenderer& r) {
    const Mat4 m =
        r.worldSpaceMesh ? view.Relative(Mat4(1)) : view.Relative(r.transform().LocalToWorld());
    InstanceData d;
    for (int row = 0; row < 3; ++row) {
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
    opaqueBatches_ = 0;
    culled_ = 0;
    Collect(view, renderers);
    Sort(view.orthographic);
    Merge(view);
}

void DrawList::Collect(const CameraView& view, const std::vector<MeshRenderer*>& renderers) {
    const Frustum frustum = view.MakeFrustum();
    std::map<std::tuple<int, const Material*, const Mesh*>, float> nearest;
    for (size_t i = 0; i < renderers.size(); ++i) {
        MeshRenderer* r = renderers[i];
        if (!Drawable(*r) || (view.cullingMask & LayerBit(r->object().Layer() & 31)) == 0) {
            continue;
        }
        const Bounds b = r->WorldBounds();
        const Vec3 center = view.Relative(b.center);
        // Only what the fog hides may stop at the draw distance.
        if (!frustum.Intersects(center, b.extents) ||
            (r->material->fog && view.BeyondDrawDistance(center, b.extents))) {
            ++culled_;
            continue;
        }
        const float depth = glm::dot(center, view.forward);
        const int queue = r->material->renderQueue;
        items_.push_back({r, depth, depth, queue, static_cast<int>(i)});
        auto [it, added] = nearest.try_emplace({queue, r->material.get(), r->mesh.get()}, depth);
        if (!added) {
            it->second = std::min(it->second, depth);
        }
    }
    for (Item& item : items_) {
        item.groupDepth =
            nearest[{item.queue, item.renderer->material.get(), item.renderer->mesh.get()}];
    }
}

void DrawList::Sort(bool orthographic) {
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
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        if (!orthographic && a.queue < kOverlayQueue && a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.order < b.order;
    });
}

void DrawList::Merge(const CameraView& view) {
    for (const Item& item : items_) {
        MeshRenderer& r = *item.renderer;
        if (batches_.empty() || !Mergeable(batches_.back(), r) ||
            (batches_.back().material->renderQueue < kTransparentQueue) !=
                (item.queue < kTransparentQueue)) {
            DrawBatch batch;
            batch.renderer = &r;
            batch.mesh = r.mesh.get();
            batch.material = r.material.get();
            batch.skin = dynamic_cast<const SkinnedMeshRenderer*>(&r);
            batch.firstInstance = static_cast<uint32_t>(instances_.size());
            batches_.push_back(batch);
            if (item.queue < kTransparentQueue) {
                opaqueBatches_ = batches_.size();
            }
        }
        instances_.push_back(Instance(view, r));
        ++batches_.back().instanceCount;
    }
}

} // namespace engine
