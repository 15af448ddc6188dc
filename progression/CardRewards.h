/*
 * Pairs a kind of prize with the weight that a weighted draw reads through Chance().
 */
#pragma once
// One prize of the mystery card's table: its kind and its weight.
#include "progression/WeightedInterface.h"

#include <cstdint>

class CardRewards : public WeightedInterface {
public:
    // The size of a prize is told only by the enumerator's name; no amount is stored, so code that
    // pays a prize has to map the kind to one.
    enum class RewardType : int32_t {
        coins250k = 0,
        coins10k = 1,
        coins5k = 2,
        coins2k = 3,
        coins1k = 4,
        coins500 = 5,
        coins400 = 6,
        coins300 = 7,
        coins200 = 8,
        gems5 = 9,
        gems2 = 10,
        gems1 = 11,
        headStart5 = 12,
        headStart3 = 13,
        headStart1 = 14,
        bonusBlast5 = 15,
        bonusBlast3 = 16,
        bonusBlast1 = 17,
        helmets10 = 18,
        helmets5 = 19,
        helmets3 = 20,
        helmets2 = 21,
        helmets1 = 22,
        characterToken = 23,
    };

    // Not explicit, so a table row can be written as a bare {kind, weight} pair.
    CardRewards(RewardType rewardType, float rewardChance)
        : chance(rewardChance)
        , Reward(rewardType) {}

    float Chance() const override { return chance; }
    void SetChance(float value) override { chance = value; }

    float chance = 0;
    RewardType Reward = RewardType::coins250k;
};
