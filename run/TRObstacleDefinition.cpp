/*
 * Converts the animation, sound and wrap mode settings of an obstacle to and from their names. The
 * first three use tables of names in enum order, while wrap modes use name and value pairs
 * searched from the front.
 */
#include "run/TRObstacleDefinition.h"

#include "run/EnumNames.h"

#include <array>
#include <utility>

namespace {

using Def = TRObstacleDefinition;

// The order follows the enum's numbers, so HIT_BANANA, value 5, stands sixth.
constexpr EnumNames<Def::AnimationType, 7> kAnimations{{
    "HIT_LARGE",
    "HIT_MOVING",
    "HIT_DUCK",
    "HIT_JUMP",
    "DEFAULT",
    "HIT_BANANA",
    "SWIM",
}};
constexpr EnumNames<Def::HitSound, 4> kHitSounds{{"DEFAULT", "HIT_BUS", "HIT_WOOD", "HIT_SIGN"}};
constexpr EnumNames<Def::IdleSound, 3> kIdleSounds{{"DEFAULT", "BUS_STATIONARY", "BUS_MOVING"}};

// The wrap modes are numbered with gaps, and "Clamp" is another name of "Once".
constexpr std::array<std::pair<std::string_view, Def::WrapMode>, 6> kWrapModes{{
    {"Default", Def::WrapMode::Default},
    {"Once", Def::WrapMode::Once},
    {"Clamp", Def::WrapMode::Clamp},
    {"Loop", Def::WrapMode::Loop},
    {"PingPong", Def::WrapMode::PingPong},
    {"ClampForever", Def::WrapMode::ClampForever},
}};

} // namespace

std::string_view ToString(Def::AnimationType value) {
    return kAnimations.Name(value);
}

std::string_view ToString(Def::HitSound value) {
    return kHitSounds.Name(value);
}

std::string_view ToString(Def::IdleSound value) {
    return kIdleSounds.Name(value);
}

// Once and Clamp share the value 1 and the first pair wins, so both print as "Once". A value
// without a pair gives an empty view.
std::string_view ToString(Def::WrapMode value) {
    for (const auto& [name, mode] : kWrapModes) {
        if (mode == value) {
            return name;
        }
    }
    return {};
}

bool TryParse(std::string_view name, Def::AnimationType& value) {
    return kAnimations.Parse(name, value);
}

bool TryParse(std::string_view name, Def::HitSound& value) {
    return kHitSounds.Parse(name, value);
}

bool TryParse(std::string_view name, Def::IdleSound& value) {
    return kIdleSounds.Parse(name, value);
}

// The match is exact, including case. On failure the value is left untouched, so a default set
// beforehand survives.
bool TryParse(std::string_view name, Def::WrapMode& value) {
    for (const auto& [text, mode] : kWrapModes) {
        if (text == name) {
            value = mode;
            return true;
        }
    }
    return false;
}
