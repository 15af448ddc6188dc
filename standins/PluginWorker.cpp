#include "standins/PluginWorker.h"

#include "engine/scene/Log.h"

#include <algorithm>
#include <pthread.h>
#include <vector>

namespace {

// Every live worker, so that a fork can take all their locks first: a lock held by a worker
// thread at the fork would stay held for ever in the copy. Neither is ever destroyed, since a
// worker owned by another static leaves the list at exit, when statics made here earlier are gone.
std::mutex& LiveMutex() {
    static auto* live = new std::mutex;
    return *live;
}

std::vector<PluginWorker*>& Live() {
    static auto* live = new std::vector<PluginWorker*>;
    return *live;
}

} // namespace

PluginWorker::PluginWorker(std::string name)
    : name_(std::move(name)) {
    static std::once_flag registered;
    std::call_once(registered,
                   [] { pthread_atfork(LockAllForFork, UnlockAllAfterFork, UnlockAllAfterFork); });
    {
        std::lock_guard lock(LiveMutex());
        Live().push_back(this);
    }
    thread_ = std::thread([this] { Run(); });
}

PluginWorker::~PluginWorker() {
    Stop();
    std::lock_guard lock(LiveMutex());
    std::erase(Live(), this);
}

void PluginWorker::LockAllForFork() {
    LiveMutex().lock();
    for (PluginWorker* worker : Live()) {
        worker->mutex_.lock();
    }
}

void PluginWorker::UnlockAllAfterFork() {
    for (PluginWorker* worker : Live()) {
        worker->mutex_.unlock();
    }
    LiveMutex().unlock();
}

void PluginWorker::Post(std::function<void()> task) {
    if (!task) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (stopping_) {
            return;
        }
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void PluginWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) {
        thread_.join();
    }
}

bool PluginWorker::Stopping() const {
    std::lock_guard lock(mutex_);
    return stopping_;
}

void PluginWorker::Run() {
    while (std::function<void()> task = Next()) {
        try {
            task();
        } catch (const std::exception& e) {
            engine::Log::Error("{}: a plug-in task failed: {}", name_, e.what());
        }
    }
}

// The next task; none once stopping and the queue is empty.
std::function<void()> PluginWorker::Next() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) {
        return {};
    }
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
}
