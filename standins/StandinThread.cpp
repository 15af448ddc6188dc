/*
 * Counts the tasks a PluginWorker has still to finish, so that another thread can wait for them.
 */
#include "standins/StandinThread.h"

StandinThread::StandinThread(std::string name)
    : worker_(std::move(name)) {}

void StandinThread::Post(std::function<void()> task) {
    if (!task || worker_.Stopping()) {
        return;
    }
    {
        // Counted before it is queued, since the worker may finish the task at once.
        std::lock_guard lock(mutex_);
        ++pending_;
    }
    worker_.Post([this, task = std::move(task)] {
        // Counted down whatever the task does, so that no frame waits for it in vain.
        struct Finish {
            StandinThread* thread;
            ~Finish() { thread->Done(); }
        } finish{this};
        task();
    });
}

void StandinThread::Done() {
    {
        std::lock_guard lock(mutex_);
        --pending_;
    }
    idle_.notify_all();
}

bool StandinThread::WaitIdle(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The count can fall below zero: a task that calls Stop() is not joined, so its own Done()
    // follows the reset to 0.
    return idle_.wait_for(lock, limit, [this] { return pending_ <= 0; });
}

void StandinThread::Stop() {
    worker_.Stop();
    std::lock_guard lock(mutex_);
    pending_ = 0;
}
