#pragma once
// The scene objects of the process and the frame's callback passes. Objects belong to the loaded
// scene unless kept across scenes. Main thread only.
//
//     SceneObject& coin = World::Get().Create("Coin");
//     coin.AddComponent<Spinner>();
//     SceneObject& copy = Instantiate(coinTemplate, position, rotation);
//     Destroy(copy);   // at the end of the frame
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World {
public:
    static World& Get();

    SceneObject& Create(std::string name, Transform* parent = nullptr);
    // A copy of the object and all below it, with copies of their components.
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& Instantiate(const SceneObject& original, const Vec3& position,
                             const Quat& rotation, Transform* parent = nullptr);
    // Destroyed with everything below it at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(SceneObject& object);

    // The first active object of that name.
    SceneObject* Find(std::string_view name) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t && Visible(*c, includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t && Visible(*c, includeInactive)) {
                found.push_back(t);
            }
        }
        return found;
    }
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }

    // Creation callbacks of everything made between the two calls wait for the second, so that a
    // scene's or a copy's objects are all in place before any of them runs.
    void BeginBatch();
    void EndBatch();

    // The frame loop's passes.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunDestruction();
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);
    void NotifyQuit();
    // Destroys every object not kept across scenes, at once; used by scene loading.
    void ClearScene();

private:
    friend class SceneObject;
    friend class Component;

    static bool Visible(const Component& c, bool includeInactive);
    void Register(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void ActivationChanged(SceneObject& object);
    void MarkDestroyed(SceneObject& object);
    void DestroyNow(SceneObject& object);
    SceneObject& CopyTree(const SceneObject& original, Transform* parent, CloneMap& map);
    void CopyComponents(const SceneObject& original, SceneObject& copy, CloneMap& map);
    template <class F> void ForEachLive(F&& callback, const char* where);

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> components_;
    std::vector<Component*> pendingAwake_;
    std::vector<SceneObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    int batchDepth_ = 0;
};

inline SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr) {
    return World::Get().Instantiate(original, parent);
}
inline SceneObject& Instantiate(const SceneObject& original, const Vec3& position,
                                const Quat& rotation, Transform* parent = nullptr) {
    return World::Get().Instantiate(original, position, rotation, parent);
}
inline void Destroy(SceneObject& object) {
    World::Get().Destroy(object);
}
inline void Destroy(Component& component) {
    World::Get().Destroy(component);
}
inline void DontDestroyOnLoad(SceneObject& object) {
    World::Get().DontDestroyOnLoad(object);
}

} // namespace engine
