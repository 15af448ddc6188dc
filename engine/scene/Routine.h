#pragma once
// Routines: C++20 coroutines resumed by the frame loop. A routine is a member function returning
// Routine; it is started by Component::StartRoutine and ends with its owner. Never write one as a
// capturing lambda: the captures die before the routine does.
//
//     Routine Blink() {
//         co_await WaitForSeconds(0.5f);   // scaled game time
//         co_await NextFrame();
//         co_await Fade(1.0f);             // another routine; its first step runs at once
//     }
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;
struct RoutineTask;

class Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h)
        : handle_(h) {}
    Routine(Routine&& other) noexcept
        : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle handle() const { return handle_; }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it inside the caller's: the caller goes on once it has ended.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

// Names a started routine; reads as not running once it has ended or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(uint64_t id)
        : id_(id) {}
    bool IsRunning() const;
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return IsRunning(); }

    // Awaiting a handle waits until that routine has ended.
    bool await_ready() const noexcept { return !IsRunning(); }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}

private:
    uint64_t id_ = 0;
};

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

struct WaitSpec {
    WaitKind kind = WaitKind::None;
    double seconds = 0;
    std::function<bool()> until;
};

namespace detail {
void Suspend(Routine::Handle caller, WaitSpec spec);
}

template <WaitKind Kind> struct SimpleWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const { detail::Suspend(caller, {Kind, 0, {}}); }
    void await_resume() const noexcept {}
};
using NextFrame = SimpleWait<WaitKind::NextFrame>;
using EndOfFrame = SimpleWait<WaitKind::EndOfFrame>;

// Waits a span of scaled game time. One object may be awaited again and again.
struct WaitForSeconds {
    float seconds = 0;
    explicit WaitForSeconds(float s)
        : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

// Waits a span of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0;
    explicit WaitForSecondsRealtime(float s)
        : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

// Checks the condition once a frame, after the per-frame callbacks, until it holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c)
        : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle caller) const;
    void await_resume() const noexcept {}
};

} // namespace engine
