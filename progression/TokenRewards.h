#pragma once
// A collectable token as a prize: drawn by weight only while the token can still be received.
#include "progression/Tokens.h"
#include "progression/WeightedInterface.h"

#include <memory>

class TokenRewards : public WeightedInterface {
public:
    TokenRewards(std::shared_ptr<Tokens> rewardToken, float rewardChance)
        : token(std::move(rewardToken))
        , chance(rewardChance) {}

    float Chance() const override { return GetChance(); }
    void SetChance(float value) override { chance = value; }
    float GetChance() const { return token && token->CanReceive() ? chance : 0; }

    std::shared_ptr<Tokens> token;
    float chance = 0;
};
