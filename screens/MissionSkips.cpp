/*
 * Holds the steps of skipping a mission, which a screen puts together: Offered picks the mission,
 * Ask puts the question, and the screen's callback can then use Pay and Complete. Ask checks the
 * balance but takes nothing; the charge is made in Pay. Slots are looked up afresh on each call,
 * as the current missions change when a set is settled.
 */
#include "screens/MissionSkips.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "progression/Mission.h"

#include <fmt/format.h>

namespace mission_skips {

namespace {

int32_t Price(const Mission& mission) {
    return mission.Stars() * GameConstants::PricePerMissionStar;
}

} // namespace

// A slot other than 1 or 2 gives mission A, but UpdateRow and Offered also index the rows with it,
// so keep to 0, 1 and 2.
Mission* InSlot(int32_t slot) {
    const int32_t index = slot == 1   ? Mission::CurrentMissionB
                          : slot == 2 ? Mission::CurrentMissionC
                                      : Mission::CurrentMissionA;
    if (index < 0 || index >= Mission::MissionCount) {
        return nullptr;
    }
    return &Mission::OneStarMissions[static_cast<size_t>(index)];
}

bool Reached(const Mission& mission) {
    return mission.Progress() >= static_cast<float>(mission.Goal());
}

void UpdateRow(Rows& rows, int32_t slot) {
    Mission* mission = InSlot(slot);
    if (!mission) {
        return;
    }
    MissionTabObject& row = rows[static_cast<size_t>(slot)];
    row.UpdateWithMission(mission, true);
    if (Reached(*mission)) {
        Mission::UpdateCurrentMissionSet();
        // Looked up again because the update may have put another mission in the slot, or none.
        row.AnimateComplete(InSlot(slot));
    }
}

Mission* Offered(const Rows& rows, int32_t slot) {
    Mission* mission = InSlot(slot);
    return mission && !rows[static_cast<size_t>(slot)].IsAnimating ? mission : nullptr;
}

void Ask(Mission* mission, std::function<void()> skip, std::function<void()> tooFew) {
    if (!mission || Reached(*mission) || QLMsgBox::IsShowingDialog()) {
        return;
    }
    const int32_t price = Price(*mission);
    QLMsgBox::Show(
        "Are You Sure? ",
        fmt::format("Are you sure you want to skip this mission for {0} Coins?", price),
        QLMsgBoxType::YES_NO,
        [price, skip = std::move(skip), tooFew = std::move(tooFew)](QLMsgBoxResponse response) {
            if (response != QLMsgBoxResponse::YES) {
                return;
            }
            // Coins are compared when the player answers, so a balance that changed while the box
            // was open is counted as it then stands.
            if (GameData::CoinsToSpend() >= price) {
                skip();
            } else {
                tooFew();
            }
        });
}

bool Pay(Mission* mission) {
    NMenuManager* manager = NMenuManager::Manager.Get();
    // The spending call stands last, so no coins are asked for when the mission is missing or
    // already at its goal.
    return mission && !Reached(*mission) && manager &&
           manager->CanSpendAmountAndPurchase(Price(*mission)) ==
               NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD;
}

void Complete(Mission& mission) {
    mission.Skip = true;
    // Progress equal to the goal is what Reached tests, so the mission counts as done from here
    // and cannot be paid for again.
    mission.SetProgress(static_cast<float>(mission.Goal()));
}

} // namespace mission_skips
