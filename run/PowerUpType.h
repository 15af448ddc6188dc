/*
 * Numbers the power-up kinds and declares their conversion to and from text.
 */
#pragma once
// The kinds of power-up and of power-up slot.
#include <cstdint>
#include <string_view>

// Values run from 0 to 9 without gaps, in step with the name table.
enum class PowerUpType : int32_t {
    CoinMultiplier = 0,
    Magnet = 1,
    ScoreMultiplier = 2,
    DailyTaskLetter = 3,
    Random = 4,
    MonthlyCollectable = 5,
    MysteryBox = 6,
    DoubleJump = 7,
    Helmet = 8,
    ChristmasPresent = 9,
};

std::string_view ToString(PowerUpType value);
bool TryParse(std::string_view name, PowerUpType& value);
