#pragma once
// Measures the real time between frames and sleeps off what is left of a frame at the target rate.
// A late frame moves the schedule on rather than rushing the next ones.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // Seconds since the last tick; the first tick after a reset counts as one frame at `fps`.
    double Tick(int fps);
    // Sleeps until the next frame is due; does nothing for an fps of 0 or less.
    void Wait(int fps);
    void Reset() { started_ = false; }

private:
    bool started_ = false;
    Clock::time_point last_;
    Clock::time_point due_;
};

} // namespace engine
