#pragma once
// Key names as a script writes them: "Escape", "P", "Shift+P", "Left", "Space", ",".
#include "engine/input/Input.h"

#include <optional>
#include <string_view>
#include <vector>

namespace curbstorm {

// The keys of a chord, modifiers first; none when a part names no key.
std::optional<std::vector<engine::Key>> ParseKeyChord(std::string_view text);

} // namespace curbstorm
