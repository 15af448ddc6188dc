/*
 * Gathers an object's own references when it awakes and redirects them through the clone map when
 * the object is copied.
 */
#include "core/PooledObject.h"

void PooledObject::Awake() {
    if (!transformCached) {
        gameObjCached = &object();
        transformCached = &object().transform();
    }
    // Clearing first keeps renderers already in the list from being listed twice.
    Renderers.clear();
    for (engine::MeshRenderer* renderer :
         object().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        Renderers.emplace_back(renderer);
    }
}

void PooledObject::RemapReferences(const engine::CloneMap& map) {
    for (auto& renderer : Renderers) {
        map.Remap(renderer);
    }
    map.Remap(gameObjCached);
    map.Remap(transformCached);
}
