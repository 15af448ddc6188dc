/*
 * Hands out copies of templates and takes them back by hiding them, through static calls that
 * forward to the one pool published in Awake. A request searches the template's list for an idle
 * copy and makes one only when there is none; the copy is then marked as handed out, activated and
 * placed. The mark on the handle, not the active state of the object, decides whether a copy is
 * idle, so the two are changed together.
 */
#include "core/PoolingManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"

#include <algorithm>

// The latest pool to awake takes the place of the one published before it.
void PoolingManager::Awake() {
    Manager = this;
}

PoolingManager::Handle PoolingManager::Create(engine::SceneObject* original) {
    return Create(original, engine::Vec3(0), engine::Identity());
}

PoolingManager::Handle PoolingManager::Create(engine::SceneObject* original,
                                              const engine::Vec3& position) {
    return Create(original, position, engine::Identity());
}

PoolingManager::Handle PoolingManager::Create(engine::SceneObject* original,
                                              const engine::Vec3& position,
                                              const engine::Quat& rotation) {
    PoolingManager* pool = Manager.Get();
    if (!pool || !original) {
        engine::Log::Error("PoolingManager: Create() - * {} *",
                           pool ? "the template is missing" : "there is no pool");
        return nullptr;
    }
    return pool->GetPrefabObject(*original, position, rotation);
}

PoolingManager::Handle
PoolingManager::CreateRandom(const std::vector<engine::SceneObject*>& templates) {
    if (templates.empty()) {
        // Sends the empty list through Create's error path, so the caller gets a logged error and
        // a null handle; a size of 0 never reaches the random pick.
        return Create(nullptr);
    }
    // The size is passed as the upper end, which relies on Range leaving that end out: with three
    // templates the pick has to be 0, 1 or 2.
    const int pick = engine::Random::Range(0, static_cast<int>(templates.size()));
    return Create(templates[static_cast<size_t>(pick)]);
}

// True only for an idle copy; a template whose copies are all handed out gives false. The search
// also drops handles of destroyed copies.
bool PoolingManager::GetIsOneInPool(const engine::SceneObject* original) {
    PoolingManager* pool = Manager.Get();
    return pool && original && pool->FindPrefabInPool(*original) != nullptr;
}

void PoolingManager::Recycle(const Handle& handle) {
    if (PoolingManager* pool = Manager.Get()) {
        pool->DestroyManagedGameObject(handle);
    } else if (handle && handle->gameObject()) {
        // The same two steps as DestroyManagedGameObject, for a handle used while no pool is
        // published.
        handle->SetActiveInScene(false);
        handle->gameObject()->SetActive(false);
    }
}

void PoolingManager::Recycle(engine::SceneObject* object) {
    if (object) {
        engine::Destroy(*object);
    }
}

void PoolingManager::_NUKE() {
    if (PoolingManager* pool = Manager.Get()) {
        pool->_NUKEALL();
    }
}

PoolingManager::Key PoolingManager::KeyOf(const engine::SceneObject& original) {
    return {original.TrackSlot(), original.TrackGeneration()};
}

PoolingManager::ManagedObjectPool* PoolingManager::PoolOf(const engine::SceneObject& original) {
    const auto it = m_ManagedObjectPools.find(KeyOf(original));
    return it == m_ManagedObjectPools.end() ? nullptr : &it->second;
}

const PoolingManager::ManagedObjectPool*
PoolingManager::PoolOf(const engine::SceneObject& original) const {
    const auto it = m_ManagedObjectPools.find(KeyOf(original));
    return it == m_ManagedObjectPools.end() ? nullptr : &it->second;
}

PoolingManager::Handle PoolingManager::GetPrefabObject(engine::SceneObject& original,
                                                       const engine::Vec3& position,
                                                       const engine::Quat& rotation) {
    m_ManagedObjectPools.try_emplace(KeyOf(original));
    Handle handle = FindPrefabInPool(original);
    if (!handle) {
        handle = CreateNewPrefabInPool(original);
    }
    // Marked before the copy is activated, so that if activation runs code asking for the same
    // template, that request is not given this copy as well.
    handle->SetActiveInScene(true);
    engine::SceneObject& copy = *handle->gameObject();
    copy.SetActive(true);
    copy.transform().SetPositionAndRotation(position, rotation);
    return handle;
}

// The oldest idle copy. Copies destroyed behind the pool's back are forgotten, so that a handle
// handed out always holds a live object.
PoolingManager::Handle PoolingManager::FindPrefabInPool(const engine::SceneObject& original) {
    ManagedObjectPool* pool = PoolOf(original);
    if (!pool) {
        return nullptr;
    }
    // Handles are dereferenced without a null check; CreateNewPrefabInPool, which fills the lists,
    // stores only handles it has just made.
    std::erase_if(pool->Objects, [](const Handle& h) {
        return !h->gameObject() || h->gameObject()->IsDestroyed();
    });
    // With three copies of which the second and third are idle, the second is returned.
    for (const Handle& handle : pool->Objects) {
        if (!handle->activeInScene()) {
            return handle;
        }
    }
    return nullptr;
}

// The new handle is listed as idle, and GetPrefabObject marks it right afterwards. A direct caller
// has to mark it too, or the next request may receive the same copy.
PoolingManager::Handle PoolingManager::CreateNewPrefabInPool(engine::SceneObject& original) {
    engine::SceneObject& copy = engine::Instantiate(original, &transform());
    auto handle = std::make_shared<QLManagedGameObject>(&copy);
    handle->SetPrefab(&original);
    m_ManagedObjectPools[KeyOf(original)].Objects.push_back(handle);
    return handle;
}

// Nothing is destroyed here: the list keeps the handle, and only the mark and the object's active
// state change. Recycling the same handle twice leaves it idle.
void PoolingManager::DestroyManagedGameObject(const Handle& handle) {
    if (!handle) {
        return;
    }
    handle->SetActiveInScene(false);
    if (engine::SceneObject* object = handle->gameObject()) {
        object->SetActive(false);
    }
}

void PoolingManager::DestroyObject(engine::SceneObject* object) {
    Recycle(object);
}

// Destroys handed-out copies along with idle ones. Handles still held by callers stay valid as
// pointers, but their object reference reads as none once the object is gone.
void PoolingManager::_NUKEALL() {
    for (auto& [key, pool] : m_ManagedObjectPools) {
        for (const Handle& handle : pool.Objects) {
            _NUKEOBJECT(handle->gameObject());
        }
        pool.Objects.clear();
    }
    m_ManagedObjectPools.clear();
}

void PoolingManager::_NUKEOBJECT(engine::SceneObject* object) {
    if (object) {
        engine::Destroy(*object);
    }
}

// A copy destroyed from outside still counts until FindPrefabInPool next runs for its template.
size_t PoolingManager::PoolSize(const engine::SceneObject& original) const {
    const ManagedObjectPool* pool = PoolOf(original);
    return pool ? pool->Objects.size() : 0;
}
