#pragma once
// Makes the scene objects of a model's data on the main thread: one object a node, renderers for
// meshes (skinned ones bound to their joints), colliders from the extras, and the clips on an
// Animation of the top object. The result sits inactive below a holder kept across scenes, so
// that its copies come out active.
#include "engine/render/Material.h"
#include "engine/render/ModelData.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class ModelBuilder {
public:
    explicit ModelBuilder(const ModelData& data)
        : data_(data) {}
    SceneObject& Build();

private:
    SceneObject& MakeNode(int index, Transform& parent);
    void AddRenderers(const ModelNode& node, SceneObject& object);
    void AddCollider(const ModelNode& node, SceneObject& object);
    std::shared_ptr<Material> MaterialFor(const ModelNode& node, const ModelPart& part);

    const ModelData& data_;
    std::vector<SceneObject*> objects_;
    std::vector<std::shared_ptr<Material>> materials_;
};

} // namespace engine
