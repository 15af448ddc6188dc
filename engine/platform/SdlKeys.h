#pragma once
// The engine's key for an SDL key code; Key::None for keys that the engine does not name.
#include "engine/input/Input.h"

#include <cstdint>

namespace engine {

Key KeyFromSdl(int32_t keycode);

} // namespace engine
