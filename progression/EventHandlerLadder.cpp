// Claiming the rungs of the running event's ladder.
#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "progression/EventHandler.h"
#include "services/QLFirebaseAnalytics.h"
#include "services/QLFirebaseManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// An index outside the list reads as unclaimed.
bool Claimed(const std::vector<bool>& opened, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < opened.size() &&
           opened[static_cast<size_t>(index)];
}

// The flag goes into the store without a flush of its own: the payment's first flush writes it
// together with what was paid.
void MarkClaimed(std::vector<bool> opened, int32_t index) {
    // The index must lie inside the list, which CanClaimRung has checked. Claiming rung 1 of four
    // after rung 0 stores "1100".
    opened[static_cast<size_t>(index)] = true;
    std::string text;
    for (const bool flag : opened) {
        text += flag ? '1' : '0';
    }
    engine::PreferenceStore::Main().SetString(EventHandler::OpenedRewardsKey, text);
}

} // namespace

int32_t EventHandler::RewardLevel() {
    const CustomEvent* event = GetCurrentEvent();
    if (!event || event->tokensPerLevel <= 0) {
        return 0;
    }
    // 35 tokens at 10 a rung give 3, so rungs 0 to 2 are reached. A negative stored amount counts
    // as 0.
    return std::max(0, PlayerData::EventCoins()) / event->tokensPerLevel;
}

bool EventHandler::CanClaimRung(int32_t index) {
    const CustomEvent* event = GetCurrentEvent();
    const std::vector<bool> opened = PlayerData::OpenedEventRewards();
    // The stored flags and the event's rewards are separate lists, so the index must fit both.
    if (!event || index < 0 || static_cast<size_t>(index) >= event->rewards.size() ||
        static_cast<size_t>(index) >= opened.size()) {
        return false;
    }
    const bool previous = index == 0 || Claimed(opened, index - 1);
    // At level 3, rung 2 passes once rung 1 is claimed; rung 3 does not, as 3 < 3 fails.
    return previous && index < RewardLevel() && !Claimed(opened, index);
}

bool EventHandler::ClaimRung(int32_t index, RewardType rewardType, int32_t amount) {
    if (!CanClaimRung(index)) {
        engine::Log::Warning("Event Handler | Rung {} cannot be claimed", index);
        return false;
    }
    // The flag must precede the payment: paying first could leave a stored payment with its rung
    // still claimable.
    MarkClaimed(PlayerData::OpenedEventRewards(), index);
    const CustomEvent* event = GetCurrentEvent();
    const std::string name = event ? event->eventName : std::string();
    HandleRewardingPlayer(rewardType, amount);
    // Rungs count from 0 in code but are logged from 1.
    QLFirebaseManager::Analytics().LogEvent(
        "EventClaimedRewards",
        {QLAnalyticsParameter("event", name), QLAnalyticsParameter("level", index + 1)});
    PlayerData::SaveAll();
    return true;
}
