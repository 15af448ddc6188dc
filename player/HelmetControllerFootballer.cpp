/*
 * Adds one step to the base helmet setup, turning off the character's own item if one is set, and
 * extends the clone remapping to that reference.
 */
#include "player/HelmetControllerFootballer.h"

void HelmetControllerFootballer::Setup(engine::SceneObject* helmet,
                                       engine::SceneObject* magnetHelmet,
                                       engine::Transform* bmxBoy) {
    HelmetController::Setup(helmet, magnetHelmet, bmxBoy);
    if (engine::SceneObject* item = OptionalItemToDisable.Get()) {
        item->SetActive(false);
    }
}

void HelmetControllerFootballer::RemapReferences(const engine::CloneMap& map) {
    HelmetController::RemapReferences(map);
    map.Remap(OptionalItemToDisable);
}
