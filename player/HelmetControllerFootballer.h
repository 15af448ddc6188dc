#pragma once
// The helmet of a character with an item of his own (a cap) that no helmet can sit on: it is
// hidden for good once the helmets are set up.
#include "player/HelmetController.h"

class HelmetControllerFootballer
    : public engine::Copyable<HelmetControllerFootballer, HelmetController> {
public:
    engine::Ref<engine::SceneObject> OptionalItemToDisable;

    void Setup(engine::SceneObject* helmet, engine::SceneObject* magnetHelmet,
               engine::Transform* bmxBoy) override;
    void RemapReferences(const engine::CloneMap& map) override;
};
