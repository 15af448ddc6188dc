/*
 * Hands out the one component that runs the store's routines: while Runner still refers to it,
 * later calls return it and make no new object.
 */
#include "editor/TWDataStoreAsyncRunner.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

TWDataStore::AsyncRunner& TWDataStore::AsyncRunner::GetRunner() {
    if (AsyncRunner* runner = Runner.Get()) {
        return *runner;
    }
    engine::Log::Info("MAKE RUNNER");
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    AsyncRunner& runner = object.AddComponent<AsyncRunner>();
    engine::DontDestroyOnLoad(object);
    Runner = &runner;
    engine::Log::Info("RUNNER MADE");
    return runner;
}
