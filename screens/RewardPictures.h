#pragma once
// The pictures of what events pay, by reward type: counted rewards from the rewards atlas, the
// characters and boards as their portraits.
#include "progression/RewardType.h"

#include <array>
#include <string_view>

class RewardPictures {
public:
    static constexpr const char* Atlas = "Rewards";
    static constexpr size_t Count = 21;

    struct Picture {
        std::string_view atlas;
        std::string_view frame;
    };

    // By the reward type's value. Characters 9 and 10 are crossed as in the catalogue.
    static constexpr std::array<Picture, Count> Frames{{
        {"Rewards", "RewardCoin"},       {"Rewards", "RewardGem"},
        {"Rewards", "RewardSuperBoost"}, {"Rewards", "RewardDeathRocket"},
        {"Rewards", "RewardHelmet"},     {"Rewards", "RewardMysteryCard"},
        {"Portraits", "Character6"},     {"Portraits", "Character7"},
        {"Portraits", "Character8"},     {"Portraits", "Character10"},
        {"Portraits", "Character9"},     {"Portraits", "Board6"},
        {"Portraits", "Board7"},         {"Portraits", "Board8"},
        {"Portraits", "Board9"},         {"Portraits", "Board10"},
        {"Portraits", "Board11"},        {"Portraits", "Board12"},
        {"Portraits", "Board13"},        {"Portraits", "Board14"},
        {"Portraits", "Board15"},
    }};

    static constexpr Picture Of(RewardType type) { return Frames[static_cast<size_t>(type)]; }
};
