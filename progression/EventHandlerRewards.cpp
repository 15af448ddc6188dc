// Paying a claimed rung of an event's ladder: counted rewards into the wallets and stocks, items
// unlocked and selected, or their gems when the player owns them already.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Log.h"
#include "progression/CharacterData.h"
#include "progression/EventHandler.h"
#include "progression/HoverboardData.h"

#include <fmt/format.h>

namespace {

using R = RewardType;

// Ties an item reward to the character or board it unlocks. FindItem's callers read it both to
// test ownership and to grant the item, so a reward type without a row here is treated as a
// counted reward.
struct EventItem {
    RewardType type;
    bool character;
    // Looked up in CharacterData when character is true, else in HoverboardData. The same number
    // can therefore stand in two rows: 6 is Leon as a character and the cactus board as a board.
    int32_t catalogueId;
    // The item's place in the unlocked-this-event flags.
    size_t slot;
    // Shown only when the item itself is granted; an owned item gets the gem text from PayCounted
    // instead.
    const char* banner;
    // Replaces the caller's amount when the item is already owned, so a rung of 1 Leon becomes 20
    // gems.
    int32_t gemsWhenOwned;
};

// Characters 9 and 10 are crossed on purpose: Austin is 10 and Danger Dave 9.
constexpr std::array<EventItem, 15> kItems{{
    {R::CharLeon, true, 6, 0, "Leon!", 20},
    {R::CharBubbles, true, 7, 2, "Roboy!", 25},
    {R::CharShuri, true, 8, 1, "Shuri!", 20},
    {R::CharAustin, true, 10, 0, "Austin!", 10},
    {R::CharDave, true, 9, 2, "Danger Dave!", 25},
    {R::BoardCactus, false, 6, 1, "Cactus Board!", 25},
    {R::BoardHotDog, false, 7, 0, "Hotdog Board!", 10},
    {R::BoardFaceHotDog, false, 8, 1, "Hot Dog Board!", 20},
    {R::BoardFeather, false, 9, 0, "Feather Board!", 10},
    {R::BoardEagle, false, 10, 2, "Eagle Board!", 25},
    {R::BoardRV, false, 11, 1, "RV Board!", 10},
    {R::BoardRocket, false, 12, 3, "Rocket Board!", 25},
    {R::BoardShark, false, 13, 0, "Shark Board!", 10},
    {R::BoardMrShark, false, 14, 1, "Mr.Bussiness Board!", 20},
    {R::BoardMoneyShark, false, 15, 2, "Money Shark Board!", 25},
}};

// Returns a pointer into the constant table, valid for the whole run, or null when the type is no
// item. HandleRewardingPlayer uses that null to choose the counted path.
const EventItem* FindItem(RewardType type) {
    for (const EventItem& item : kItems) {
        if (item.type == type) {
            return &item;
        }
    }
    return nullptr;
}

// An id missing from the catalogue counts as not owned. For characters, index 0 is the one tested,
// the same index that UnlockAndSelect grants.
bool IsOwned(const EventItem& item) {
    if (item.character) {
        const CharacterData* entry = CharacterData::GetDataForID(item.catalogueId);
        return entry && entry->IsUnlocked(0);
    }
    const HoverboardData* entry = HoverboardData::GetDataForID(item.catalogueId);
    return entry && entry->IsUnlocked();
}

// A flag list shorter than the slot reads as false, so an empty list means that nothing was
// unlocked yet. Slots repeat across the table (Leon and Austin are both 0), so a flag tells items
// apart only within one event.
bool UnlockedByThisEvent(const EventItem& item) {
    const std::vector<bool> flags = PlayerData::UnlockedThisEvent();
    return item.slot < flags.size() && flags[item.slot];
}

void MarkUnlockedByThisEvent(const EventItem& item) {
    std::vector<bool> flags = PlayerData::UnlockedThisEvent();
    if (flags.size() <= item.slot) {
        // Growing adds false entries and keeps the flags already set. With an empty list and slot
        // 3 the new size is at least 4, so the write below stays in range.
        flags.resize(std::max<size_t>(EventHandler::UnlockSlots, item.slot + 1), false);
    }
    flags[item.slot] = true;
    // The flags were changed in a local copy; without this call the mark would be lost.
    PlayerData::SetUnlockedThisEvent(flags);
}

// Does nothing when the catalogue has no entry for the id.
void UnlockAndSelect(const EventItem& item) {
    if (item.character) {
        if (const CharacterData* entry = CharacterData::GetDataForID(item.catalogueId)) {
            entry->UnlockAndSelect(0);
        }
    } else if (const HoverboardData* entry = HoverboardData::GetDataForID(item.catalogueId)) {
        entry->UnlockAndSelect();
    }
}

void AddGems(int32_t amount) {
    // The running total is raised first and then handed over whole: the setter takes the new
    // balance, not the increment.
    GameData::GemsToSpend = QLUtility::SaturatingAdd(GameData::GemsToSpend, amount);
    PlayerData::SetGems(GameData::GemsToSpend);
}

// A counted reward: the stock or wallet raised, and the banner's text.
std::string PayCounted(RewardType type, int32_t amount) {
    // Each case raises the live quantity, then stores the result read back from GameData. The text
    // returned is also the success signal, so a new case must return a non-empty one.
    switch (type) {
    case R::Coin:
        GameData::SetCoinsToSpend(QLUtility::SaturatingAdd(GameData::CoinsToSpend(), amount));
        PlayerData::SetCoins(GameData::CoinsToSpend());
        return fmt::format("{0} Coins!", amount);
    case R::Gem:
        AddGems(amount);
        return fmt::format("{0} Gems!", amount);
    case R::SuperBoost:
        GameData::SetSuperBoostQuantity(
            QLUtility::SaturatingAdd(GameData::SuperBoostQuantity(), amount));
        PlayerData::SetSuperBoost(GameData::SuperBoostQuantity());
        return fmt::format("{0} SuperBoost!", amount);
    case R::DeathRocket:
        GameData::SetDeathRocketQuantity(
            QLUtility::SaturatingAdd(GameData::DeathRocketQuantity(), amount));
        PlayerData::SetDeathRocket(GameData::DeathRocketQuantity());
        return fmt::format("{0} Death Rockets!", amount);
    case R::Helmet:
        GameData::SetHelmetQuantity(QLUtility::SaturatingAdd(GameData::HelmetQuantity(), amount));
        PlayerData::SetHelmet(GameData::HelmetQuantity());
        return fmt::format("{0} Helmets!", amount);
    default:
        // An empty text tells HandleRewardingPlayer that nothing was paid.
        return {};
    }
}

} // namespace

// True for an item owned from elsewhere, false once this event's own unlock has set its slot.
// Without the flag test, an item just won here would at once count as a duplicate.
bool EventHandler::CheckIfShouldGiveAlternativeReward(RewardType type) {
    const EventItem* item = FindItem(type);
    return item && IsOwned(*item) && !UnlockedByThisEvent(*item);
}

void EventHandler::HandleRewardingPlayer(RewardType rewardType, int32_t amount) {
    if (rewardType == R::MysteryCard) {
        OpenMysteryCard();
        // This path returns before ShowRewardBanner, which does the saving for the other rewards.
        PlayerData::SaveAll();
        return;
    }
    std::string banner;
    RewardType picture = rewardType;
    if (const EventItem* item = FindItem(rewardType)) {
        // Ownership has to be tested before the unlock below, which would make every item look
        // owned.
        if (IsOwned(*item)) {
            // Both amount and picture are overwritten because the banner shows them too.
            amount = item->gemsWhenOwned;
            picture = R::Gem;
            banner = PayCounted(R::Gem, amount);
        } else {
            UnlockAndSelect(*item);
            MarkUnlockedByThisEvent(*item);
            banner = item->banner;
        }
    } else {
        banner = PayCounted(rewardType, amount);
    }
    if (banner.empty()) {
        engine::Log::Error("Event Handler | No such reward: {}", static_cast<int32_t>(rewardType));
        return;
    }
    ShowRewardBanner(banner, amount, picture);
}
