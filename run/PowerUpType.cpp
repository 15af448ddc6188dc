/*
 * Converts power-up kinds to names and back through one shared table.
 */
#include "run/PowerUpType.h"

#include "run/EnumNames.h"

namespace {

// Names stand in the order of the enumerators' values: "Magnet", value 1, is second.
constexpr EnumNames<PowerUpType, 10> kNames{{
    "CoinMultiplier",
    "Magnet",
    "ScoreMultiplier",
    "DailyTaskLetter",
    "Random",
    "MonthlyCollectable",
    "MysteryBox",
    "DoubleJump",
    "Helmet",
    "ChristmasPresent",
}};

} // namespace

std::string_view ToString(PowerUpType value) {
    return kNames.Name(value);
}

bool TryParse(std::string_view name, PowerUpType& value) {
    return kNames.Parse(name, value);
}
