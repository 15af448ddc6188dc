// Mystery-card prizes by weight, and the collectable tokens.
#include "ProgressionLaunch.h"
#include "engine/scene/Random.h"
#include "progression/CardRewardsManager.h"
#include "progression/CoreyToken.h"
#include "progression/EricaToken.h"
#include "progression/GetRandomFromWeightedList.h"
#include "progression/SantaToken.h"

#include <cmath>
#include <map>
#include <span>
#include <vector>

using namespace progression_test;

namespace {

using Prize = CardRewards::RewardType;

// Checks the weighted draw first by statistics over the real prize table, then by exact draw
// values on a small one, and after that the token counts behind the character prizes. All only
// lends a view of a vector, which must stay alive while the view is used. Tokens are shared
// instances that keep their counts in PlayerData, so the token tests run inside Launch and can set
// a count through the token or directly under its key.
std::span<const CardRewards> All(const std::vector<CardRewards>& prizes) {
    return std::span<const CardRewards>(prizes);
}

} // namespace

TEST_F(LaunchTest, PrizesComeAsOftenAsTheirWeightsSay) {
    Launch([] {
        // A fixed seed makes the million draws the same on every run, so the result does not vary.
        engine::Random::Seed(20240611);
        CardRewardsManager manager;
        // The chances add up to exactly 100, so dividing by 100 gives each prize's probability.
        const std::map<Prize, double> percent{
            {Prize::coins250k, 0.01},   {Prize::coins10k, 1},      {Prize::coins5k, 1},
            {Prize::coins2k, 2},        {Prize::coins1k, 5},       {Prize::coins500, 10},
            {Prize::coins400, 10},      {Prize::coins300, 10},     {Prize::coins200, 10},
            {Prize::gems5, 0.5},        {Prize::gems2, 0.75},      {Prize::gems1, 1},
            {Prize::headStart5, 0.25},  {Prize::headStart3, 0.99}, {Prize::headStart1, 1},
            {Prize::bonusBlast5, 0.25}, {Prize::bonusBlast3, 0.5}, {Prize::bonusBlast1, 1},
            {Prize::helmets10, 0.5},    {Prize::helmets5, 2},      {Prize::helmets3, 3},
            {Prize::helmets2, 10},      {Prize::helmets1, 29.25},
        };
        constexpr int kDraws = 1'000'000;
        std::map<Prize, int> counts;
        for (int draw = 0; draw < kDraws; ++draw) {
            ++counts[manager.GetRandomCardReward().Reward];
        }
        // Character tokens are not in the table above and must not come up here. count is used
        // because indexing the map would add an entry.
        EXPECT_EQ(counts.count(Prize::characterToken), 0u);
        for (const auto& [prize, chance] : percent) {
            const double p = chance / 100;
            const double expected = p * kDraws;
            // Six standard deviations: a correct table never fails, a misplaced weight does.
            const double tolerance = 6 * std::sqrt(kDraws * p * (1 - p)) + 1;
            EXPECT_NEAR(counts[prize], expected, tolerance) << static_cast<int>(prize);
        }
    });
}

TEST(WeightedPick, BoundariesGoToTheLaterEntryAndTheTopToTheFirst) {
    const std::vector<CardRewards> prizes{
        {Prize::coins250k, 0.5f}, {Prize::coins10k, 1}, {Prize::coins5k, 2}};
    const float total = GetRandomFromWeightedList::GetTotalWeight(All(prizes));
    // 0.5, 1 and 2 are exact in binary, so the sum can be compared without a tolerance.
    EXPECT_EQ(total, 3.5f);
    struct Case {
        float draw;
        Prize prize;
    };
    // The weights cut the draw into 0 to 0.5, 0.5 to 1.5 and 1.5 to 3.5. A draw of exactly 0.5
    // belongs to the second entry, and a draw equal to the total lies past the last range and
    // falls back to the first.
    const Case cases[] = {
        {0, Prize::coins250k},  {0.49f, Prize::coins250k}, {0.5f, Prize::coins10k},
        {1.5f, Prize::coins5k}, {3.49f, Prize::coins5k},   {total, Prize::coins250k},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRandomFromWeightedList::ItemAt(All(prizes), c.draw)->Reward, c.prize)
            << c.draw;
    }
    // With no weight at all the first entry is still returned; an empty list gives a null pointer.
    const std::vector<CardRewards> none{{Prize::gems1, 0}, {Prize::gems2, 0}};
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(All(none))->Reward, Prize::gems1);
    EXPECT_EQ(GetRandomFromWeightedList::GetRandomItem(All({})), nullptr);
}

TEST_F(LaunchTest, AFreshInstallCanReceiveEveryTokenAndDrawsTheFirst) {
    Launch([] {
        // The instance is set by making a manager, so it has to be null before the next line.
        EXPECT_EQ(CardRewardsManager::Instance(), nullptr);
        CardRewardsManager manager;
        EXPECT_EQ(CardRewardsManager::Instance(), &manager);
        for (const TokenRewards& reward : manager.characterBikeTokens) {
            EXPECT_TRUE(reward.token->CanReceive());
            EXPECT_EQ(reward.token->CurrentTokens(), 0);
            EXPECT_EQ(reward.GetChance(), 0);
        }
        EXPECT_TRUE(manager.CanGetToken());
        // All chances are 0 on a fresh install, and the draw then gives the first token, as zero
        // weights do in the test above.
        EXPECT_EQ(manager.GetRandomTokenReward().token->Token(), Tokens::TokenType::ERICA);
        // The manager's list refers to the same object as Instance, so a pickup and a card change
        // one count.
        EXPECT_EQ(&SantaToken::Instance(), manager.characterBikeTokens[6].token.get());
    });
}

TEST_F(LaunchTest, ATokenAtItsMaximumStopsBeingReceivable) {
    Launch([] {
        CoreyToken& corey = CoreyToken::Instance();
        corey.SetCurrentTokens(1);
        EXPECT_TRUE(corey.CanReceive());
        corey.SetCurrentTokens(2);
        EXPECT_FALSE(corey.CanReceive());
        // The default passed is true, so a key that was never written would fail here: false must
        // really have been stored.
        EXPECT_FALSE(PlayerData::GetBoolSecure(CoreyToken::kCanReceiveKey, true));
        // A count above the maximum of 2 leaves the token at 2.
        corey.SetCurrentTokens(3);
        EXPECT_EQ(corey.CurrentTokens(), 2);
        // Santa reached through its pickups, with no card screen made yet.
        SantaToken& santa = SantaToken::Instance();
        // The limit of 150 ends the loop if the token never stops being receivable.
        for (int pickup = 0; pickup < 150 && santa.CanReceive(); ++pickup) {
            santa.SetCurrentTokens(santa.CurrentTokens() + 1);
        }
        EXPECT_EQ(santa.CurrentTokens(), SantaToken::kMaxTokens);
        EXPECT_FALSE(santa.CanReceive());
    });
}

TEST_F(LaunchTest, StoredTokenCountsOutsideTheirRangeReadAsZero) {
    Launch([] {
        // Written under the key directly, past the token's own checks, as a damaged store might
        // hold it. The maximum itself is still in range; one more is not.
        PlayerData::SetIntSecure(EricaToken::kAmountKey, -5);
        EXPECT_EQ(EricaToken::Instance().CurrentTokens(), 0);
        PlayerData::SetIntSecure(EricaToken::kAmountKey, EricaToken::kMaxTokens + 1);
        EXPECT_EQ(EricaToken::Instance().CurrentTokens(), 0);
        PlayerData::SetIntSecure(EricaToken::kAmountKey, EricaToken::kMaxTokens);
        EXPECT_EQ(EricaToken::Instance().CurrentTokens(), EricaToken::kMaxTokens);
        // The key held the maximum just before, so the 0 read next was written by this call.
        EricaToken::Instance().SetCurrentTokens(-3);
        EXPECT_EQ(PlayerData::GetIntSecure(EricaToken::kAmountKey), 0);
    });
}
