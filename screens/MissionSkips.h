#pragma once
// The mission rows and their skips for coins that the missions hub, the missions-complete screen
// and the death screen share: which mission a slot holds, a row brought up to date, the question
// with the price, and the payment.
//
//     mission_skips::Ask(mission, [this, mission] { SkipMissionAfterPopup(mission, 0); },
//                        [this] { CoinsOnClick(); });
#include "progression/MissionTabObject.h"

#include <array>
#include <cstdint>
#include <functional>

class Mission;

namespace mission_skips {

using Rows = std::array<MissionTabObject, 3>;

// The mission in slot 0, 1 or 2 (A, B, C); none when the slot holds no mission.
Mission* InSlot(int32_t slot);
bool Reached(const Mission& mission);
// Fills the slot's row; a mission at its goal settles the set, and the row slides into the
// mission that replaces it.
void UpdateRow(Rows& rows, int32_t slot);
// The slot's mission when it may be offered for a skip: there, and its row at rest.
Mission* Offered(const Rows& rows, int32_t slot);
// Asks whether to skip the mission for its price. On yes, `skip` runs when the coins suffice and
// `tooFew` when they do not. Nothing when the mission is done or a box shows already.
void Ask(Mission* mission, std::function<void()> skip, std::function<void()> tooFew);
// Takes the skip's price; false when there is nothing to skip or too few coins.
bool Pay(Mission* mission);
// The mission completes as skipped.
void Complete(Mission& mission);

} // namespace mission_skips
