#pragma once
// Places pedestrians in cells and keeps those knocked out of play for reuse. Nothing in this game
// calls it.
#include "core/GameData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "run/legacy/Chav.h"
#include "run/stCell.h"

#include <vector>

class ChavManager : public engine::Component {
public:
    // A pedestrian at a random spot of the cell; counts towards GameData::ChavsAboutToSpawn.
    Chav* AddChav(const stCell& cell);
    // At the given spot, 0 to 4; counts towards GameData::ChavsSpawned.
    Chav* AddChav(const stCell& cell, int32_t slot);
    // Null without that template or a pool.
    Chav* InstantiateNewChav(int32_t templateIndex);
    void DestroyAll();
    void OnUpdate();
    void UpdateChav(int32_t i);

    std::vector<engine::SceneObject*> ChavTemplates;
    engine::Ref<engine::SceneObject> ShadowTemplate;
    std::vector<engine::Ref<Chav>> Chavs;
    std::vector<engine::Ref<Chav>> InactiveChavs;
    float dt = 0;

private:
    Chav* Place(const stCell& cell, int32_t slot);
    Chav* Reuse();
};
