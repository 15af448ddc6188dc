/*
 * Steps two bar motions frame by frame on a clock that adds up frame time except while paused.
 * Once a run is playing they return at their next step, without setting the final value.
 */
#include "screens/RankBarMotion.h"

#include "core/GameData.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace rank_bar {

namespace {

bool Paused() {
    return GameData::GameState == GameState::Pause;
}

bool Playing() {
    return GameData::GameState == GameState::Playing;
}

} // namespace

engine::Routine Fill(float start, float target, float seconds, std::function<void(float)> set) {
    // Zero seconds skips the loop and sets the target at once. From 0 to 10 over 2 seconds, a
    // clock of 0.5 sets 2.5.
    for (float clock = 0; clock < seconds;) {
        if (Playing()) {
            co_return;
        }
        set(start + (target - start) * std::clamp(clock / seconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
        if (!Paused()) {
            clock += engine::Time::DeltaTime();
        }
    }
    set(target);
}

engine::Routine ScaleUpDown(engine::Ref<engine::SceneObject> object, float targetScale,
                            float time) {
    if (!object) {
        co_return;
    }
    // Taken at the start, so a second swing begun midway would take the swollen scale for rest.
    const engine::Vec3 rest = object->transform().LocalScale();
    const engine::Vec3 peak = rest * targetScale;
    const float half = time / 2;
    for (float clock = 0; clock < time;) {
        // The object is checked again after each wait, as it may be gone by then.
        if (Playing() || !object) {
            co_return;
        }
        const float up = std::clamp(clock / half, 0.0f, 1.0f);
        const float down = std::clamp((clock - half) / half, 0.0f, 1.0f);
        object->transform().SetLocalScale(clock < half ? glm::mix(rest, peak, up)
                                                       : glm::mix(peak, rest, down));
        co_await engine::NextFrame();
        if (!Paused()) {
            clock += engine::Time::DeltaTime();
        }
    }
    if (object) {
        object->transform().SetLocalScale(rest);
    }
}

} // namespace rank_bar
