/*
 * Defines the fixed set of boards as static objects that enter themselves into one shared list
 * when constructed, and answers lookups by scanning that list. Unlocking and selecting do not
 * change a board object: the unlock flag goes through CharacterData under the board's key, and the
 * selection is a single id held by PlayerData. A board must be unlocked before it can be selected,
 * unless the caller overrides the check.
 */
#include "progression/HoverboardData.h"

#include "core/PlayerData.h"
#include "engine/scene/SceneObject.h"
#include "progression/BMXCharacterBikeIds.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Ids = BMXCharacterBikeIds;

// Event boards are won, not bought.
constexpr int32_t kEventPrice = 99999999;
// The same bar position as the Rainbow board, so PosOnBar does not identify a board.
constexpr int32_t kEventBar = 3;

} // namespace

// The creation order is the order of the list.
HoverboardData HoverboardData::CatBoard{Ids::CAT_BOARD,     "Kitty",   10000, 1,
                                        "BikeGirlUnlocked", "CatBoard"};
// The event boards share price and bar position; what sets them apart is the id and the unlock
// key, and both must stay unique.
HoverboardData HoverboardData::CactusBoard{
    Ids::CactusBoard, "Cactus", kEventPrice, kEventBar, "CactusBoardUnlocked", "CactusBoard"};
HoverboardData HoverboardData::HotDogBoard{
    Ids::HotDogBoard, "Hot Dog", kEventPrice, kEventBar, "HotDogBoardUnlocked", "HotDogBoard"};
HoverboardData HoverboardData::HotDogWithFaceBoard{
    Ids::HotDogWithFace,           "Faced Hot Dog",      kEventPrice, kEventBar,
    "HotDogWithFaceBoardUnlocked", "HotDogWithFaceBoard"};
HoverboardData HoverboardData::FeaterBoard{
    Ids::FeatherBoard, "Feater", kEventPrice, kEventBar, "FeaterBoardUnlocked", "FeatherBoard"};
HoverboardData HoverboardData::EagleBoard{Ids::EagleBoard,      "Eagle",     kEventPrice, kEventBar,
                                          "EagleBoardUnlocked", "EagleBoard"};
HoverboardData HoverboardData::RVBoard{Ids::RVBoard,      "RV",     kEventPrice, kEventBar,
                                       "RVBoardUnlocked", "RVBoard"};
HoverboardData HoverboardData::RocketBoard{
    Ids::RocketBoard, "Rocket", kEventPrice, kEventBar, "RocketBoardUnlocked", "RocketBoard"};
HoverboardData HoverboardData::SharkBoard{Ids::SharkBoard,      "Shark",     kEventPrice, kEventBar,
                                          "SharkBoardUnlocked", "SharkBoard"};
HoverboardData HoverboardData::BussinessSharkBoard{
    Ids::BussinessShark, "BussinessShark",       kEventPrice,
    kEventBar,           "MRSharkBoardUnlocked", "BussinessSharkBoard"};
HoverboardData HoverboardData::MoneySharkBoard{
    Ids::MoneyShark,           "MoenyShark",     kEventPrice, kEventBar,
    "MoneySharkBoardUnlocked", "MoneySharkBoard"};
HoverboardData HoverboardData::FlameBoard{Ids::FLAME_BOARD,   "Blaze",     325000, 5,
                                          "BikeEricUnlocked", "FlameBoard"};
// The price of 0 does not unlock this board by itself: IsUnlocked looks at IsFree and the stored
// flag, never at the price.
HoverboardData HoverboardData::GraffitiBoard{Ids::GRAFFITI_BOARD, "Road King",    0, 0,
                                             "BikeBoyUnlocked",   "GraffitiBoard"};
HoverboardData HoverboardData::JellyfishBoard{Ids::JELLYFISH_BOARD, "Invader",       30000, 2,
                                              "BikeTrendyUnlocked", "JellyfishBoard"};
HoverboardData HoverboardData::RainbowBoard{Ids::RAINBOW_BOARD,    "Rainbow",     60000, 3,
                                            "BikeRainbowUnlocked", "RainbowBoard"};
// Unlock keys do not follow one pattern, and this one ends in "Unlock". They name saved flags, so
// altering a key would make an existing player's unlock unreadable.
HoverboardData HoverboardData::SkullBoard{Ids::SKULL_BOARD, "Skull",      125000, 4,
                                          "BikeSamUnlock",  "SkullsBoard"};

// Members not set here keep their defaults from the class, among them IsFree false and the
// BasicScramble save type.
HoverboardData::HoverboardData(int32_t id, std::string_view name, int32_t price, int32_t posOnBar,
                               std::string_view unlockKey, std::string_view prefabName)
    : Price(price)
    , CharacterId(id)
    , PosOnBar(posOnBar)
    , Name(name)
    , PrefabName(prefabName)
    , UnlockKey(unlockKey) {
    // Guards against listing the same object twice. It compares addresses, not ids, so two boards
    // with one id would both be listed and GetDataForID would find the first.
    if (std::ranges::find(BikeDataList, this) == BikeDataList.end()) {
        BikeDataList.push_back(this);
    }
}

// The list holds plain pointers, so a board has to leave it before its memory goes away.
HoverboardData::~HoverboardData() {
    std::erase(BikeDataList, this);
}

// Reads the flag on each call instead of caching it, so an unlock shows at once. Unlock must write
// with the same save type and key.
bool HoverboardData::IsUnlocked() const {
    return IsFree || CharacterData::ReadUnlockFlag(m_SaveType, UnlockKey);
}

bool HoverboardData::IsEquipped() const {
    return PlayerData::BikeSelected() == CharacterId;
}

void HoverboardData::Unlock() const {
    CharacterData::WriteUnlockFlag(m_SaveType, UnlockKey);
}

// The override selects a locked board without unlocking it. A refused selection changes nothing
// and saves nothing.
void HoverboardData::SetAsSelected(bool overrideIfNeeded) const {
    if (!IsUnlocked() && !overrideIfNeeded) {
        return;
    }
    PlayerData::SetBikeSelected(CharacterId);
    PlayerData::SaveAll();
}

// The order matters: SetAsSelected(false) refuses a locked board, so the flag has to be written
// first. Its SaveAll comes after both changes.
void HoverboardData::UnlockAndSelect() const {
    Unlock();
    SetAsSelected(false);
}

// Does nothing when no showcase object is attached.
void HoverboardData::ShowObject() const {
    if (engine::SceneObject* shown = ShowcaseObject.Get()) {
        shown->SetActive(true);
    }
}

void HoverboardData::HideObject() const {
    if (engine::SceneObject* shown = ShowcaseObject.Get()) {
        shown->SetActive(false);
    }
}

// A linear scan in creation order; null means that no board has the id, and callers have to test
// for it.
HoverboardData* HoverboardData::GetDataForID(int32_t id) {
    for (HoverboardData* entry : BikeDataList) {
        if (entry->CharacterId == id) {
            return entry;
        }
    }
    return nullptr;
}

// Matches the display name exactly, including case and spelling: "Feater" finds a board, "Feather"
// does not.
HoverboardData* HoverboardData::GetDataForName(std::string_view name) {
    for (HoverboardData* entry : BikeDataList) {
        if (entry->Name == name) {
            return entry;
        }
    }
    return nullptr;
}

// For callers that cannot go on without a board; it returns a reference and so has no null case.
HoverboardData& HoverboardData::GetDataForType(int32_t type) {
    if (HoverboardData* entry = GetDataForID(type)) {
        return *entry;
    }
    throw std::out_of_range("TRCharacterData.GetDataForType Exception: " + std::to_string(type));
}

// Returns -1 for an unknown id, which stays distinct from the real price of 0 that Road King has.
int32_t HoverboardData::GetPriceForType(int32_t type) {
    const HoverboardData* entry = GetDataForID(type);
    return entry ? entry->Price : -1;
}

bool HoverboardData::GetIsSpecialCostume(int32_t type) {
    const HoverboardData* entry = GetDataForID(type);
    return entry && entry->IsSpecial;
}

std::vector<HoverboardData*> HoverboardData::GetOrderedCharacters() {
    // Lists ids, not positions in BikeDataList. 3 comes before 2 and 12 before 11, and ids from 13
    // up are left out; a new board appears on the bar only when its id is added here.
    static constexpr int32_t order[] = {0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 11};
    std::vector<HoverboardData*> ordered;
    for (const int32_t id : order) {
        // An id without a board would put a null into the result, so the result always has as many
        // entries as the order.
        ordered.push_back(GetDataForID(id));
    }
    return ordered;
}
