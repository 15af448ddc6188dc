/*
 * Keeps the catalogue of character, board and glider models and loads them on demand. Initialize
 * fills three lists from the path tables, and until then lookups return null. Get calls hand out a
 * record without loading it, while Load calls go through LoadFrom, which keeps at most one model
 * per list loaded. The three lists are independent, so changing the board leaves the character
 * alone.
 */
#include "progression/BMXCharaceBikeManager.h"

#include "progression/BMXBikeCharacterPrefabPaths.h"

void BMXCharaceBikeManager::Initialize() {
    Instance = this;
    // A repeated call still takes over Instance but keeps the lists, so loaded models and record
    // pointers already handed out stay valid.
    if (!m_CharacterAssetData.empty()) {
        return;
    }
    m_CharacterAssetData = Build(BMXBikeCharacterPrefabPaths::Characters);
    m_BikeAssetData = Build(BMXBikeCharacterPrefabPaths::Bikes);
    m_GliderAssetData = Build(BMXBikeCharacterPrefabPaths::Gliders);
}

// One costume a model: every entry's costume 0.
BMXCharaceBikeManager::AssetList BMXCharaceBikeManager::Build(std::span<const char* const> paths) {
    AssetList list;
    for (const char* path : paths) {
        // The inner braces make a vector of one record, so costume 0 is the only valid costume.
        list.push_back({BMXCharacterAssetData(path)});
    }
    return list;
}

BMXCharacterAssetData* BMXCharaceBikeManager::Find(AssetList& list, int32_t position,
                                                   int32_t costume) {
    // The sign is tested before the cast, since -1 as size_t would become a huge number. A bad
    // position or costume gives null, and the pointer returned otherwise belongs to the list.
    if (position < 0 || static_cast<size_t>(position) >= list.size()) {
        return nullptr;
    }
    std::vector<BMXCharacterAssetData>& costumes = list[static_cast<size_t>(position)];
    if (costume < 0 || static_cast<size_t>(costume) >= costumes.size()) {
        return nullptr;
    }
    return &costumes[static_cast<size_t>(costume)];
}

BMXCharacterAssetData* BMXCharaceBikeManager::GetCharacter(int32_t position, int32_t costume) {
    return Find(m_CharacterAssetData, position, costume);
}

BMXCharacterAssetData* BMXCharaceBikeManager::GetBike(int32_t position, int32_t costume) {
    return Find(m_BikeAssetData, position, costume);
}

BMXCharacterAssetData* BMXCharaceBikeManager::GetGlider(int32_t position, int32_t costume) {
    return Find(m_GliderAssetData, position, costume);
}

int32_t BMXCharaceBikeManager::GetCharacterCostumeCount(int32_t position) const {
    if (position < 0 || static_cast<size_t>(position) >= m_CharacterAssetData.size()) {
        return 0;
    }
    return static_cast<int32_t>(m_CharacterAssetData[static_cast<size_t>(position)].size());
}

engine::SceneObject* BMXCharaceBikeManager::LoadFrom(AssetList& list, int32_t position,
                                                     int32_t costume) {
    BMXCharacterAssetData* record = Find(list, position, costume);
    if (!record) {
        return nullptr;
    }
    if (!record->IsLoaded()) {
        // The whole list is unloaded before the new model loads, so two models of a kind are not
        // held together. If the load then fails, the previous model is already gone and the caller
        // gets null. Asking again for the loaded model skips this and returns the same object.
        Clear(list);
        record->Load();
    }
    return record->IsLoaded() ? record->ObjectData() : nullptr;
}

engine::SceneObject* BMXCharaceBikeManager::LoadCharacter(int32_t position, int32_t costume) {
    return LoadFrom(m_CharacterAssetData, position, costume);
}

engine::SceneObject* BMXCharaceBikeManager::LoadBike(int32_t position, int32_t costume) {
    return LoadFrom(m_BikeAssetData, position, costume);
}

engine::SceneObject* BMXCharaceBikeManager::LoadGlider(int32_t position, int32_t costume) {
    return LoadFrom(m_GliderAssetData, position, costume);
}

// Unloads the models but keeps the records, so positions stay valid and a model can be loaded
// again later.
void BMXCharaceBikeManager::Clear(AssetList& list) {
    for (std::vector<BMXCharacterAssetData>& costumes : list) {
        for (BMXCharacterAssetData& record : costumes) {
            record.Unload();
        }
    }
}

void BMXCharaceBikeManager::ClearCharacters() {
    Clear(m_CharacterAssetData);
}

void BMXCharaceBikeManager::ClearBikes() {
    Clear(m_BikeAssetData);
}

void BMXCharaceBikeManager::ClearGliders() {
    Clear(m_GliderAssetData);
}

void BMXCharaceBikeManager::DestroyAll() {
    ClearCharacters();
    ClearBikes();
    ClearGliders();
}
