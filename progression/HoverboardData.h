#pragma once
// The shop's boards: name, price, unlock flag and place on the selection bar. Boards have no
// costumes. The table is fixed; unlock state lives in the preference store only.
#include "progression/CharacterData.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class HoverboardData {
public:
    HoverboardData(int32_t id, std::string_view name, int32_t price, int32_t posOnBar,
                   std::string_view unlockKey, std::string_view prefabName);
    HoverboardData(const HoverboardData&) = delete;
    HoverboardData& operator=(const HoverboardData&) = delete;
    ~HoverboardData();

    bool IsUnlocked() const;
    bool IsEquipped() const;
    void Unlock() const;
    // Selects and flushes when the board is unlocked or the override asks for it.
    void SetAsSelected(bool overrideIfNeeded) const;
    void UnlockAndSelect() const;
    void ShowObject() const;
    void HideObject() const;

    static HoverboardData* GetDataForID(int32_t id);
    static HoverboardData* GetDataForName(std::string_view name);
    // Throws for an id that is not in the table.
    static HoverboardData& GetDataForType(int32_t type);
    static int32_t GetPriceForType(int32_t type);
    static bool GetIsSpecialCostume(int32_t type);
    // The boards of the selection bar's order; the shark boards stay off it.
    static std::vector<HoverboardData*> GetOrderedCharacters();

    CharacterData::SaveType m_SaveType = CharacterData::SaveType::BasicScramble;
    bool IsFree = false;
    bool IsSpecial = false;
    bool IsPermaLocked = false;
    bool IsMobileExclusive = false;
    bool IsMonthlyCollectable = false;
    bool UseWingRotationOverride = false;
    bool UsingV2AnimationNames = false;
    int32_t Price = 0;
    int32_t CharacterId = 0;
    int32_t PosOnBar = 0;
    std::string Name;
    std::string PrefabName;
    std::string Description;
    std::string UnlockKey;
    std::string ResourcePath;
    std::string ResourcePathIdle;
    engine::Clock::TimePoint CollectableCutoffDate{};
    engine::Vec3 BasePositionOffset{0};
    engine::Ref<engine::SceneObject> ShowcaseObject;
    engine::Ref<engine::Sprite> UnlockedSprite;

    // Every entry, in creation order.
    static inline std::vector<HoverboardData*> BikeDataList;

    static HoverboardData CatBoard;
    static HoverboardData CactusBoard;
    static HoverboardData HotDogBoard;
    static HoverboardData HotDogWithFaceBoard;
    static HoverboardData FeaterBoard;
    static HoverboardData EagleBoard;
    static HoverboardData RVBoard;
    static HoverboardData RocketBoard;
    static HoverboardData SharkBoard;
    static HoverboardData BussinessSharkBoard;
    static HoverboardData MoneySharkBoard;
    static HoverboardData FlameBoard;
    static HoverboardData GraffitiBoard;
    static HoverboardData JellyfishBoard;
    static HoverboardData RainbowBoard;
    static HoverboardData SkullBoard;
};
