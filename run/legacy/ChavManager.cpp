/*
 * Hands out pedestrians for cells, taking a parked one first and building a new one from a random
 * template otherwise. Those in play are in Chavs; OnUpdate moves the ones that are no longer
 * active to InactiveChavs, from where Place fetches them again. Both AddChav forms go through
 * Place and differ in the slot and in the counter they raise.
 */
#include "run/legacy/ChavManager.h"

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

Chav* ChavManager::AddChav(const stCell& cell) {
    Chav* chav = Place(cell, engine::Random::Range(0, Chav::SlotCount));
    if (chav) {
        ++GameData::ChavsAboutToSpawn;
    }
    return chav;
}

Chav* ChavManager::AddChav(const stCell& cell, int32_t slot) {
    Chav* chav = Place(cell, slot);
    if (chav) {
        ++GameData::ChavsSpawned;
    }
    return chav;
}

Chav* ChavManager::Place(const stCell& cell, int32_t slot) {
    Chav* chav = Reuse();
    if (!chav && !ChavTemplates.empty()) {
        chav = InstantiateNewChav(engine::Random::Range(0, static_cast<int>(ChavTemplates.size())));
    }
    if (!chav) {
        return nullptr;
    }
    // A reused pedestrian keeps the model it was built with; OnStart resets its position, scale
    // and state.
    Chavs.emplace_back(chav);
    chav->OnStart(cell.CellPosition, cell.CellDirection, slot);
    return chav;
}

Chav* ChavManager::Reuse() {
    // Entries whose pedestrian no longer exists are dropped on the way to the first live one,
    // oldest first.
    while (!InactiveChavs.empty()) {
        Chav* chav = InactiveChavs.front().Get();
        InactiveChavs.erase(InactiveChavs.begin());
        if (chav) {
            chav->SetObjectActive();
            return chav;
        }
    }
    return nullptr;
}

Chav* ChavManager::InstantiateNewChav(int32_t templateIndex) {
    if (templateIndex < 0 || static_cast<size_t>(templateIndex) >= ChavTemplates.size()) {
        return nullptr;
    }
    PoolingManager::Handle model =
        PoolingManager::Create(ChavTemplates[static_cast<size_t>(templateIndex)]);
    if (!model || !model->gameObject()) {
        return nullptr;
    }
    auto& chav = model->gameObject()->AddComponent<Chav>();
    chav.index = templateIndex;
    // The pedestrian holds the handle of the very model it sits on, which keeps the two together
    // while parked.
    chav.Model = model;
    chav.transform().SetParent(&transform());
    chav.ShadowTemplate = ShadowTemplate;
    return &chav;
}

// Parks the pedestrians for reuse. Walking from the back keeps the remaining indices valid while
// entries are erased.
void ChavManager::DestroyAll() {
    for (size_t i = Chavs.size(); i-- > 0;) {
        if (Chav* chav = Chavs[i].Get()) {
            chav->SetShadowOffscreen();
            chav->ChavActive = false;
            chav->SetObjectInactive();
            InactiveChavs.push_back(Chavs[i]);
        }
        Chavs.erase(Chavs.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ChavManager::OnUpdate() {
    dt = engine::Time::DeltaTime();
    for (int32_t i = 0; static_cast<size_t>(i) < Chavs.size(); ++i) {
        UpdateChav(i);
    }
}

// A removal moves the next pedestrian into this place; it is looked at in the next frame.
void ChavManager::UpdateChav(int32_t i) {
    // Copied, since the erase below removes the element it comes from.
    const engine::Ref<Chav> chav = Chavs[static_cast<size_t>(i)];
    if (chav && chav->ChavActive) {
        return;
    }
    Chavs.erase(Chavs.begin() + i);
    if (chav) {
        chav->SetObjectInactive();
        InactiveChavs.push_back(chav);
    }
}
