/*
 * Builds the sentence for a mission from a table indexed by the numeric value of its type: prefix,
 * comma-grouped goal and suffix, closed by the run condition or a full stop.
 */
#include "progression/MissionDescription.h"

#include <array>
#include <cstdlib>
#include <fmt/format.h>
#include <string_view>

namespace {

// Text before and after the goal; a kind without a number has no suffix and shows no goal.
struct Wording {
    std::string_view prefix;
    std::string_view suffix;
    bool showsGoal = true;
};

constexpr Wording Fixed(std::string_view text) {
    return {text, {}, false};
}

// The order must follow the values of MissionType, since the value is the index; a kind added in
// the middle of the enum alone would shift the texts after it. Entries short of 42 would be empty
// wordings that show a bare goal.
constexpr std::array<Wording, 42> kWordings{{
    {"Collect ", " coins"},
    {"Skate ", " meters"},
    {"Score ", " points"},
    {"Score ", " points with 2X multiplier"},
    {"Ollie ", " times"},
    {"Skate ", " times"},
    {"Collect ", " coins with Magnet Powerup"},
    {"Collect ", " coins with Coin Multiplier Powerup"},
    {"Spend ", " seconds Gliding"},
    {"Spend ", " seconds Grinding"},
    {"Skate ", " meters without collecting a Powerup"},
    {"Skate ", " meters without collecting any Coins"},
    {"Skate ", " meters on Board"},
    {"Skate ", " meters on Chopper"},
    {"Use ", " Helmets(s)"},
    {"Collect ", " coins whilst Gliding"},
    {"Ollie off ", " Mega Ramp(s)"},
    {"Go over/through ", " tunnels"},
    {"Cross ", " Broken Bridge(s)"},
    {"Use ", " Super Boost(s)"},
    {"Use ", " Bonus Blast(s)"},
    {"Purchase ", " Item(s) from the Shop"},
    {"Visit the Park ", " times"},
    {"Gain ", " Rank(s)"},
    {"Revive ", " Times"},
    {"Double Jump ", " Times"},
    {"Pick Up ", " Powerups"},
    {"Collect ", " Coins Whilst Gliding"},
    {"Bounce Off ", " Spring(s)"},
    {"Change Lanes ", " Time(s)"},
    {"Duck (swipe down) ", " Time(s)"},
    Fixed("Ride As Max"),
    Fixed("Ride As Amy"),
    Fixed("Ride As Josh"),
    Fixed("Ride As Leon"),
    Fixed("Ride As Ninja"),
    Fixed("Ride As Johnny"),
    Fixed("Ride As Charlie"),
    Fixed("Ride As Roboy"),
    {"Beat ", " Friends Score(s)"},
    Fixed("Share Score On Facebook"),
    Fixed("More Missions Coming Soon"),
}};

constexpr int kGroup = 3;

} // namespace

std::string MissionDescription::FormatWhole(int32_t value) {
    // Widened to 64 bits first, because the magnitude of -2147483648 does not fit in 32.
    const std::string digits = std::to_string(std::llabs(int64_t{value}));
    std::string text = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 12500 gets it at i = 2,
        // giving 12,500. Without i > 0, 250 would become ",250".
        if (i > 0 && (digits.size() - i) % kGroup == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return text;
}

std::string MissionDescription::Describe(MissionType type, int32_t goal, bool oneRun) {
    const auto index = static_cast<size_t>(type);
    std::string text;
    // A negative value wraps to a huge size_t, so one test covers both ends; an unknown kind
    // yields only the ending.
    if (index < kWordings.size()) {
        const Wording& wording = kWordings[index];
        text = wording.showsGoal
                   ? fmt::format("{}{}{}", wording.prefix, FormatWhole(goal), wording.suffix)
                   : std::string(wording.prefix);
    }
    return text + (oneRun ? " in one run." : ".");
}
