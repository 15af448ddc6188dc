#pragma once
// The driver's `state` line: one line of JSON with the scene, the time, the game's state, what
// can be pressed and read, the rider, the run, the wallets and the errors logged so far.
#include <string>

namespace curbstorm {

std::string StateReport();

} // namespace curbstorm
