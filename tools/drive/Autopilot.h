#pragma once
// Rides as a good player would, by gestures only and at most four a second: it looks down each
// lane ahead of the rider with ray casts, as the rider's own probes would meet things, and jumps
// what is low, ducks what hangs, hops gaps in the road and changes lane away from what blocks.
#include "tools/drive/GestureScript.h"

namespace curbstorm {

// The gestures a rider answers to, as the autopilot and the track check choose them.
enum class RideGesture { None, Left, Right, Up, Down, DoubleTap };

class Autopilot {
public:
    static constexpr float kGesturesPerSecond = 4.0f;

    // Queues the gesture as a player's finger would make it, in the middle of the screen.
    static void Queue(GestureScript& gestures, RideGesture gesture);

    void SetEnabled(bool enabled) { enabled_ = enabled; }
    bool Enabled() const { return enabled_; }
    // Looks ahead and, when something must be done and a gesture is due, queues one.
    void Step(GestureScript& gestures, float deltaTime);
    // What the live rider should do now, whether or not a gesture is due; None outside a run.
    RideGesture Suggest() const;

private:
    enum class Need { Nothing, Jump, Duck, Dodge };
    struct LaneView {
        Need need = Need::Nothing;
        float distance = 0; // to what needs it, along the track
        float clear = 0;    // free riding before anything that blocks
        bool rail = false;  // the jump is onto a rail
    };

    LaneView Look(float laneX, const struct RiderView& rider) const;
    static LaneView Needs(const struct LaneSight& sight);
    static void Close(const LaneSight& sight, float speed, LaneView& view);
    static float Room(const LaneView& lane, float speed);
    RideGesture Choose(const RiderView& rider) const;

    bool enabled_ = false;
    // The lane that the last dodge made for, which may be two changes away.
    mutable int heading_ = 0;
    mutable float headingFrom_ = 0; // where along the track that dodge began
    float sinceGesture_ = 1.0f;
};

} // namespace curbstorm
