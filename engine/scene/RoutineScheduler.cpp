/*
 * Carries each started coroutine from its first step to its end. Start puts a heap-held task in
 * one list and steps it at once; after that, the frame loop's two passes ask Due about the listed
 * tasks and Step those whose wait is over. Ended tasks are only marked, and Compact drops them
 * once no resume or pass is under way. That delay keeps task references and list indexes valid
 * while a routine starts or stops others from inside its own step.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Component.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace engine {

RoutineScheduler& RoutineScheduler::Get() {
    static auto* scheduler = new RoutineScheduler;
    return *scheduler;
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine.Valid()) {
        return {};
    }
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = &owner;
    task->root = std::move(routine);
    // The back pointer and the leaf must be set before the first Step, which resumes the leaf.
    task->root.handle().promise().task = task.get();
    task->leaf = task->root.handle();
    RoutineTask& ref = *task;
    const uint64_t id = ref.id; // a routine that ends in its first step is freed by Step
    tasks_.push_back(std::move(task));
    Step(ref);
    return RoutineHandle(id);
}

void RoutineScheduler::Step(RoutineTask& task) {
    // Cleared before the resume, so that a wait already served cannot carry over to the next
    // suspension.
    task.wait = {};
    task.running = true;
    ++resuming_;
    task.leaf.resume();
    --resuming_;
    task.running = false;
    if (task.finished || task.stopped) {
        task.finished = true;
        task.root = Routine();
        if (resuming_ == 0) {
            Compact();
        }
    }
}

void RoutineScheduler::Stop(uint64_t id) {
    RoutineTask* task = Find(id);
    if (!task || task->finished) {
        return;
    }
    task->stopped = true;
    if (!task->running) {
        // A routine stopped from inside itself is ended once it next waits.
        task->finished = true;
        task->root = Routine();
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& task : tasks_) {
        if (task->owner == &owner) {
            Stop(task->id);
            // A routine that is running now outlives this call, so its task must not keep a
            // pointer to the owner.
            task->owner = nullptr;
        }
    }
}

RoutineTask* RoutineScheduler::Find(uint64_t id) const {
    for (const auto& task : tasks_) {
        if (task->id == id) {
            return task.get();
        }
    }
    return nullptr;
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const RoutineTask* task = Find(id);
    return task && !task->finished;
}

bool RoutineScheduler::Due(const RoutineTask& task, bool endOfFrame) const {
    if (task.finished || task.running) {
        return false;
    }
    const WaitSpec& w = task.wait;
    if (endOfFrame) {
        return w.kind == WaitKind::EndOfFrame;
    }
    // Even a wait of zero seconds is not due until the frame count has passed the one stored in
    // the task.
    const bool laterFrame = Time::FrameCount() > task.suspendedFrame;
    switch (w.kind) {
    case WaitKind::NextFrame:
    case WaitKind::None:
        return laterFrame;
    case WaitKind::Seconds:
        return laterFrame && Time::TimeSinceStartAsDouble() >= task.wakeTime;
    case WaitKind::RealSeconds:
        return laterFrame && Time::RealtimeAsDouble() >= task.wakeTime;
    case WaitKind::Until:
        // Tested without the later-frame check; an empty condition is never due.
        return w.until && w.until();
    case WaitKind::EndOfFrame:
        return false;
    }
    return false;
}

void RoutineScheduler::ResumeFrameRoutines() {
    ++resuming_;
    // Routines started while resuming wait for their own next point.
    const size_t count = tasks_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        try {
            if (Due(task, false)) {
                Step(task);
            }
        } catch (...) {
            // A condition that throws ends its own routine, and the pass goes on with the others.
            Log::CurrentException("Routine condition");
            task.finished = true;
        }
    }
    --resuming_;
    Compact();
}

void RoutineScheduler::ResumeEndOfFrameRoutines() {
    ++resuming_;
    const size_t count = tasks_.size();
    // A routine that waits for the end of the frame again has already been passed by the index, so
    // it resumes in a later pass.
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (Due(task, true)) {
            Step(task);
        }
    }
    --resuming_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (resuming_ > 0) {
        return;
    }
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) { return t->finished; });
}

} // namespace engine
