/*
 * Keeps the list of enabled renderers and works out their world boxes. OnEnable appends and
 * OnDisable erases, so All() gives bare pointers in the order of enabling, and the list changes
 * under a loop that enables or disables a renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}
} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

void MeshRenderer::OnEnable() {
    Registry().push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(Registry(), this);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) {
        return {transform().Position(), Vec3(0)};
    }
    if (worldSpaceMesh) {
        return mesh->bounds;
    }
    return mesh->bounds.Transformed(transform().LocalToWorld());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // A part of the mesh reaches at most about a quarter of its size from the nearest bone.
    constexpr float kReach = 0.25f;
    std::optional<Bounds> around;
    for (const Ref<Transform>& bone : bones) {
        if (const Transform* t = bone.Get()) {
            if (around) {
                around->Encapsulate(t->Position());
            } else {
                around = Bounds{t->Position(), Vec3(0)};
            }
        }
    }
    // With no live bone or no mesh, the plain box has to do.
    if (!around || !mesh) {
        return MeshRenderer::WorldBounds();
    }
    // A mirrored object has a negative scale, hence the abs. A scaled size of 2 x 1 x 4 pushes
    // every side out by 0.25 * 4 = 1.
    const Vec3 scale = glm::abs(transform().LossyScale());
    const Vec3 size = mesh->bounds.Size() * scale;
    around->extents += Vec3(kReach * std::max({size.x, size.y, size.z}));
    return *around;
}

void SkinnedMeshRenderer::RemapReferences(const CloneMap& map) {
    for (Ref<Transform>& bone : bones) {
        map.Remap(bone);
    }
    map.Remap(rootBone);
}

} // namespace engine
