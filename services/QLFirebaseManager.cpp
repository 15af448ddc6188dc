/*
 * Makes the service object on first use and passes calls on to it. Instance() builds a new
 * persistent object whenever no live component is registered, so a destroyed service is replaced
 * by a fresh one whose set-up has not started.
 */
#include "services/QLFirebaseManager.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

QLFirebaseInterface& QLFirebaseManager::Instance() {
    if (QLFirebaseInterface* live = QLFirebaseInterface::Instance()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    auto& service = object.AddComponent<QLFirebaseInterface>();
    engine::DontDestroyOnLoad(object);
    // Registered here so that the next call finds this component; the member is private and
    // reached as a friend.
    QLFirebaseInterface::instance_ = service;
    return service;
}

void QLFirebaseManager::Create(QLRemoteConfigDataBase& data) {
    Instance().Create(data);
}

void QLFirebaseManager::Create() {
    engine::Log::Error("QLFirebaseManager:: Manager: You are calling Create without passing in "
                       "QLRemoteConfigDataBase instance. Creation cancelled.");
}

void QLFirebaseManager::AddDelayedAction(std::function<void()> action) {
    Instance().AddDelayedAction(std::move(action));
}

std::string QLFirebaseManager::GetUniqueReferenceId() {
    return Instance().GetUniqueReferenceId();
}
