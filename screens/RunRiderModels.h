#pragma once
// The rider and board of the run just ended, as the results screens show them on their stage:
// copies of the catalogue's models, the rider in the holder facing `yaw`, the board under the
// rider. The showcase clip is the one the rider then plays.
//
//     if (engine::SceneObject* rider = RunRiderModels::Place(catalogue, holder, 0, player, board))
//         RunRiderModels::PlayShowcase(*rider);
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

class BMXCharaceBikeManager;

class RunRiderModels {
public:
    static constexpr const char* ShowcaseClip = "Character_Select";

    // Destroys the copies held in `rider` and `board` and puts new ones in their place, from the
    // screen's own catalogue or else the scene's; the rider, or null without one.
    static engine::SceneObject* Place(BMXCharaceBikeManager* catalogue,
                                      const engine::Ref<engine::SceneObject>& holder, float yaw,
                                      engine::Ref<engine::SceneObject>& rider,
                                      engine::Ref<engine::SceneObject>& board);
    static void PlayShowcase(engine::SceneObject& rider);
};
