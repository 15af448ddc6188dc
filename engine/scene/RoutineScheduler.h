#pragma once
// Keeps the started routines and resumes them at their points of the frame. Used by the frame loop
// and by Component; game code starts and stops routines through its components.
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace engine {

struct RoutineTask {
    uint64_t id = 0;
    Component* owner = nullptr;
    Routine root;
    std::coroutine_handle<> leaf;
    WaitSpec wait;
    double wakeTime = 0;
    uint64_t suspendedFrame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component& owner);
    bool IsRunning(uint64_t id) const;
    RoutineTask* Find(uint64_t id) const;

    // The frame loop's two points: after the per-frame callbacks, and after drawing.
    void ResumeFrameRoutines();
    void ResumeEndOfFrameRoutines();
    size_t Count() const { return tasks_.size(); }

private:
    void Step(RoutineTask& task);
    bool Due(const RoutineTask& task, bool endOfFrame) const;
    void Compact();

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    int resuming_ = 0;
};

} // namespace engine
