/*
 * Fills the prize tables and the token list, and draws from them by weight. GetRandomCardReward
 * first asks CanGetToken which of the two tables to use, then returns an entry of that table. Each
 * manager owns its own copies of the tables, so a weight changed in one does not reach another.
 * The constructor publishes the manager through s_Instance and the destructor withdraws it.
 */
#include "progression/CardRewardsManager.h"

#include "progression/BubblesBikeToken.h"
#include "progression/BubblesToken.h"
#include "progression/CoreyBikeToken.h"
#include "progression/CoreyToken.h"
#include "progression/EricaBikeToken.h"
#include "progression/EricaToken.h"
#include "progression/GetRandomFromWeightedList.h"
#include "progression/SantaToken.h"

#include <span>

namespace {

using enum CardRewards::RewardType;

// The prizes in value order; the weights add up to 100, so each is its chance in percent.
const std::vector<CardRewards> kPrizes{
    {coins250k, 0.01f},  {coins10k, 1},       {coins5k, 1},       {coins2k, 2},
    {coins1k, 5},        {coins500, 10},      {coins400, 10},     {coins300, 10},
    {coins200, 10},      {gems5, 0.5f},       {gems2, 0.75f},     {gems1, 1},
    {headStart5, 0.25f}, {headStart3, 0.99f}, {headStart1, 1},    {bonusBlast5, 0.25f},
    {bonusBlast3, 0.5f}, {bonusBlast1, 1},    {helmets10, 0.5f},  {helmets5, 2},
    {helmets3, 3},       {helmets2, 10},      {helmets1, 29.25f},
};

// No token is drawn by weight: the prize tables hold no token prize.
constexpr float kTokenChance = 0;

// The list holds tokens of different types through one shared pointer type; Kind picks the
// concrete one.
template <class Kind> TokenRewards MakeTokenReward() {
    return TokenRewards(std::make_shared<Kind>(), kTokenChance);
}

} // namespace

CardRewardsManager::CardRewardsManager()
    : cardRewards(kPrizes)
    , cardRewardsNoTokens(kPrizes) {
    characterBikeTokens.push_back(MakeTokenReward<EricaToken>());
    characterBikeTokens.push_back(MakeTokenReward<CoreyToken>());
    characterBikeTokens.push_back(MakeTokenReward<BubblesToken>());
    characterBikeTokens.push_back(MakeTokenReward<EricaBikeToken>());
    characterBikeTokens.push_back(MakeTokenReward<CoreyBikeToken>());
    characterBikeTokens.push_back(MakeTokenReward<BubblesBikeToken>());
    characterBikeTokens.push_back(MakeTokenReward<SantaToken>());
    s_Instance = this;
}

CardRewardsManager::~CardRewardsManager() {
    // Only the published manager clears the pointer. If a second manager is made before the first
    // is destroyed, the first one's end leaves the second published.
    if (s_Instance == this) {
        s_Instance = nullptr;
    }
}

// The result refers to an element of this manager's table, so it must not outlive the manager or a
// change of the table's size. The draw is dereferenced unchecked, which needs a table with
// entries.
const CardRewards& CardRewardsManager::GetRandomCardReward() const {
    const std::vector<CardRewards>& table = CanGetToken() ? cardRewards : cardRewardsNoTokens;
    return *GetRandomFromWeightedList::GetRandomItem(std::span<const CardRewards>(table));
}

// One token still open is enough, so the search stops at the first; an empty list gives false.
bool CardRewardsManager::CanGetToken() const {
    for (const TokenRewards& reward : characterBikeTokens) {
        if (reward.token->CanReceive()) {
            return true;
        }
    }
    return false;
}

// The draw yields a pointer to const, while callers get an entry they may change. Subtracting the
// start of the vector turns the pointer into an index: an entry two places in gives 2, the
// BubblesToken.
TokenRewards& CardRewardsManager::GetRandomTokenReward() {
    const TokenRewards* drawn = GetRandomFromWeightedList::GetRandomItem(
        std::span<const TokenRewards>(characterBikeTokens));
    // Both point into the same vector, whose elements are of exactly this type.
    // NOLINTNEXTLINE(bugprone-pointer-arithmetic-on-polymorphic-object)
    return characterBikeTokens[static_cast<size_t>(drawn - characterBikeTokens.data())];
}
