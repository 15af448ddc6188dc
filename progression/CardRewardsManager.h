#pragma once
// The mystery card's prize tables and the collectable tokens. The card screen makes one when it is
// set up and draws a prize per card turned; the newest manager is the one in Instance().
//
//     CardRewardsManager manager;
//     const CardRewards& prize = manager.GetRandomCardReward();
#include "progression/CardRewards.h"
#include "progression/TokenRewards.h"

#include <vector>

class CardRewardsManager {
public:
    CardRewardsManager();
    CardRewardsManager(const CardRewardsManager&) = delete;
    CardRewardsManager& operator=(const CardRewardsManager&) = delete;
    ~CardRewardsManager();

    // The newest manager, or null when none lives.
    static CardRewardsManager* Instance() { return s_Instance; }

    const CardRewards& GetRandomCardReward() const;
    // True while any token can still be received.
    bool CanGetToken() const;
    TokenRewards& GetRandomTokenReward();

    std::vector<CardRewards> cardRewards;
    std::vector<CardRewards> cardRewardsNoTokens;
    std::vector<TokenRewards> characterBikeTokens;

private:
    static inline CardRewardsManager* s_Instance = nullptr;
};
