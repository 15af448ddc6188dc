#pragma once
// Base of the behaviours attached to scene objects. The engine calls the virtual callbacks in the
// frame's fixed order; an exception out of one is logged and ends that call only.
#include "engine/scene/Routine.h"
#include "engine/scene/Tracked.h"

#include <memory>

namespace engine {

class SceneObject;
class Transform;
class CloneMap;

class Component : public Tracked {
public:
    Component() = default;
    // A copy takes the settings, not the owner, the routines or the callbacks already made.
    Component(const Component& other)
        : Tracked(other)
        , enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject& object() const { return *owner_; }
    Transform& transform() const;
    bool HasOwner() const { return owner_ != nullptr; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine's first step now, then once a frame while its owner is active.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // A copy of this component for a copy of its object, or null when it cannot be copied.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // Points references into the original hierarchy at the matching parts of the copy.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    friend class SceneObject;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;
    bool destroyPending_ = false;
};

// Gives a component a Clone() that copy-constructs it, for use in templates.
template <class Derived, class Base = Component> class Copyable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
