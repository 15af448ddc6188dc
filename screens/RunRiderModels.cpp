/*
 * Swaps the models on a results stage for copies of the rider and board used on the run, picked by
 * the ids and costumes in GameData, and plays the showcase clip on them. Place leaves its copies
 * in the caller's two references, through which the next Place destroys them.
 */
#include "screens/RunRiderModels.h"

#include "core/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/World.h"
#include "progression/BMXCharaceBikeManager.h"
#include "progression/BMXCharacterAssetData.h"

engine::SceneObject* RunRiderModels::Place(BMXCharaceBikeManager* catalogue,
                                           const engine::Ref<engine::SceneObject>& holder,
                                           float yaw, engine::Ref<engine::SceneObject>& rider,
                                           engine::Ref<engine::SceneObject>& board) {
    // The old copies go first and both references are emptied, so a placement that finds no
    // catalogue leaves no earlier rider on the stage.
    for (engine::Ref<engine::SceneObject>* model : {&rider, &board}) {
        if (engine::SceneObject* o = model->Get()) {
            engine::Destroy(*o);
        }
        model->Reset();
    }
    if (!catalogue) {
        catalogue = BMXCharaceBikeManager::Instance.Get();
    }
    if (!catalogue) {
        return nullptr;
    }
    catalogue->ClearCharacters();
    rider = BMXCharacterAssetData::ShownCopy(
        catalogue->GetCharacter(GameData::CharacterUsedOnRun, GameData::CharacterCostumeUsedOnRun));
    board = BMXCharacterAssetData::ShownCopy(
        catalogue->GetBike(GameData::BikeUsedOnRun, GameData::BikeCostumeUsedOnRun));
    engine::SceneObject* shown = rider.Get();
    if (!shown) {
        return nullptr;
    }
    shown->transform().SetParent(holder ? &holder->transform() : nullptr, false);
    shown->transform().SetLocalPositionAndRotation(engine::Vec3(0),
                                                   engine::Euler(engine::Vec3(0, yaw, 0)));
    if (engine::SceneObject* deck = board.Get()) {
        // Hung under the rider at its origin, the board takes on the rider's yaw and moves with
        // it.
        deck->transform().SetParent(&shown->transform(), false);
        deck->transform().SetLocalPosition(engine::Vec3(0));
    }
    return shown;
}

void RunRiderModels::PlayShowcase(engine::SceneObject& rider) {
    for (engine::Animation* animation : rider.GetComponentsInChildren<engine::Animation>(true)) {
        // The search also reaches the board, a child of the rider, so an animation without the
        // clip is passed over.
        if (animation->State(ShowcaseClip)) {
            animation->Play(ShowcaseClip);
        }
    }
}
