/*
 * Owns the scene objects and drives their components through creation, per-frame callbacks and
 * destruction. Components register here and are woken at once, or queued while a batch is open.
 * The frame passes go over the flat components_ list and rely on flags on each component to decide
 * who is called. Destroy only sets flags and queues; RunDestruction makes the final callbacks,
 * clears the raw pointers and then frees the memory, so pointers in the lists stay valid during a
 * pass.
 */
#include "engine/scene/World.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Log.h"
#include "engine/scene/RoutineScheduler.h"

#include <ranges>

namespace engine {

namespace {

// Catches whatever a component callback throws, so that one failing component does not stop the
// pass for the others.
template <class F> void Guarded(const char* where, F&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException(where);
    }
}

void CollectTree(SceneObject& root, std::vector<SceneObject*>& out) {
    // Parents come before their children in the result.
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) {
        CollectTree(child->object(), out);
    }
}

} // namespace

// Never destroyed: tearing objects down at exit would run callbacks against statics already gone.
World& World::Get() {
    static auto* world = new World;
    return *world;
}

SceneObject& World::Create(std::string name, Transform* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    // The object lives on the heap, so this reference survives growth of objects_.
    SceneObject& ref = *object;
    objects_.push_back(std::move(object));
    if (parent) {
        ref.transform().SetParent(parent, false);
    }
    return ref;
}

SceneObject& World::Instantiate(const SceneObject& original, Transform* parent) {
    BeginBatch();
    CloneMap map;
    // The copy is built at the root and attached only at the end, so a `parent` inside the
    // original does not add to the tree while it is being walked.
    SceneObject& copy = CopyTree(original, nullptr, map);
    CopyComponents(original, copy, map);
    std::vector<SceneObject*> tree;
    CollectTree(copy, tree);
    for (SceneObject* object : tree) {
        for (const auto& component : object->Components()) {
            // Runs once the whole tree is copied and the map complete, since a component may refer
            // to an object or component copied after it.
            component->RemapReferences(map);
        }
    }
    if (parent) {
        copy.transform().SetParent(parent, true);
    }
    EndBatch();
    return copy;
}

SceneObject& World::Instantiate(const SceneObject& original, const Vec3& position,
                                const Quat& rotation, Transform* parent) {
    // The outer batch keeps the inner call's EndBatch from running Awake, so callbacks first see
    // the copy at its final position.
    BeginBatch();
    SceneObject& copy = Instantiate(original, parent);
    copy.transform().SetPositionAndRotation(position, rotation);
    EndBatch();
    return copy;
}

SceneObject& World::CopyTree(const SceneObject& original, Transform* parent, CloneMap& map) {
    SceneObject& copy = Create(original.Name(), parent);
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    const Transform& from = original.transform();
    copy.transform().SetLocalPositionAndRotation(from.LocalPosition(), from.LocalRotation());
    copy.transform().SetLocalScale(from.LocalScale());
    copy.SetActive(original.ActiveSelf());
    map.Add(original, copy);
    map.Add(original.transform(), copy.transform());
    for (const Transform* child : from.Children()) {
        // Children are created in the original's order, which lets CopyComponents pair both trees
        // by index.
        CopyTree(child->object(), &copy.transform(), map);
    }
    return copy;
}

void World::CopyComponents(const SceneObject& original, SceneObject& copy, CloneMap& map) {
    for (const auto& component : original.Components()) {
        std::unique_ptr<Component> clone = component->Clone();
        if (!clone) {
            Log::Error("World: Instantiate() - a component of '{}' cannot be copied",
                       original.Name());
            // The copy goes on without this component, which has no entry in the map either.
            continue;
        }
        map.Add(*component, *clone);
        copy.Attach(std::move(clone));
    }
    const auto& from = original.transform().Children();
    const auto& to = copy.transform().Children();
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        CopyComponents(from[i]->object(), to[i]->object(), map);
    }
}

void World::Destroy(SceneObject& object) {
    // Also true for anything below an object already destroyed, because MarkDestroyed flags the
    // whole tree; it is then not queued a second time.
    if (object.destroyed_) {
        return;
    }
    MarkDestroyed(object);
    pendingDestroy_.push_back(&object);
}

void World::MarkDestroyed(SceneObject& object) {
    object.destroyed_ = true;
    for (const auto& c : object.Components()) {
        c->destroyPending_ = true;
    }
    for (Transform* child : object.transform().Children()) {
        MarkDestroyed(child->object());
    }
}

void World::Destroy(Component& component) {
    if (component.destroyPending_) {
        return;
    }
    component.destroyPending_ = true;
    pendingComponentDestroy_.push_back(&component);
}

void World::DontDestroyOnLoad(SceneObject& object) {
    // Moved to the root because ClearScene looks at persistent_ on root objects only; under an
    // ordinary parent it would go with that parent.
    object.transform().SetParent(nullptr, true);
    object.persistent_ = true;
}

SceneObject* World::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (object->ActiveInHierarchy() && !object->destroyed_ && object->Name() == name) {
            return object.get();
        }
    }
    return nullptr;
}

bool World::Visible(const Component& c, bool includeInactive) {
    return !c.destroyPending_ && (includeInactive || c.IsActiveAndEnabled());
}

void World::BeginBatch() {
    ++batchDepth_;
}

void World::EndBatch() {
    // Only the outermost EndBatch wakes the queue.
    if (--batchDepth_ > 0) {
        return;
    }
    batchDepth_ = 0;
    // NOLINTNEXTLINE(modernize-loop-convert): an Awake may queue more, to run in this pass.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        // An object inactive by now is dropped from the queue; its component wakes through
        // ActivationChanged when the object becomes active.
        if (!c->destroyPending_ && c->owner_->ActiveInHierarchy()) {
            Activate(*c);
        }
    }
    pendingAwake_.clear();
}

void World::Register(Component& component) {
    components_.push_back(&component);
    if (component.owner_->ActiveInHierarchy()) {
        Activate(component);
    }
}

void World::Activate(Component& c) {
    // Only the first waking is deferred. A component may be queued twice, which does no harm:
    // awoken_ and enabledNotified_ let each callback through once.
    if (batchDepth_ > 0 && !c.awoken_) {
        pendingAwake_.push_back(&c);
        return;
    }
    if (!c.awoken_) {
        // Set before the call, so that Awake leading back here does not run it again. A disabled
        // component still gets Awake, but no OnEnable.
        c.awoken_ = true;
        Guarded("Awake", [&] { c.Awake(); });
    }
    // Tested after Awake, which may have disabled or destroyed the component.
    if (c.enabled_ && c.IsActiveAndEnabled() && !c.enabledNotified_ && !c.destroyPending_) {
        c.enabledNotified_ = true;
        Guarded("OnEnable", [&] { c.OnEnable(); });
    }
}

void World::Deactivate(Component& c) {
    // Pairs OnDisable with an earlier OnEnable; a component that never had one is left alone.
    if (!c.enabledNotified_) {
        return;
    }
    c.enabledNotified_ = false;
    Guarded("OnDisable", [&] { c.OnDisable(); });
    RoutineScheduler::Get().StopAll(c);
}

void World::ActivationChanged(SceneObject& object) {
    const bool active = object.ActiveInHierarchy();
    // NOLINTNEXTLINE(modernize-loop-convert): an Awake or OnEnable may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& c = *object.Components()[i];
        if (active) {
            Activate(c);
        } else {
            Deactivate(c);
        }
    }
}

template <class F> void World::ForEachLive(F&& callback, const char* where) {
    // Components made during the pass wait for the next frame.
    const size_t count = components_.size();
    // By index, since a callback may add components and reallocate the vector. Entries are not
    // removed before RunDestruction, so `count` stays in range.
    for (size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && c->enabledNotified_ && !c->destroyPending_) {
            Guarded(where, [&] { callback(*c); });
        }
    }
}

void World::RunStart() {
    ForEachLive(
        [](Component& c) {
            if (!c.started_) {
                // Set before Start, so a Start that throws is not tried again in the next frame.
                c.started_ = true;
                c.Start();
            }
        },
        "Start");
}

void World::RunUpdate() {
    ForEachLive(
        [](Component& c) {
            // A component enabled after this frame's RunStart gets its first Update only after its
            // Start in a later pass.
            if (c.started_) {
                c.Update();
            }
        },
        "Update");
}

void World::RunLateUpdate() {
    ForEachLive(
        [](Component& c) {
            if (c.started_) {
                c.LateUpdate();
            }
        },
        "LateUpdate");
}

void World::NotifyFocus(bool focused) {
    // Unlike the updates, the application callbacks also reach components that have not started.
    ForEachLive([focused](Component& c) { c.OnApplicationFocus(focused); }, "OnApplicationFocus");
}

void World::NotifyPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); }, "OnApplicationPause");
}

void World::NotifyQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); }, "OnApplicationQuit");
}

void World::DestroyNow(SceneObject& object) {
    std::vector<SceneObject*> tree;
    CollectTree(object, tree);
    for (SceneObject* o : tree) {
        // Flags are set again because children or components may have been added after Destroy
        // marked the tree.
        o->destroyed_ = true;
        for (const auto& c : o->Components()) {
            c->destroyPending_ = true;
            if (c->enabledNotified_) {
                c->enabledNotified_ = false;
                Guarded("OnDisable", [&] { c->OnDisable(); });
            }
            // A component that never woke gets no OnDestroy.
            if (c->awoken_) {
                Guarded("OnDestroy", [&] { c->OnDestroy(); });
            }
            RoutineScheduler::Get().StopAll(*c);
        }
    }
    // If a child was queued before its parent, the child leaves the tree here, so the parent's
    // turn does not call its callbacks twice.
    object.transform().Detach();
}

void World::RunDestruction() {
    if (pendingDestroy_.empty() && pendingComponentDestroy_.empty()) {
        return;
    }
    for (Component* c : pendingComponentDestroy_) {
        if (c->owner_->destroyed_) {
            continue; // goes with its object
        }
        Deactivate(*c);
        if (c->awoken_) {
            Guarded("OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    for (SceneObject* object : pendingDestroy_) {
        DestroyNow(*object);
    }
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    // The raw pointers go first, while the components they point at still exist.
    std::erase_if(components_, [](const Component* c) { return c->destroyPending_; });
    std::erase_if(pendingAwake_, [](const Component* c) { return c->destroyPending_; });
    for (const auto& object : objects_) {
        if (!object->destroyed_) {
            // Components of destroyed objects are freed together with their object below.
            std::erase_if(object->components_,
                          [](const std::unique_ptr<Component>& c) { return c->destroyPending_; });
        }
    }
    // Children before parents, so that no transform outlives the one it points at.
    for (const std::unique_ptr<SceneObject>& o : std::views::reverse(objects_)) {
        // DestroyNow unlinks only the top of each tree. The inner links go here, before anything
        // is freed, since ~Transform would otherwise reach into the children_ of a freed parent.
        if (o->destroyed_) {
            o->transform().Detach();
        }
    }
    std::erase_if(objects_, [](const std::unique_ptr<SceneObject>& o) { return o->destroyed_; });
}

void World::ClearScene() {
    for (const auto& object : objects_) {
        // Roots are enough, as MarkDestroyed covers what is below; children of a persistent root
        // stay with it.
        if (!object->destroyed_ && !object->transform().Parent() && !object->persistent_) {
            MarkDestroyed(*object);
            pendingDestroy_.push_back(object.get());
        }
    }
    RunDestruction();
}

} // namespace engine
