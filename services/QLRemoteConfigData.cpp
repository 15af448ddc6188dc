/*
 * Supplies the event table's key and default text to the remote configuration service and reads
 * the current text back. The enum value links the two sides: ConfigKeys maps it to the key, and
 * GetEventConfig asks by it.
 */
#include "services/QLRemoteConfigData.h"

#include "engine/scene/World.h"
#include "services/QLFirebaseManager.h"

QLRemoteConfigData& QLRemoteConfigData::Instance() {
    static engine::Ref<QLRemoteConfigData> instance;
    if (QLRemoteConfigData* live = instance.Get()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    auto& data = object.AddComponent<QLRemoteConfigData>();
    engine::DontDestroyOnLoad(object);
    instance = data;
    return data;
}

std::map<int32_t, std::string> QLRemoteConfigData::ConfigKeys() const {
    return {{static_cast<int32_t>(RemoteConfigType::EventConfig), kEventsKey}};
}

std::map<std::string, std::string> QLRemoteConfigData::ConfigDefaults() const {
    // Must hold each key that GetEventConfig looks up, because at() throws for a missing one.
    return {{kEventsKey, kDefaultEvents}};
}

std::string QLRemoteConfigData::GetEventConfig() const {
    QLFirebaseRemoteConfig& config = QLFirebaseManager::RemoteConfig();
    // Without this check the value would be asked of a service that has no key table yet.
    if (!config.DataInstance()) {
        // Asked before the service was handed its data: these are the defaults it would use.
        return ConfigDefaults().at(kEventsKey);
    }
    return config.GetValue(static_cast<int32_t>(RemoteConfigType::EventConfig)).StringValue();
}
