#include "standins/PluginWorker.h"

#include "engine/scene/Log.h"

PluginWorker::PluginWorker(std::string name)
    : name_(std::move(name))
    , thread_([this] { Run(); }) {}

PluginWorker::~PluginWorker() {
    Stop();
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
