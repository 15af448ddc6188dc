#pragma once
// The pool of course content, keyed by template: Create hands out the oldest idle copy of a
// template or makes a new one under the pool's transform, Recycle hides it again. Copies are not
// destroyed while the scene lives, so placing and removing content makes no objects once the pool
// holds enough.
//
//     auto bus = PoolingManager::Create(busTemplate, position, rotation);
//     PoolingManager::Recycle(bus);
#include "core/QLManagedGameObject.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class PoolingManager : public engine::Component {
public:
    using Handle = std::shared_ptr<QLManagedGameObject>;

    class ManagedObjectPool {
    public:
        // In the order the copies were made.
        std::vector<Handle> Objects;
    };

    static inline engine::Ref<PoolingManager> Manager;

    // Null, with an error logged, when there is no pool or no template.
    static Handle Create(engine::SceneObject* original);
    static Handle Create(engine::SceneObject* original, const engine::Vec3& position);
    static Handle Create(engine::SceneObject* original, const engine::Vec3& position,
                         const engine::Quat& rotation);
    static Handle CreateRandom(const std::vector<engine::SceneObject*>& templates);
    static bool GetIsOneInPool(const engine::SceneObject* original);
    static void Recycle(const Handle& handle);
    // Destroys an object that no pool manages.
    static void Recycle(engine::SceneObject* object);
    static void _NUKE();

    Handle GetPrefabObject(engine::SceneObject& original, const engine::Vec3& position,
                           const engine::Quat& rotation);
    Handle FindPrefabInPool(const engine::SceneObject& original);
    Handle CreateNewPrefabInPool(engine::SceneObject& original);
    void DestroyManagedGameObject(const Handle& handle);
    void DestroyObject(engine::SceneObject* object);
    void _NUKEALL();
    void _NUKEOBJECT(engine::SceneObject* object);

    // Copies made for the template so far, idle or not.
    size_t PoolSize(const engine::SceneObject& original) const;

protected:
    void Awake() override;

private:
    // A template's identity: its slot and generation, so that a new object in a reused slot is
    // a new key.
    using Key = std::pair<uint32_t, uint32_t>;
    static Key KeyOf(const engine::SceneObject& original);
    ManagedObjectPool* PoolOf(const engine::SceneObject& original);
    const ManagedObjectPool* PoolOf(const engine::SceneObject& original) const;

    std::map<Key, ManagedObjectPool> m_ManagedObjectPools;
};
