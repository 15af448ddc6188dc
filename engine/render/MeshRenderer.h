#pragma once
// Draws a mesh with a material at its object's transform, for the cameras that see its layer.
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class MeshRenderer : public Copyable<MeshRenderer> {
public:
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    Color tint = colors::kWhite; // multiplies the material's colour, for this renderer only
    int sortingOrder = 0;        // within a render queue, lower draws first
    bool castShadows = true;
    // Screens only: nothing outside this rectangle of the world's x and y is drawn.
    std::optional<Rect> clipRect;
    // The mesh's points are already in the world (particles, lines): no transform is applied.
    bool worldSpaceMesh = false;

    virtual Bounds WorldBounds() const;
    static const std::vector<MeshRenderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A mesh bent by a skeleton: vertex joints index `bones`, whose matrices times `inverseBind`
// place the vertices.
class SkinnedMeshRenderer : public Copyable<SkinnedMeshRenderer, MeshRenderer> {
public:
    std::vector<Ref<Transform>> bones;
    std::vector<Mat4> inverseBind;
    Ref<Transform> rootBone;

    // Round the bones as they stand, grown by the mesh's reach from its bones.
    Bounds WorldBounds() const override;
    void RemapReferences(const CloneMap& map) override;
};

} // namespace engine
