#pragma once
// The thread a stand-in plug-in answers on, as a phone's plug-in answers on a thread of its own.
// Tasks run one at a time in the order posted; an exception out of one is logged and ends it
// only. Stopping runs what is already queued, then joins. A process forked from the game (the
// course check rides copies of it) gets every worker's queue unlocked; its tasks wait there,
// since no worker thread is copied.
//
//     worker.Post([=] { done(Result()); });   // done() runs on the worker
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class PluginWorker {
public:
    explicit PluginWorker(std::string name);
    PluginWorker(const PluginWorker&) = delete;
    PluginWorker& operator=(const PluginWorker&) = delete;
    ~PluginWorker();

    // Ignored once stopping has begun.
    void Post(std::function<void()> task);
    // Runs what is queued, then ends the thread; later calls do nothing.
    void Stop();
    // For a long task: true once Stop() has been asked for.
    bool Stopping() const;
    std::thread::id Id() const { return thread_.get_id(); }

private:
    static void LockAllForFork();
    static void UnlockAllAfterFork();

    void Run();
    std::function<void()> Next();

    std::string name_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};
