#pragma once
// One rung of an event's ladder, or one of the gem rewards that stand in for an item already
// owned.
#include "progression/RewardType.h"

#include <cstdint>

class CustomReward {
public:
    int32_t amount = 0;
    // The rung's gem alternative, and the item's slot in the unlocked-this-event flags.
    int32_t alternaltRewardIndex = 0;
    bool hasAlternativeReward = false;
    RewardType rewardType = RewardType::Coin;
};
