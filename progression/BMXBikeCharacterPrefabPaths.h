/*
 * Maps model ids to resource paths at compile time, in three tables whose positions are the ids.
 * BMXCharaceBikeManager::Initialize walks each table once and makes one record per path, in the
 * same order, so a position here is also the position passed to its Get and Load calls. Nothing is
 * loaded by the tables themselves. A path is plain text that the compiler cannot check, whereas a
 * misspelt constant name fails to build.
 */
#pragma once
// The resource paths of the catalogue's models, by id. The model catalogue builds its lists from
// the three tables at the end.
#include "engine/scene/Component.h"
#include "progression/BMXCharacterBikeIds.h"

#include <array>

// All members are static constants, so the tables are read through the class name and need no
// instance.
class BMXBikeCharacterPrefabPaths : public engine::Component {
public:
    // Constant and path may differ in form: SurferDude has a space in its file name and DangerDave
    // has none. Change the text only together with the resource it names.
    static constexpr const char* JohnnyBravo = "Characters/Skate Characters/Johnny Bravo";
    static constexpr const char* BasketballKid = "Characters/Skate Characters/Basketball Kid";
    static constexpr const char* SurferDude = "Characters/Skate Characters/Surfer Dude";
    static constexpr const char* WestIndies = "Characters/Skate Characters/West Indies";
    static constexpr const char* BomberGirl = "Characters/Skate Characters/Bomber Girl";
    static constexpr const char* SkaterGirl = "Characters/Skate Characters/Skater Girl";
    static constexpr const char* Leon = "Characters/Skate Characters/Leon";
    static constexpr const char* Roboy = "Characters/Skate Characters/Roboy";
    static constexpr const char* Shuri = "Characters/Skate Characters/Shuri";
    static constexpr const char* DangerDave = "Characters/Skate Characters/DangerDave";
    static constexpr const char* Austin = "Characters/Skate Characters/Austin";

    // These feed the Bikes table, although the paths lie under Skateboards. The order of these
    // declarations has no effect; only the order inside the table sets an id.
    static constexpr const char* GraffitiBoard = "Skateboards/GraffitiBoard";
    static constexpr const char* FlameBoard = "Skateboards/FlameBoard";
    static constexpr const char* CatBoard = "Skateboards/CatBoard";
    static constexpr const char* JellyfishBoard = "Skateboards/JellyfishBoard";
    static constexpr const char* SkullsBoard = "Skateboards/SkullsBoard";
    static constexpr const char* RainbowBoard = "Skateboards/RainbowBoard";
    static constexpr const char* CactusBoard = "Skateboards/CactusBoard";
    static constexpr const char* HotDogBoard = "Skateboards/HotDogBoard";
    static constexpr const char* HotDogWithFaceBoard = "Skateboards/HotDogWithFaceBoard";
    static constexpr const char* FeatherBoard = "Skateboards/FeatherBoard";
    static constexpr const char* EagleBoard = "Skateboards/EagleBoard";
    static constexpr const char* RVBoard = "Skateboards/RVBoard";
    static constexpr const char* RocketBoard = "Skateboards/RocketBoard";
    static constexpr const char* SharkBoard = "Skateboards/SharkBoard";
    static constexpr const char* BussinessSharkBoard = "Skateboards/BussinessSharkBoard";
    static constexpr const char* MoneySharkBoard = "Skateboards/MoneySharkBoard";

    // The constant puts the name first and the path puts it last, as with NinjaGlider and
    // "Handglider_Ninja".
    static constexpr const char* BoyGlider = "Gliders/Handglider_Boy";
    static constexpr const char* EricGlider = "Gliders/Handglider_Eric";
    static constexpr const char* GirlGlider = "Gliders/Handglider_Girl";
    static constexpr const char* NinjaGlider = "Gliders/Handglider_Ninja";
    static constexpr const char* CheetahGlider = "Gliders/Handglider_Cheetah";
    static constexpr const char* DaredevilGlider = "Gliders/Handglider_Daredevil";
    static constexpr const char* HipsterGlider = "Gliders/Handglider_Hipster";
    static constexpr const char* RobotGlider = "Gliders/Handglider_Robot";
    static constexpr const char* SamGlider = "Gliders/Handglider_Sam";
    static constexpr const char* MonkeyGlider = "Gliders/Handglider_Monkey";
    static constexpr const char* SashaGlider = "Gliders/Handglider_Sasha";
    static constexpr const char* CoreyGlider = "Gliders/Handglider_Corey";
    static constexpr const char* WrestlerGlider = "Gliders/Handglider_Wrestler";
    static constexpr const char* ThrashlingGlider = "Gliders/Handglider_Thrashling";
    static constexpr const char* FootballerGlider = "Gliders/Handglider_Footballer";
    static constexpr const char* SantaGlider = "Gliders/Handglider_Santa";

    // Index = id.
    static constexpr std::array<const char*, BMXCharacterBikeIds::CharacterCount> Characters{
        JohnnyBravo, BasketballKid, SurferDude, WestIndies, BomberGirl, SkaterGirl,
        Leon,        Roboy,         Shuri,      DangerDave, Austin,
    };
    // Id 0 is GraffitiBoard, id 7 HotDogBoard and id 15 MoneySharkBoard. Append new boards at the
    // end and raise BikeCount with them: inserting one in the middle shifts the id of each board
    // after it. Too many entries for the count fail to compile, but too few leave null paths at
    // the end, which Build would pass on to its records.
    static constexpr std::array<const char*, BMXCharacterBikeIds::BikeCount> Bikes{
        GraffitiBoard,   FlameBoard,  CatBoard,    JellyfishBoard,      SkullsBoard,
        RainbowBoard,    CactusBoard, HotDogBoard, HotDogWithFaceBoard, FeatherBoard,
        EagleBoard,      RVBoard,     RocketBoard, SharkBoard,          BussinessSharkBoard,
        MoneySharkBoard,
    };
    // Glider ids are independent of character ids: position 2 is GirlGlider here but SurferDude
    // among the characters. The same rule on order and count holds, with GliderCount.
    static constexpr std::array<const char*, BMXCharacterBikeIds::GliderCount> Gliders{
        BoyGlider,      EricGlider,       GirlGlider,       NinjaGlider,
        CheetahGlider,  DaredevilGlider,  HipsterGlider,    RobotGlider,
        SamGlider,      MonkeyGlider,     SashaGlider,      CoreyGlider,
        WrestlerGlider, ThrashlingGlider, FootballerGlider, SantaGlider,
    };
};
