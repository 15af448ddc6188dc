#include "engine/scene/Routine.h"

#include "engine/scene/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& child = handle_.promise();
    child.task = caller.promise().task;
    child.parent = caller;
    if (child.task) {
        child.task->leaf = handle_;
    }
    return handle_;
}

std::coroutine_handle<>
Routine::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    RoutineTask* running = p.task;
    if (running && !running->finished && p.parent) {
        running->leaf = p.parent;
        return p.parent;
    }
    if (running) {
        running->finished = true;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    // The routine ends, and the routines that awaited it with it; the game goes on.
    if (task) {
        task->finished = true;
    }
    Log::CurrentException("Routine");
}

bool RoutineHandle::IsRunning() const {
    return RoutineScheduler::Get().IsRunning(id_);
}

void RoutineHandle::await_suspend(Routine::Handle caller) const {
    const uint64_t id = id_;
    detail::Suspend(caller,
                    {WaitKind::Until, 0, [id] { return !RoutineScheduler::Get().IsRunning(id); }});
}

void WaitForSeconds::await_suspend(Routine::Handle caller) const {
    detail::Suspend(caller, {WaitKind::Seconds, seconds, {}});
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle caller) const {
    detail::Suspend(caller, {WaitKind::RealSeconds, seconds, {}});
}

void WaitUntil::await_suspend(Routine::Handle caller) const {
    detail::Suspend(caller, {WaitKind::Until, 0, condition});
}

namespace detail {

void Suspend(Routine::Handle caller, WaitSpec spec) {
    RoutineTask* task = caller.promise().task;
    if (!task) {
        return;
    }
    task->leaf = caller;
    task->suspendedFrame = Time::FrameCount();
    if (spec.kind == WaitKind::Seconds) {
        task->wakeTime = Time::TimeSinceStartAsDouble() + spec.seconds;
    } else if (spec.kind == WaitKind::RealSeconds) {
        task->wakeTime = Time::RealtimeAsDouble() + spec.seconds;
    }
    task->wait = std::move(spec);
}

} // namespace detail

} // namespace engine
