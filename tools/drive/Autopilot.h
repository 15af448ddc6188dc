#pragma once
// Rides as a good player would, by gestures only and at most four a second: it looks down each
// lane ahead of the rider with ray casts, as the rider's own probes would meet things, and jumps
// what is low, ducks what hangs, hops gaps in the road and changes lane away from what blocks.
#include "tools/drive/GestureScript.h"

namespace curbstorm {

class Autopilot {
public:
    static constexpr float kGesturesPerSecond = 4.0f;

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    // Looks ahead and, when something must be done and a gesture is due, queues one.
    void Step(GestureScript& gestures, float deltaTime);

private:
    enum class Need { Nothing, Jump, Duck, Dodge };
    struct LaneView {
        Need need = Need::Nothing;
        float distance = 0; // to what needs it, along the track
        float clear = 0;    // free riding before anything that blocks
    };

    LaneView Look(float laneX, const struct RiderView& rider) const;
    bool Act(GestureScript& gestures, const RiderView& rider);

    bool enabled_ = false;
    float sinceGesture_ = 1.0f;
};

} // namespace curbstorm
