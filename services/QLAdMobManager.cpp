#include "services/QLAdMobManager.h"

#include "engine/scene/World.h"

QLAdMobInterface& QLAdMobManager::Instance() {
    if (QLAdMobInterface* live = QLAdMobInterface::Instance()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    auto& service = object.AddComponent<QLAdMobInterface>();
    QLAdMobInterface::instance_ = service;
    return service;
}
