/*
 * Checks when routines go on and when they end, by having a component's coroutines add letters to
 * a string that is compared between hand-driven frames. Starting a routine runs it up to its first
 * wait; a frame then advances time, updates, resumes the waiting routines and destroys what was
 * marked. World, scheduler and time are shared, so the tests destroy their object and run a last
 * frame to leave nothing behind.
 */
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <string>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Script : Component {
    std::string trace;
    RoutineHandle self;

    Routine Inner() {
        trace += "i";
        co_await NextFrame();
        trace += "I";
    }
    Routine Outer() {
        trace += "a";
        co_await Inner();
        trace += "b";
        co_await WaitForSeconds(0.5f);
        trace += "c";
    }
    Routine StopsItself() {
        // The handle is assigned after StartRoutine returns, so the routine must wait once before
        // it uses it.
        co_await NextFrame();
        trace += "x";
        StopRoutine(self);
        co_await NextFrame();
        trace += "never";
    }
    Routine EndsAtOnce() {
        trace += "e";
        co_return;
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

void Frame() {
    // Comes first, so that timed waits are measured against the new frame's time.
    Time::BeginFrame(kFrame);
    World::Get().RunUpdate();
    RoutineScheduler::Get().ResumeFrameRoutines();
    RoutineScheduler::Get().ResumeEndOfFrameRoutines();
    World::Get().RunDestruction();
}

} // namespace

TEST(Routine, FirstStepRunsAtOnceAndNestedRoutinesFinishFirst) {
    SceneObject& o = World::Get().Create("host");
    Script& s = o.AddComponent<Script>();
    s.StartRoutine(s.Outer());
    EXPECT_EQ(s.trace, "ai");
    Frame();
    EXPECT_EQ(s.trace, "aiIb");
    // Half a second is 30 frames of 1/60. The wait began in the frame that wrote "b", so 29 more
    // leave it pending and the thirtieth ends it.
    for (int i = 0; i < 29; ++i) {
        Frame();
    }
    EXPECT_EQ(s.trace, "aiIb");
    Frame();
    EXPECT_EQ(s.trace, "aiIbc");
    Destroy(o);
    Frame();
}

// Its task is freed within the start; the handle must come from what was known before (the
// address sanitizer sees the difference).
TEST(Routine, OneThatEndsInItsFirstStepGivesAHandleThatIsNotRunning) {
    SceneObject& o = World::Get().Create("host");
    Script& s = o.AddComponent<Script>();
    const RoutineHandle ended = s.StartRoutine(s.EndsAtOnce());
    // Started after the first has ended: a handle that mistook the newer routine for its own would
    // read as running.
    const RoutineHandle waiting = s.StartRoutine(s.Outer());
    EXPECT_EQ(s.trace, "eai");
    EXPECT_FALSE(ended.IsRunning());
    EXPECT_TRUE(waiting.IsRunning());
    Destroy(o);
    Frame();
}

TEST(Routine, EndsWhenStoppedByItselfOrItsOwnerOrAnException) {
    SceneObject& o = World::Get().Create("host");
    Script& s = o.AddComponent<Script>();
    s.self = s.StartRoutine(s.StopsItself());
    Frame();
    EXPECT_EQ(s.trace, "x");
    EXPECT_FALSE(s.self.IsRunning());

    const RoutineHandle thrower = s.StartRoutine(s.Throws());
    Frame();
    EXPECT_FALSE(thrower.IsRunning());

    const RoutineHandle outer = s.StartRoutine(s.Outer());
    // Deactivating the object ends its routines at once, without a frame, even while the outer one
    // waits on a nested one.
    o.SetActive(false);
    EXPECT_FALSE(outer.IsRunning());
    Destroy(o);
    Frame();
}
