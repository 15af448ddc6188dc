#pragma once
// The game's remote configuration: one value, "Events", the timed-event table as JSON text.
//
//     QLFirebaseManager::Create(QLRemoteConfigData::Instance());
//     ... once QLFirebaseManager::RemoteConfig().HasFetched():
//     std::string events = QLRemoteConfigData::Instance().GetEventConfig();
#include "services/QLRemoteConfigDataBase.h"

class QLRemoteConfigData : public QLRemoteConfigDataBase {
public:
    enum class RemoteConfigType : int32_t { EventConfig = 0 };

    static constexpr const char* kObjectName = "QLRemoteConfigData";
    static constexpr const char* kEventsKey = "Events";
    static constexpr const char* kDefaultEvents =
        "[{\"id\": 1,\"hours\": 72,\"tokensPerLevel\": 50},"
        "{\"id\": 2,\"hours\": 96,\"tokensPerLevel\": 50},"
        "{\"id\": 3,\"hours\": 96,\"tokensPerLevel\": 50},"
        "{\"id\": 4,\"hours\": 168,\"tokensPerLevel\": 40},"
        "{\"id\": 5,\"hours\": 120,\"tokensPerLevel\": 40}]";

    // The persistent object's component, made on first use.
    static QLRemoteConfigData& Instance();

    std::map<int32_t, std::string> ConfigKeys() const override;
    std::map<std::string, std::string> ConfigDefaults() const override;
    void ReloadData() override {}

    // The current "Events" text: fetched once the service has set up, else the default.
    std::string GetEventConfig() const;
};
