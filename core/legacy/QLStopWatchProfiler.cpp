/*
 * Measures on the steady clock, which system time changes do not disturb; Stop keeps the start, so
 * a second call measures from construction again.
 */
#include "core/legacy/QLStopWatchProfiler.h"

#include "engine/scene/Log.h"

QLStopWatchProfiler::QLStopWatchProfiler(std::string name)
    : m_Name(std::move(name))
    , m_StopWatch(std::chrono::steady_clock::now()) {}

float QLStopWatchProfiler::Stop() {
    const std::chrono::duration<float, std::milli> elapsed =
        std::chrono::steady_clock::now() - m_StopWatch;
    engine::Log::Info("Profiler Stopping [{}]: {} ms", m_Name, elapsed.count());
    return elapsed.count();
}
