#pragma once
// What one rung of a timed event's ladder pays. The value is also the index of the reward's
// picture on the event screens.
#include <cstdint>

enum class RewardType : int32_t {
    Coin = 0,
    Gem = 1,
    SuperBoost = 2,
    DeathRocket = 3,
    Helmet = 4,
    MysteryCard = 5,
    CharLeon = 6,
    CharBubbles = 7,
    CharShuri = 8,
    CharAustin = 9,
    CharDave = 10,
    BoardCactus = 11,
    BoardHotDog = 12,
    BoardFaceHotDog = 13,
    BoardFeather = 14,
    BoardEagle = 15,
    BoardRV = 16,
    BoardRocket = 17,
    BoardShark = 18,
    BoardMrShark = 19,
    BoardMoneyShark = 20,
};
