// The fixed mission and rank tables. Missions are stored by name and slots by index, so names and
// order are part of the saved format.
#include "progression/Mission.h"

#include <fmt/format.h>

namespace {

// Names for the third column of the mission table: the goal must be met within a single run, or
// adds up over several.
constexpr bool kOneRun = true;
constexpr bool kCumulative = false;

// A range of ranks that share the same stars, coins and reward. Both ends are included and count
// from 1, so a single rank has first equal to last.
struct RankRow {
    int32_t first;
    int32_t last;
    int32_t stars;
    int32_t coins;
    Mission::RankRewards reward;
};

// CompleteRank raises CurrentMultiplier by one for a rank with this reward.
constexpr auto Bonus = Mission::RankRewards::Multiplier;
constexpr auto Box = Mission::RankRewards::MysteryBox;

// Ranks by their shown number.
constexpr RankRow kRankRows[] = {
    {1, 2, 3, 200, Bonus},     {3, 4, 4, 200, Bonus},     {5, 5, 4, 400, Bonus},
    {6, 8, 5, 400, Bonus},     {9, 9, 6, 400, Bonus},     {10, 11, 6, 600, Bonus},
    {12, 14, 7, 600, Bonus},   {15, 17, 8, 800, Bonus},   {18, 19, 9, 800, Bonus},
    {20, 20, 9, 1000, Bonus},  {21, 23, 10, 1000, Bonus}, {24, 24, 11, 1000, Bonus},
    {25, 26, 11, 1200, Bonus}, {27, 29, 12, 1200, Bonus}, {30, 32, 13, 1400, Bonus},
    {33, 34, 14, 1400, Bonus}, {35, 35, 15, 1500, Bonus}, {36, 95, 15, 1500, Box},
    {96, 96, 20, 1500, Box},   {97, 97, 25, 1500, Box},   {98, 98, 30, 1500, Box},
    {99, 99, 30, 9999, Box},
};

// Expands the ranges into one entry per rank: {6, 8, 5, 400, Bonus} fills indexes 5 to 7 with RANK
// 6 to RANK 8, five stars and 400 coins each. The rows must cover 1 to RankCount without a gap,
// since a skipped rank would get no values, and a last above RankCount would write past the array.
std::array<Mission::Rank, Mission::RankCount> BuildRanks() {
    std::array<Mission::Rank, Mission::RankCount> ranks;
    for (const RankRow& row : kRankRows) {
        for (int32_t number = row.first; number <= row.last; ++number) {
            // Shown numbers start at 1 but CurrentRank starts at 0, hence the shift.
            ranks[number - 1] = {fmt::format("RANK {}", number), row.stars, row.coins, row.reward};
        }
    }
    return ranks;
}

} // namespace

using enum MissionType;

// Each row gives the stored name, the kind, the run condition and the rising goals of the levels.
// The first three rows are what LoadSlots gives a fresh install. The number in a name is not the
// index: "Mission 6" sits at index 1. A row inserted in the middle would make stored slots point
// at other missions, so additions belong at the end.
std::array<Mission, Mission::MissionCount> Mission::OneStarMissions{{
    {"Mission 1", SecondsInClouds, kOneRun, {5, 10, 15, 30}},
    {"Mission 6", CollectCoins, kOneRun, {250, 500, 800, 1000}},
    {"Mission 27", Jumps, kOneRun, {25, 50, 75, 100}},
    {"Mission 2", SecondsInClouds, kCumulative, {60, 120, 180, 360}},
    {"Mission 3", GrindForSeconds, kCumulative, {30, 60, 90, 120}},
    {"Mission 4", GrindForSeconds, kOneRun, {10, 15, 20, 30}},
    {"Mission 5", CollectCoins, kCumulative, {2500, 5000, 8000, 10000}},
    {"Mission 7", UseHelmet, kCumulative, {5, 10, 15, 20}},
    {"Mission 8", UseHelmet, kOneRun, {2, 4, 6, 8}},
    {"Mission 11", PickupWithMagnet, kOneRun, {100, 200, 300, 400}},
    {"Mission 12", PickupWithMagnet, kCumulative, {1000, 2000, 3000, 5000}},
    // Score goals are base goals, scaled by the rank bonus when read.
    {"Mission 14", GainPoints, kOneRun, {5000, 10000, 40000, 120000}},
    {"Mission 15", GainPoints, kCumulative, {25000, 50000, 200000, 500000}},
    {"Mission 16", GainPointsWithMultiplier, kCumulative, {5000, 10000, 50000, 100000}},
    {"Mission 17", GainPointsWithMultiplier, kOneRun, {1000, 2000, 10000, 15000}},
    {"Mission 18", GoThroughTunnel, kOneRun, {2, 4, 6, 8}},
    {"Mission 19", GoThroughTunnel, kCumulative, {5, 10, 20, 25}},
    {"Mission 21", PurchaseAndUseSuperBoost, kCumulative, {1, 5, 10, 15}},
    {"Mission 22", PurchaseAndUseDeathRocket, kCumulative, {1, 5, 10, 15}},
    {"Mission 23", PurchaseAnItem, kCumulative, {1, 10, 15, 20}},
    {"Mission 24", CrossBrokenBridge, kCumulative, {2, 5, 10, 15}},
    {"Mission 25", CrossBrokenBridge, kOneRun, {1, 2, 3, 4}},
    {"Mission 26", Jumps, kCumulative, {50, 100, 200, 300}},
    {"Mission 28", Slide, kCumulative, {50, 100, 200, 300}},
    {"Mission 29", Slide, kOneRun, {25, 50, 75, 100}},
    {"Mission 30", HitMegaRamp, kCumulative, {1, 3, 5, 10}},
    {"Mission 31", PlayGame, kCumulative, {5, 10, 15, 20}},
    {"Mission 35", Revive, kCumulative, {1, 5, 7, 10}},
    {"Mission 37", DoubleJump, kOneRun, {10, 20, 30, 40}},
    {"Mission 38", DoubleJump, kCumulative, {25, 50, 100, 200}},
    {"Mission 39", PickUpPowerup, kCumulative, {10, 25, 50, 100}},
    {"Mission 40", PickUpPowerup, kOneRun, {5, 10, 20, 30}},
    {"Mission 41", CollectCoinsWithGlider, kOneRun, {35, 50, 70, 100}},
    {"Mission 42", CollectCoinsWithGlider, kCumulative, {200, 500, 1000, 2500}},
    {"Mission 43", Spring, kOneRun, {5, 10, 15, 20}},
    {"Mission 44", Spring, kCumulative, {20, 40, 60, 80}},
    {"Mission 45", ChangeLanes, kOneRun, {20, 50, 75, 200}},
    {"Mission 46", ChangeLanes, kCumulative, {100, 250, 500, 1000}},
}};

// Filled at run time during static initialisation, so initialisers in other source files cannot
// count on it. AddStar and LoadRank index it with CurrentRank, which must stay below RankCount.
std::array<Mission::Rank, Mission::RankCount> Mission::Ranks = BuildRanks();
