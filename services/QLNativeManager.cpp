/*
 * Makes the native helper object on first use and returns the same one while it lives.
 */
#include "services/QLNativeManager.h"

#include "engine/scene/World.h"
#include "services/QLNativeManagerAndroid.h"

QLNativeManagerInterface& QLNativeManager::Instance() {
    if (QLNativeManagerInterface* live = instance_.Get()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    auto& manager = object.AddComponent<QLNativeManagerAndroid>();
    engine::DontDestroyOnLoad(object);
    // Stored before Create(), so a call to Instance() from inside Create() would find this object,
    // not build a second.
    instance_ = static_cast<QLNativeManagerInterface*>(&manager);
    manager.Create();
    return manager;
}
