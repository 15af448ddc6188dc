/*
 * Keeps an object's effective active flag in step with its own flag and its ancestors' flags.
 * SetActive and a change of parent both lead to RefreshActiveInHierarchy, which recomputes the
 * flag, tells the world and then walks down the children.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/World.h"

namespace engine {

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world)
    , name_(std::move(name))
    , transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayerRecursively(int layer) {
    layer_ = layer;
    for (Transform* child : transform_.Children()) {
        child->object().SetLayerRecursively(layer);
    }
}

// Only the topmost ancestor's flag counts; a child's own flag has no effect while it has a parent.
bool SceneObject::IsPersistent() const {
    const Transform* t = &transform_;
    while (t->Parent()) {
        t = t->Parent();
    }
    return t->object().persistent_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    // Owner and list entry are in place before the world learns of the component.
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    world_->Register(ref);
}

void SceneObject::OnParentChanged() {
    RefreshActiveInHierarchy();
}

void SceneObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_.Parent();
    const bool active = activeSelf_ && (!parent || parent->object().activeInHierarchy_);
    // An unchanged result ends the walk: a child switched off itself stays inactive when its
    // parent is switched on, and nothing below it changes.
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    world_->ActivationChanged(*this);
    // By index: a callback may have moved children meanwhile.
    for (size_t i = 0; i < transform_.ChildCount(); ++i) {
        transform_.Child(i).object().RefreshActiveInHierarchy();
    }
}

} // namespace engine
