#pragma once
// What the missions hub and the missions-complete screen share of their rank display: the texts
// and badges of a rank and the next, the bar's fill, the fill a number of stars reaches, and the
// queue of bar animations, which run one at a time. Each takes the screen whose display it is.
//
//     rank_panel::ShowRank(*this, Mission::CurrentRank);
//     rank_panel::SetBarFill(*this, rank_panel::SettledShare() * XP_BAR_MAX_FILL);
#include "engine/scene/Routine.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace rank_panel {

// The rank numbers and badges follow the shown rank index, which an animation may hold below the
// settled rank; the multipliers, the rank's coins and its stars read the settled rank.
template <class Screen> void ShowRank(Screen& screen, int32_t currentRank);
template <class Screen> float BarFill(const Screen& screen);
template <class Screen> void SetBarFill(Screen& screen, float fill);

// The fill, of `fullFill`, that `stars` more bring the rank index to from `missionCurrentStars`;
// the stars past a full bar are left in `stars` for the next rank.
float BarTarget(int32_t& stars, int32_t missionCurrentStars, int32_t currentRank, float fullFill);
// The settled rank's stars as a share of those it asks for; a rank that asks for none, 0.
float SettledShare();
// The score multiplier that reaching the rank after `rankIndex` gives: "x3" for rank 3.
int32_t MultiplierAtRank(int32_t rankIndex);
// The next queued bar animation, taken from the queue, when none runs.
std::optional<engine::Routine> NextQueued(std::deque<engine::Routine>& queue, bool running);

} // namespace rank_panel
