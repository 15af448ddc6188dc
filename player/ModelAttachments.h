#pragma once
// What the rider takes from the model catalogue, and the behaviours its models carry. The models
// come as plain meshes and clips, so the rider gives a character its helmet and jetpack
// controllers by the names of its bones:
//
//     "Head"     carries the helmets          "HatHair"  hidden under a helmet
//     "Chest"    carries the jetpack          "Cape"     hidden under the jetpack
//     "OptionalItem"  a cap that no helmet sits on: hidden whenever helmets are set up
#include "engine/scene/SceneObject.h"

class BMXCharaceBikeManager;

class ModelAttachments {
public:
    static constexpr const char* kHelmetBone = "Head";
    static constexpr const char* kHatHair = "HatHair";
    static constexpr const char* kJetpackBone = "Chest";
    static constexpr const char* kCape = "Cape";
    static constexpr const char* kOptionalItem = "OptionalItem";

    // The selected character's template; when it is not packaged, the first character that is,
    // with a warning. Null, with an error, when none is.
    static engine::SceneObject* LoadCharacter(BMXCharaceBikeManager* catalogue);
    // The selected glider's template, or null while it is not packaged.
    static engine::SceneObject* LoadGlider(BMXCharaceBikeManager& catalogue);
    // Adds the helmet and jetpack controllers that the model's bones allow, unless it has them.
    static void GiveControllers(engine::SceneObject& model);
    // An animated model stands still while the game is paused.
    static void PauseWithGame(engine::SceneObject* model);

private:
    static bool Packaged(const char* path);
    static void GiveHelmet(engine::SceneObject& model);
    static void GiveJetpack(engine::SceneObject& model);
};
