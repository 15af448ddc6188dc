/*
 * Tick measures the gap between frames and Wait sleeps to a due time that moves on by one period a
 * call, both starting from the first Tick.
 */
#include "engine/platform/FramePacer.h"

#include <thread>

namespace engine {

namespace {

constexpr int kFallbackFps = 60;

FramePacer::Clock::duration Period(int fps) {
    return std::chrono::duration_cast<FramePacer::Clock::duration>(
        std::chrono::duration<double>(1.0 / (fps > 0 ? fps : kFallbackFps)));
}

} // namespace

double FramePacer::Tick(int fps) {
    const Clock::time_point now = Clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        due_ = now;
        return std::chrono::duration<double>(Period(fps)).count();
    }
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

void FramePacer::Wait(int fps) {
    if (fps <= 0) {
        return;
    }
    const Clock::time_point now = Clock::now();
    // Counts from the previous due time, not from now: at 50 fps, a frame that used 5 of its 20 ms
    // sleeps 15.
    due_ += Period(fps);
    if (due_ < now) {
        due_ = now; // late: start the schedule again from here
        return;
    }
    std::this_thread::sleep_until(due_);
}

} // namespace engine
