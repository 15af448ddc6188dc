/*
 * Fills the object and transform references at construction, leaving both empty for a null object,
 * and forwards the name to the object, where setting it does nothing once the object is gone.
 */
#include "core/QLManagedGameObject.h"

QLManagedGameObject::QLManagedGameObject(engine::SceneObject* object) {
    if (!m_CachedGameObject) {
        m_CachedGameObject = object;
    }
    if (!m_CachedTransform && object) {
        m_CachedTransform = &object->transform();
    }
}

std::string QLManagedGameObject::name() const {
    const engine::SceneObject* object = gameObject();
    return object ? object->Name() : std::string();
}

void QLManagedGameObject::SetName(std::string value) {
    if (engine::SceneObject* object = gameObject()) {
        object->SetName(std::move(value));
    }
}
