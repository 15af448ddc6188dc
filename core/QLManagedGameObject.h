#pragma once
// A handle of a pooled copy (or, in a few places, of an object no pool manages): the object, its
// transform, the template it was copied from and whether it is handed out. References read as
// none once their object is gone.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/scene/Transform.h"

#include <string>

class QLManagedGameObject {
public:
    explicit QLManagedGameObject(engine::SceneObject* object);

    engine::SceneObject* gameObject() const { return m_CachedGameObject.Get(); }
    engine::Transform* transform() const { return m_CachedTransform.Get(); }
    engine::SceneObject* prefab() const { return m_PrefabObjectReference.Get(); }
    void SetPrefab(engine::SceneObject* value) { m_PrefabObjectReference = value; }
    bool activeInScene() const { return m_ActiveInScene; }
    void SetActiveInScene(bool value) { m_ActiveInScene = value; }
    // Empty once the object is gone.
    std::string name() const;
    void SetName(std::string value);

    engine::Ref<engine::SceneObject> m_CachedGameObject;
    engine::Ref<engine::Transform> m_CachedTransform;
    engine::Ref<engine::SceneObject> m_PrefabObjectReference;
    bool m_ActiveInScene = false;
};
