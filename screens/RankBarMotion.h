#pragma once
// The motions that the missions hub and the missions-complete screen share on their rank bar.
// Game time stands still for them while the game is paused, and a run starting ends them.
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <functional>

namespace rank_bar {

// Moves a fill from `start` to `target` over `seconds`, setting each step through `set`.
engine::Routine Fill(float start, float target, float seconds, std::function<void(float)> set);
// Scales an object up to `targetScale` times its own over the first half of `time`, and back.
engine::Routine ScaleUpDown(engine::Ref<engine::SceneObject> object, float targetScale, float time);

} // namespace rank_bar
