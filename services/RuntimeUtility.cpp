/*
 * Carries closures from other threads to the main thread through one locked queue, emptied by
 * Update and once by Create. Make and the destructor change instanceObject under the same lock, so
 * a thread adding an action finds either a live instance or none.
 */
#include "services/RuntimeUtility.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <stdexcept>

void RuntimeUtility::Create() {
    if (instanceObject) {
        return;
    }
    Make().Drain();
    engine::Log::Info("QLRuntimeUtility:: Created");
}

RuntimeUtility& RuntimeUtility::Instance() {
    return instanceObject ? *instanceObject : Make();
}

RuntimeUtility& RuntimeUtility::Make() {
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    auto& runtime = object.AddComponent<RuntimeUtility>();
    engine::DontDestroyOnLoad(object);
    // Taken only when the object is fully set up, so other threads cannot find a half-made
    // instance.
    std::lock_guard lock(queueLock_);
    instanceObject = &runtime;
    return runtime;
}

void RuntimeUtility::AddThreadSafeAction(Action action) {
    std::lock_guard lock(queueLock_);
    if (!instanceObject) {
        throw std::logic_error("QLRuntimeUtility:: You must call PluginInterface.RuntimeUtility."
                               "Create() before any other plugin is created!!!");
    }
    instanceObject->threadSafeQueue.push_back(std::move(action));
}

RuntimeUtility::~RuntimeUtility() {
    std::lock_guard lock(queueLock_);
    // An instance that is no longer the registered one must not clear its successor.
    if (instanceObject == this) {
        instanceObject = nullptr;
    }
}

void RuntimeUtility::Update() {
    Drain();
}

// Actions run outside the lock, so that one may queue another: it runs in this same drain.
void RuntimeUtility::Drain() {
    std::unique_lock lock(queueLock_);
    while (!threadSafeQueue.empty()) {
        Action action = std::move(threadSafeQueue.front());
        threadSafeQueue.pop_front();
        lock.unlock();
        // Calling an empty std::function throws, so an empty action is dropped.
        if (action) {
            action();
        }
        lock.lock();
    }
}
