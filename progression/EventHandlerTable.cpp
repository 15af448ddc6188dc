// The five timed events as the game ships them: length, tokens per rung, ladder and the gem
// rewards that replace an item the player already owns.
#include "progression/EventHandler.h"

#include <initializer_list>

namespace {

using R = RewardType;

// One step of a ladder in short form. Counted rungs leave out the third value, as in {R::Helmet,
// 5}; item rungs give the position of their gems in the event's second list.
struct Rung {
    RewardType type;
    int32_t amount;
    // The gem alternative of an item rung, or -1.
    int32_t alternative = -1;
};

// Expands the short lists into a CustomEvent, keeping their order. The order of gems matters
// because rungs refer to it by position, and nothing here checks that a position lies inside the
// list.
CustomEvent MakeEvent(int32_t id, const char* name, int32_t hours, int32_t tokens,
                      std::initializer_list<Rung> rungs, std::initializer_list<int32_t> gems) {
    CustomEvent event;
    event.id = id;
    event.eventName = name;
    event.duration = hours;
    event.tokensPerLevel = tokens;
    for (const Rung& rung : rungs) {
        CustomReward reward;
        reward.rewardType = rung.type;
        reward.amount = rung.amount;
        // Zero is a valid position, hence the test for >= 0. In Cactus, {R::CharLeon, 1, 0} gives
        // true with index 0, which is the 20 gem entry, while {R::Helmet, 5} gives false.
        reward.hasAlternativeReward = rung.alternative >= 0;
        // A rung without an alternative also stores 0, so the index means something only when
        // hasAlternativeReward is true.
        reward.alternaltRewardIndex = rung.alternative >= 0 ? rung.alternative : 0;
        event.rewards.push_back(reward);
    }
    for (int32_t amount : gems) {
        CustomReward gem;
        gem.rewardType = R::Gem;
        gem.amount = amount;
        event.alternateRewards.push_back(gem);
    }
    return event;
}

// Ten rungs at 50 tokens make 500 tokens for the whole ladder, within 72 hours. The items stand on
// rungs 5 and 10.
CustomEvent Cactus() {
    return MakeEvent(1, "Cactus", 72, 50,
                     {{R::Helmet, 5},
                      {R::DeathRocket, 1},
                      {R::Coin, 2000},
                      {R::SuperBoost, 1},
                      {R::CharLeon, 1, 0},
                      {R::Gem, 5},
                      {R::MysteryCard, 1},
                      {R::Coin, 5000},
                      {R::Gem, 10},
                      {R::BoardCactus, 1, 1}},
                     {20, 25});
}

// Twelve rungs at 50 tokens, 600 in all, with an item on every fourth rung. Inserting a rung
// leaves the gem positions valid; inserting a gem amount shifts the ones after it.
CustomEvent HotDog() {
    return MakeEvent(2, "Hot Dog", 96, 50,
                     {{R::Coin, 1000},
                      {R::Helmet, 5},
                      {R::Gem, 5},
                      {R::BoardHotDog, 1, 0},
                      {R::MysteryCard, 1},
                      {R::DeathRocket, 2},
                      {R::Coin, 2000},
                      {R::BoardFaceHotDog, 1, 1},
                      {R::SuperBoost, 2},
                      {R::MysteryCard, 1},
                      {R::Coin, 2000},
                      {R::CharBubbles, 1, 2}},
                     {10, 20, 25});
}

// The same shape as Hot Dog: 600 tokens over 96 hours, with items on rungs 4, 8 and 12.
CustomEvent Eagle() {
    return MakeEvent(3, "Eagle", 96, 50,
                     {{R::Helmet, 5},
                      {R::DeathRocket, 1},
                      {R::Coin, 500},
                      {R::BoardFeather, 1, 0},
                      {R::MysteryCard, 1},
                      {R::Coin, 1000},
                      {R::SuperBoost, 1},
                      {R::CharShuri, 1, 1},
                      {R::Coin, 1000},
                      {R::Gem, 10},
                      {R::Helmet, 10},
                      {R::BoardEagle, 1, 2}},
                     {10, 20, 25});
}

// The longest ladder: 20 rungs at 40 tokens come to 800, over 168 hours. It has four items, on
// every fifth rung, so its gem list needs four entries; the repeated 25 is there because positions
// 2 and 3 are both used.
CustomEvent Usa() {
    return MakeEvent(
        4, "USA", 168, 40,
        {{R::Coin, 100},        {R::Helmet, 2},     {R::Gem, 1},         {R::DeathRocket, 1},
         {R::CharAustin, 1, 0}, {R::Coin, 500},     {R::Gem, 5},         {R::Helmet, 5},
         {R::SuperBoost, 1},    {R::BoardRV, 1, 1}, {R::Coin, 1000},     {R::DeathRocket, 2},
         {R::MysteryCard, 1},   {R::SuperBoost, 2}, {R::CharDave, 1, 2}, {R::Coin, 2500},
         {R::MysteryCard, 1},   {R::Gem, 10},       {R::Helmet, 10},     {R::BoardRocket, 1, 3}},
        {10, 20, 25, 25});
}

// Fifteen rungs at 40 tokens, 600 in all, over 120 hours, with a board on every fifth rung.
CustomEvent Shark() {
    return MakeEvent(5, "Shark", 120, 40,
                     {{R::Coin, 100},
                      {R::Helmet, 2},
                      {R::Gem, 1},
                      {R::DeathRocket, 1},
                      {R::BoardShark, 1, 0},
                      {R::Coin, 500},
                      {R::Gem, 5},
                      {R::Helmet, 5},
                      {R::SuperBoost, 1},
                      {R::BoardMrShark, 1, 1},
                      {R::Coin, 1000},
                      {R::DeathRocket, 2},
                      {R::MysteryCard, 1},
                      {R::SuperBoost, 2},
                      {R::BoardMoneyShark, 1, 2}},
                     {10, 20, 25});
}

} // namespace

// Each call builds the events anew. Array index and event id differ by one: Cactus has id 1 at
// index 0 and Shark id 5 at index 4. A list shorter than EventCount would still compile and leave
// default events at the end.
std::array<CustomEvent, EventHandler::EventCount> EventHandler::BuildEvents() {
    return {Cactus(), HotDog(), Eagle(), Usa(), Shark()};
}
