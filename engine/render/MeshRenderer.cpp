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
    return mesh->bounds.Transformed(transform().LocalToWorld());
}

void SkinnedMeshRenderer::RemapReferences(const CloneMap& map) {
    for (Ref<Transform>& bone : bones) {
        map.Remap(bone);
    }
    map.Remap(rootBone);
}

} // namespace engine
