#pragma once
// After a crash a script goes on as a player in a hurry does: past the revive offer, a new best
// score, the missions' tally, a mystery card and any advert, then home and play again.
namespace curbstorm {

class Driver;

namespace WayOn {

// Presses the first way on that a tap could press now; false when none could.
bool Press(Driver& driver);

} // namespace WayOn

} // namespace curbstorm
