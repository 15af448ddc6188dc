/*
 * Moves the frame clocks on: at time scale 2, a 0.5 s frame adds 0.5 s to real time but about 0.67
 * s to game time.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double seconds) {
    seconds = std::max(seconds, 0.0);
    realtime_ += seconds;
    unscaledDelta_ = static_cast<float>(std::min(seconds, static_cast<double>(kMaxDeltaTime)));
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frame_;
}

} // namespace engine
