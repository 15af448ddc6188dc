#pragma once
// An older per-object pool marker that keeps its object, transform and mesh renderers at hand.
// Nothing of the game reads it.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <vector>

class PooledObject : public engine::Copyable<PooledObject> {
public:
    bool Active = false;
    bool DisableRenderers = false;
    std::vector<engine::Ref<engine::MeshRenderer>> Renderers;
    engine::Ref<engine::SceneObject> gameObjCached;
    engine::Ref<engine::SceneObject> prefab;
    engine::Ref<engine::Transform> transformCached;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Awake() override;
};
