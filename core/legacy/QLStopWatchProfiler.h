#pragma once
// Times a stretch of code from construction to Stop and logs the milliseconds.
#include <chrono>
#include <string>

class QLStopWatchProfiler {
public:
    explicit QLStopWatchProfiler(std::string name);
    // The milliseconds measured; logs them.
    float Stop();

private:
    std::string m_Name;
    std::chrono::steady_clock::time_point m_StopWatch;
};
