#pragma once
// Frame time. A frame's time is capped at 1/3 s and then scaled; real time is the sum of the
// uncapped frame times, so a run on a fixed frame time repeats exactly.
#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kMaxDeltaTime = 1.0f / 3.0f;

    static float DeltaTime() { return delta_; }
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    // Scaled game time since the start.
    static float TimeSinceStart() { return static_cast<float>(time_); }
    static double TimeSinceStartAsDouble() { return time_; }
    static float UnscaledTime() { return static_cast<float>(unscaledTime_); }
    static float RealtimeSinceStartup() { return static_cast<float>(realtime_); }
    static double RealtimeAsDouble() { return realtime_; }
    static float TimeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    static uint64_t FrameCount() { return frame_; }

    // The frame loop's step: starts a frame that took `seconds` of real time.
    static void BeginFrame(double seconds);

private:
    static inline float delta_ = 0;
    static inline float unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double realtime_ = 0;
    static inline float timeScale_ = 1;
    static inline uint64_t frame_ = 0;
};

} // namespace engine
