#pragma once
// One timed event of the table: its name, length, tokens per rung, its coin on the track and its
// ladder of rewards.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "progression/CustomReward.h"

#include <cstdint>
#include <string>
#include <vector>

class CustomEvent {
public:
    // Switched on by the remote list while the app runs; only active events are scheduled.
    bool isActive = false;
    int32_t id = -1;
    int32_t tokensPerLevel = -1;
    // Hours.
    int32_t duration = -1;
    std::string eventName = "NULL";
    // The template of the event's coin.
    engine::Ref<engine::SceneObject> InGameCoinToken;
    std::vector<CustomReward> rewards;
    std::vector<CustomReward> alternateRewards;
};
