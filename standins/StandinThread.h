#pragma once
// The thread the platform stand-ins answer on, kept in step with the game's frames: a phone's
// plug-in answers within a frame or two, and so does this one, however fast the frames run (the
// development driver runs them as fast as it can). StandinThreadFence waits, once a frame, for
// what was asked to have been answered.
//
//     thread->Post([=] { callbacks->OnLoaded(); });   // runs on the thread
//     thread->WaitIdle(std::chrono::milliseconds(250));
#include "standins/PluginWorker.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

class StandinThread {
public:
    explicit StandinThread(std::string name);
    StandinThread(const StandinThread&) = delete;
    StandinThread& operator=(const StandinThread&) = delete;

    // Ignored once stopping has begun.
    void Post(std::function<void()> task);
    // Until every task posted so far has run, or the limit has passed; whether they all ran.
    bool WaitIdle(std::chrono::milliseconds limit);
    void Stop();

private:
    void Done();

    PluginWorker worker_;
    std::mutex mutex_;
    std::condition_variable idle_;
    int pending_ = 0;
};
