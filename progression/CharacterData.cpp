/*
 * Defines the fixed table of characters and answers questions about it from the stored flags and
 * the saved selection. Every entry adds itself to CharacterDataList when constructed, and the
 * static lookups search that list from the front. Unlocking writes a flag under a key built from
 * the entry's UnlockKey and the costume number; selecting reads that flag back before it changes
 * PlayerData. Costume numbers are indices into Price, so the length of the price list decides
 * which costumes exist.
 */
#include "progression/CharacterData.h"

#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/BMXCharacterBikeIds.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Only this exact value counts as unlocked; another stored number reads as locked.
constexpr int32_t kUnlocked = 1;

using Ids = BMXCharacterBikeIds;

} // namespace

// The creation order is the order of the list.
CharacterData CharacterData::Basketball_Boy{Ids::BASKETBALL_BOY, "Deshaun",       {30000}, 2,
                                            "SkinEricUnlocked",  "Basketball Kid"};
CharacterData CharacterData::Bomber_Girl{Ids::BOMBER_GIRL,  "Josie",      {325000}, 5,
                                         "SkinSamUnlocked", "Bomber Girl"};
CharacterData CharacterData::Leon{Ids::LEON, "Leon", {3000000}, 0, "LeonSkinUnlocked", "Leon"};
CharacterData CharacterData::Bubbles{Ids::BUBBLES,        "Bubbles", {300000}, 0,
                                     "BubblesSkinUnlock", "Roboy"};
CharacterData CharacterData::Shuri{Ids::SHURI, "Shuri", {30000}, 0, "ShuriSkinUnlock", "Shuri"};
CharacterData CharacterData::DangerDave{Ids::DAVE, "Danger Dave",          {300000},
                                        0,         "DangerDaveSkinUnlock", "DangerDave"};
CharacterData CharacterData::Austin{Ids::AUSTIN, "Austin",           {300000},
                                    0,           "AustinSkinUnlock", "Austin"};
// Two prices make two costumes: costume 0 costs 125000 coins and costume 1 costs 25 gems.
CharacterData CharacterData::Johnny_Bravo{Ids::JOHNNY_BRAVO, "Josh",        {125000, -25}, 4,
                                          "SkinBoyUnlocked", "Johnny Bravo"};
CharacterData CharacterData::Skater_Girl{Ids::SKATER_GIRL,   "Terri",      {60000, -25}, 3,
                                         "SkinGirlUnlocked", "West Indies"};
CharacterData CharacterData::Skater_Girl2{Ids::SKATER_GIRL_2,  "Lucy",       {10000, -25}, 1,
                                          "SkinGirl2Unlocked", "Skater Girl"};
// A price of 0 does not unlock the costume by itself; IsUnlocked still wants the stored flag or
// IsFree.
CharacterData CharacterData::Surfer_Boy{Ids::SURFER_BOY,      "Brodie",     {0}, 0,
                                        "SkinTrendyUnlocked", "Surfer Dude"};

CharacterData::CharacterData(int32_t id, std::string_view name, std::vector<int32_t> prices,
                             int32_t posOnBar, std::string_view unlockKey,
                             std::string_view prefabName)
    : PosOnBar(posOnBar)
    , Price(std::move(prices))
    , Name(name)
    , PrefabName(prefabName)
    , UnlockKey(unlockKey)
    , CharacterId(id) {
    // The list keeps the address of the entry, which is why entries cannot be copied. It is an
    // inline member defined in the header ahead of the table, so it exists before the first entry
    // registers and outlives the last.
    if (std::ranges::find(CharacterDataList, this) == CharacterDataList.end()) {
        CharacterDataList.push_back(this);
    }
}

// Takes the address out of the list, so that lookups never meet a destroyed entry.
CharacterData::~CharacterData() {
    std::erase(CharacterDataList, this);
}

// Reads from the store that WriteUnlockFlag uses for the same SaveType. The two must keep choosing
// alike, or a written flag would not be found again.
bool CharacterData::ReadUnlockFlag(SaveType saveType, std::string_view key) {
    const int32_t flag = saveType == SaveType::BasicScramble
                             ? PlayerData::GetIntSecure(key)
                             : engine::PreferenceStore::Main().GetInt(key, 0);
    return flag == kUnlocked;
}

void CharacterData::WriteUnlockFlag(SaveType saveType, std::string_view key) {
    if (saveType == SaveType::BasicScramble) {
        PlayerData::SetIntSecure(key, kUnlocked);
    } else {
        engine::PreferenceStore::Main().SetInt(key, kUnlocked);
    }
}

std::string CharacterData::UnlockKeyFor(int32_t costume) const {
    // For "SkinBoyUnlocked", costume 0 gives the key unchanged and costume 1 gives
    // "SkinBoyUnlocked1". Changing this form would lose touch with flags already stored.
    return costume == 0 ? UnlockKey : UnlockKey + std::to_string(costume);
}

bool CharacterData::IsUnlocked(int32_t costume) const {
    if (!HasCostume(costume)) {
        return false;
    }
    // IsFree covers costume 0 only; the further costumes of a free character still need their
    // flags.
    return (IsFree && costume == 0) || ReadUnlockFlag(m_SaveType, UnlockKeyFor(costume));
}

// Writes the flag and nothing else: it takes no payment and does not call SaveAll.
void CharacterData::Unlock(int32_t costume) const {
    if (!HasCostume(costume)) {
        engine::Log::Error("CharacterData: Unlock() - {} has no costume {}", Name, costume);
        return;
    }
    WriteUnlockFlag(m_SaveType, UnlockKeyFor(costume));
}

void CharacterData::SetAsSelected(int32_t costume, bool overrideUnlockNeeded) const {
    // The override skips the unlock check but not the range check, so a costume that does not
    // exist is never stored as selected.
    if (!HasCostume(costume) || !(IsUnlocked(costume) || overrideUnlockNeeded)) {
        return;
    }
    PlayerData::SetCharacterSelected(CharacterId);
    PlayerData::SetCharacterCostumeSelected(costume);
    // Saved after both halves are set, so that character and costume are written as a pair.
    PlayerData::SaveAll();
}

// The order matters: SetAsSelected reads the flag that Unlock has just written. For a costume out
// of range, Unlock logs the error and the selection stays as it was.
void CharacterData::UnlockAndSelect(int32_t costume) const {
    Unlock(costume);
    SetAsSelected(costume, false);
}

// Both halves must match, since costume numbers repeat from one character to the next.
bool CharacterData::IsEquipped(int32_t costume) const {
    return PlayerData::CharacterSelected() == CharacterId &&
           PlayerData::CharacterCostumeSelected() == costume;
}

void CharacterData::ShowObject() const {
    // An entry without a showcase object is passed over quietly.
    if (engine::SceneObject* shown = ShowcaseObject.Get()) {
        shown->SetActive(true);
    }
}

void CharacterData::HideObject() const {
    if (engine::SceneObject* shown = ShowcaseObject.Get()) {
        shown->SetActive(false);
    }
}

CharacterData* CharacterData::GetDataForID(int32_t id) {
    for (CharacterData* entry : CharacterDataList) {
        if (entry->CharacterId == id) {
            return entry;
        }
    }
    return nullptr;
}

// Compares the display name exactly, case included: "Josh" finds an entry, while its PrefabName
// "Johnny Bravo" does not.
CharacterData* CharacterData::GetDataForName(std::string_view name) {
    for (CharacterData* entry : CharacterDataList) {
        if (entry->Name == name) {
            return entry;
        }
    }
    return nullptr;
}

// For callers that need an entry to exist; GetDataForID is the lookup that reports a miss as null.
CharacterData& CharacterData::GetDataForType(int32_t type) {
    if (CharacterData* entry = GetDataForID(type)) {
        return *entry;
    }
    throw std::out_of_range("TRCharacterData.GetDataForType Exception: " + std::to_string(type));
}

int32_t CharacterData::GetPriceForType(int32_t type) {
    const CharacterData* entry = GetDataForID(type);
    // Reads costume 0 only, so SKATER_GIRL gives 60000 and not -25. An empty price list gives -1
    // as well.
    return entry && !entry->Price.empty() ? entry->Price[0] : -1;
}

bool CharacterData::GetIsSpecialCostume(int32_t type) {
    const CharacterData* entry = GetDataForID(type);
    return entry && entry->IsSpecial;
}

std::vector<CharacterData*> CharacterData::GetOrderedCharacters() {
    // A display order of its own, neither id order nor creation order: id 3 comes second. Each id
    // listed has an entry in the table; one without would put a null into the result.
    static constexpr int32_t order[] = {0, 3, 1, 2, 4, 5, 6, 7, 8, 9, 10};
    std::vector<CharacterData*> ordered;
    for (const int32_t id : order) {
        ordered.push_back(GetDataForID(id));
    }
    return ordered;
}
