/*
 * Gives the entries of each kind their numbers, counted from 0 without gaps. Characters and boards
 * appear twice, as a scoped enum and as plain int32_t constants, and the two sets must hold equal
 * values; gliders have constants only. A number has a meaning only together with its kind: 3 is
 * SKATER_GIRL, JELLYFISH_BOARD or BMX_NINJA_GLIDER. Renumbering an entry would make an existing
 * save point at another one.
 */
#pragma once
// The ids of the catalogue: characters, boards and gliders. The saved selection holds them.
#include "engine/scene/Component.h"

#include <cstdint>

class BMXCharacterBikeIds : public engine::Component {
public:
    // Scoped, so that JOHNNY_BRAVO and the other shared spellings can be constants of the class as
    // well; an unscoped enum would clash with them.
    enum class Characters : int32_t {
        JOHNNY_BRAVO = 0,
        BASKETBALL_BOY = 1,
        SURFER_BOY = 2,
        SKATER_GIRL = 3,
        BOMBER_GIRL = 4,
        SKATER_GIRL_2 = 5,
        LEON = 6,
        Bubbles = 7,
        Shuri = 8,
        DangerDave = 9,
        Austin = 10,
    };

    enum class Bikes : int32_t {
        GRAFFITI_BOARD = 0,
        FLAME_BOARD = 1,
        CAT_BOARD = 2,
        JELLYFISH_BOARD = 3,
        SKULL_BOARD = 4,
        RAINBOW_BOARD = 5,
        CactusBoard = 6,
        HotDogBoard = 7,
        HotDogWithFaceBoard = 8,
        FeaterBoard = 9,
        EagleBoard = 10,
        RVBoard = 11,
        RocketBoard = 12,
        SharkBoard = 13,
        MrBussinesShark = 14,
        MoneyShark = 15,
    };

    // A count is its kind's highest id plus one, so ids run from 0 to count - 1: AUSTIN is 10 and
    // CharacterCount is 11. A new entry takes the next number and raises the count.
    static constexpr int32_t CharacterCount = 11;
    static constexpr int32_t BikeCount = 16;
    static constexpr int32_t GliderCount = 16;

    // The numbers of Characters, usable as int32_t without a cast.
    static constexpr int32_t JOHNNY_BRAVO = 0;
    static constexpr int32_t BASKETBALL_BOY = 1;
    static constexpr int32_t SURFER_BOY = 2;
    static constexpr int32_t SKATER_GIRL = 3;
    static constexpr int32_t BOMBER_GIRL = 4;
    static constexpr int32_t SKATER_GIRL_2 = 5;
    static constexpr int32_t LEON = 6;
    static constexpr int32_t BUBBLES = 7;
    static constexpr int32_t SHURI = 8;
    static constexpr int32_t DAVE = 9;
    static constexpr int32_t AUSTIN = 10;

    // These match Bikes by value, not always by name: 9 is FeaterBoard there and FeatherBoard
    // here.
    static constexpr int32_t GRAFFITI_BOARD = 0;
    static constexpr int32_t FLAME_BOARD = 1;
    static constexpr int32_t CAT_BOARD = 2;
    static constexpr int32_t JELLYFISH_BOARD = 3;
    static constexpr int32_t SKULL_BOARD = 4;
    static constexpr int32_t RAINBOW_BOARD = 5;
    static constexpr int32_t CactusBoard = 6;
    static constexpr int32_t HotDogBoard = 7;
    static constexpr int32_t HotDogWithFace = 8;
    static constexpr int32_t FeatherBoard = 9;
    static constexpr int32_t EagleBoard = 10;
    static constexpr int32_t RVBoard = 11;
    static constexpr int32_t RocketBoard = 12;
    static constexpr int32_t SharkBoard = 13;
    static constexpr int32_t BussinessShark = 14;
    static constexpr int32_t MoneyShark = 15;

    static constexpr int32_t BMX_BOY_GLIDER = 0;
    static constexpr int32_t BMX_ERIC_GLIDER = 1;
    static constexpr int32_t BMX_GIRL_GLIDER = 2;
    static constexpr int32_t BMX_NINJA_GLIDER = 3;
    static constexpr int32_t BMX_CHEETAH_GLIDER = 4;
    static constexpr int32_t BMX_DAREDEVIL_GLIDER = 5;
    static constexpr int32_t BMX_HIPSTER_GLIDER = 6;
    static constexpr int32_t BMX_ROBOT_GLIDER = 7;
    static constexpr int32_t SAM_GLIDER = 8;
    static constexpr int32_t MONKEY_GLIDER = 9;
    static constexpr int32_t ERICA_GLIDER = 10;
    static constexpr int32_t COREY_GLIDER = 11;
    static constexpr int32_t WRESTLER_GLIDER = 12;
    static constexpr int32_t THRASHLING_GLIDER = 13;
    static constexpr int32_t FOOTBALLER_GLIDER = 14;
    static constexpr int32_t SANTA_GLIDER = 15;
};
