#pragma once
// The model catalogue: per character, board and glider id, its costumes' models, loaded on demand.
// Users keep one loaded template of a kind at a time: when the record is not loaded they clear
// the kind's list and load it, as LoadCharacter and its siblings do.
//
//     if (engine::SceneObject* rider = manager.LoadCharacter(id, costume)) {
//         engine::Instantiate(*rider, parent);
//     }
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "progression/BMXCharacterAssetData.h"

#include <cstdint>
#include <span>
#include <vector>

class BMXCharaceBikeManager : public engine::Component {
public:
    using AssetList = std::vector<std::vector<BMXCharacterAssetData>>;

    static inline engine::Ref<BMXCharaceBikeManager> Instance;

    void Initialize();

    // The record of an id and costume, or null when either is outside the catalogue.
    BMXCharacterAssetData* GetCharacter(int32_t position, int32_t costume);
    BMXCharacterAssetData* GetBike(int32_t position, int32_t costume);
    BMXCharacterAssetData* GetGlider(int32_t position, int32_t costume);
    int32_t GetCharacterCostumeCount(int32_t position) const;

    // The template of the record, loaded after the kind's others are let go; null when there is
    // no such record or no model.
    engine::SceneObject* LoadCharacter(int32_t position, int32_t costume);
    engine::SceneObject* LoadBike(int32_t position, int32_t costume);
    engine::SceneObject* LoadGlider(int32_t position, int32_t costume);

    void ClearCharacters();
    void ClearBikes();
    void ClearGliders();
    void DestroyAll();

    AssetList m_CharacterAssetData;
    AssetList m_BikeAssetData;
    AssetList m_GliderAssetData;

protected:
    void Awake() override { Initialize(); }

private:
    static AssetList Build(std::span<const char* const> paths);
    static BMXCharacterAssetData* Find(AssetList& list, int32_t position, int32_t costume);
    static engine::SceneObject* LoadFrom(AssetList& list, int32_t position, int32_t costume);
    static void Clear(AssetList& list);
};
