/*
 * Ties a transform and a list of owned components into one object and answers typed queries over
 * the hierarchy. The queries test components with dynamic_cast, so they can ask for a base class
 * as well as an exact type, and they reach other objects through the transform's parent and child
 * links. Activity is stored twice, as the object's own flag and as the effective one that includes
 * its ancestors; searches downwards read the effective one. World and Transform are friends
 * because they work with state that has no public setter.
 */
#pragma once
// A scene object: a name, a layer, a tag, an active flag, a transform and its components. Objects
// are made and destroyed through World; destruction waits for the end of the frame.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

class SceneObject final : public Tracked {
public:
    SceneObject(World& world, std::string name);
    // Components and the transform refer back to this object, so it must stay at one address;
    // deleting the copies rules out moves too.
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    int Layer() const { return layer_; }
    // Changes this object alone; children keep their layers.
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursively(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }
    bool IsPersistent() const;

    // The component is constructed before it has an owner, so its constructor cannot rely on one.
    // The object keeps ownership, and the returned reference is good only as long as the component
    // lives.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    // With several matches the one attached first wins; null when there is none.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        return found;
    }
    // Depth first, this object first; inactive objects only when asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object hides its whole subtree, as nothing below it can be active in the
        // hierarchy.
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : transform_.Children()) {
            if (T* t = child->object().GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    // Lists matches in the same order as the single search: an object's own components, then each
    // child's subtree in turn.
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // The search starts at this object, not its parent, and takes no account of active flags.
    template <class T> T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent()) {
            if (T* c = t->object().GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class World;
    friend class Transform;

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    template <class T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found.push_back(t);
            }
        }
        for (Transform* child : transform_.Children()) {
            child->object().CollectInChildren(found, includeInactive);
        }
    }

    World* world_;
    std::string name_;
    std::string tag_;
    int layer_ = 0;
    // Both flags start true, which agrees for a new object without a parent.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    Transform transform_;
    // Declared last, so components are destroyed first, while the transform and the name still
    // exist.
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
