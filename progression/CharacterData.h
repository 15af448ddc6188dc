#pragma once
// The shop's characters: name, price per costume, unlock flag and place on the selection bar.
// The table is fixed; unlock state lives in the preference store only.
//
//     CharacterData* brodie = CharacterData::GetDataForID(BMXCharacterBikeIds::SURFER_BOY);
//     if (!brodie->IsUnlocked(0)) { brodie->UnlockAndSelect(0); }
#include "engine/math/Math.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Sprite;
} // namespace engine

class CharacterData {
public:
    enum class SaveType : int32_t { Unsecure = 0, BasicScramble = 1 };

    // A price of zero or more is coins, a negative one that many gems.
    CharacterData(int32_t id, std::string_view name, std::vector<int32_t> prices, int32_t posOnBar,
                  std::string_view unlockKey, std::string_view prefabName);
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;
    ~CharacterData();

    int32_t CostumeCount() const { return static_cast<int32_t>(Price.size()); }
    // A costume outside the price list is never unlocked, and cannot be unlocked or selected.
    bool IsUnlocked(int32_t costume) const;
    void Unlock(int32_t costume) const;
    // Selects and flushes when the costume is unlocked or the override asks for it.
    void SetAsSelected(int32_t costume, bool overrideUnlockNeeded) const;
    void UnlockAndSelect(int32_t costume) const;
    bool IsEquipped(int32_t costume) const;
    // The stored flag of a costume: the bare key for costume 0, the key and the number after it.
    std::string UnlockKeyFor(int32_t costume) const;
    void ShowObject() const;
    void HideObject() const;

    static CharacterData* GetDataForID(int32_t id);
    static CharacterData* GetDataForName(std::string_view name);
    // Throws for an id that is not in the table.
    static CharacterData& GetDataForType(int32_t type);
    // Costume 0's price, or -1 for an id that is not in the table.
    static int32_t GetPriceForType(int32_t type);
    static bool GetIsSpecialCostume(int32_t type);
    static std::vector<CharacterData*> GetOrderedCharacters();

    // The stored unlock flag, plain or tamper-guarded.
    static bool ReadUnlockFlag(SaveType saveType, std::string_view key);
    static void WriteUnlockFlag(SaveType saveType, std::string_view key);

    SaveType m_SaveType = SaveType::BasicScramble;
    int32_t PosOnBar = 0;
    bool IsFree = false;
    bool IsSpecial = false;
    bool IsPermaLocked = false;
    bool IsMobileExclusive = false;
    bool IsMonthlyCollectable = false;
    bool UseWingRotationOverride = false;
    bool UsingV2AnimationNames = false;
    std::vector<int32_t> Price;
    std::string Name;
    std::string PrefabName;
    std::string Description;
    std::string UnlockKey;
    std::string ResourcePath;
    std::string ResourcePathIdle;
    int32_t CharacterId = 0;
    engine::Clock::TimePoint CollectableCutoffDate{};
    engine::Vec3 BasePositionOffset{0};
    engine::Ref<engine::SceneObject> ShowcaseObject;
    engine::Ref<engine::Sprite> UnlockedSprite;

    // Every entry, in creation order.
    static inline std::vector<CharacterData*> CharacterDataList;

    static CharacterData Basketball_Boy;
    static CharacterData Bomber_Girl;
    static CharacterData Leon;
    static CharacterData Bubbles;
    static CharacterData Shuri;
    static CharacterData DangerDave;
    static CharacterData Austin;
    static CharacterData Johnny_Bravo;
    static CharacterData Skater_Girl;
    static CharacterData Skater_Girl2;
    static CharacterData Surfer_Boy;

private:
    bool HasCostume(int32_t costume) const { return costume >= 0 && costume < CostumeCount(); }
};
