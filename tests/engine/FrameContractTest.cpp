// What the game relies on of a frame: the order of its passes, errors that end only their own call,
// capped and scaled time, the random ranges and the turn of Euler angles.
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace engine;

namespace {

// One string for all recorders, so it shows the order across objects as well. Tests clear it just
// before the part they check.
std::string trace;

struct Recorder : Component {
    bool throwInUpdate = false;
    bool destroyInLateUpdate = false;
    void Awake() override { trace += "awake "; }
    void Start() override { trace += "start "; }
    void Update() override {
        trace += "update ";
        // Thrown after the trace entry, so that the failing call is still seen to have been made.
        if (throwInUpdate) {
            throw std::runtime_error("a broken update");
        }
    }
    void LateUpdate() override {
        trace += "late ";
        if (destroyInLateUpdate) {
            Destroy(object());
        }
    }
    void OnDestroy() override { trace += "destroy "; }
    // Writes nothing on its start, since it first waits for a frame; its two entries show where
    // the two kinds of wait are resumed.
    Routine Steps() {
        co_await NextFrame();
        trace += "routine ";
        co_await EndOfFrame();
        trace += "end-of-frame ";
    }
};

// A whole frame with a fixed step and no window. Time has to begin before the logic that reads it,
// and the end-of-frame work and destruction come after the logic.
void Frame() {
    FrameLoop::BeginTime(1.0 / 60);
    FrameLoop::BeginInput();
    FrameLoop::Logic();
    FrameLoop::Finish();
}

} // namespace

TEST(FrameContract, PassesRunInTheirOrderAndDestructionWaitsForTheEnd) {
    SceneObject& object = World::Get().Create("recorder");
    Recorder& recorder = object.AddComponent<Recorder>();
    recorder.StartRoutine(recorder.Steps());
    // Drops the awake entry, which was written when the component was added, before any frame.
    trace.clear();
    Frame();
    EXPECT_EQ(trace, "start update routine late end-of-frame ");
    Ref<SceneObject> ref(object);
    recorder.destroyInLateUpdate = true;
    trace.clear();
    Frame();
    // Start does not come again and the routine has ended. The object is marked for destruction
    // during the late pass, but its entry follows only after that pass.
    EXPECT_EQ(trace, "update late destroy ");
    EXPECT_FALSE(ref);
}

TEST(FrameContract, AnExceptionEndsOnlyItsOwnCall) {
    SceneObject& object = World::Get().Create("thrower");
    object.AddComponent<Recorder>().throwInUpdate = true;
    SceneObject& other = World::Get().Create("bystander");
    other.AddComponent<Recorder>();
    // Uses up the start calls, so that the traced frame holds nothing but updates.
    Frame();
    trace.clear();
    Frame();
    // The first update entry is the one that threw. The bystander still updates, and both late
    // updates run, so the thrower loses just the rest of that one call.
    EXPECT_EQ(trace, "update update late late ");
    Destroy(object);
    Destroy(other);
    // The world is shared by the tests; without this frame the two recorders would go on writing
    // into later traces.
    Frame();
}

TEST(FrameContract, ASceneIsWholeBeforeAnyOfItsFirstFrames) {
    Scenes::Register({"two objects", nullptr, [] {
                          World::Get().Create("a").AddComponent<Recorder>();
                          trace += "| ";
                          World::Get().Create("b").AddComponent<Recorder>();
                      }});
    trace.clear();
    Scenes::Load("two objects");
    Scenes::ApplyPending();
    // Had the first component awoken when it was added, the trace would read "awake | awake". Both
    // wait until the whole build function has run, so either object can find the other in Awake.
    EXPECT_EQ(trace, "| awake awake ");
    Frame();
    EXPECT_EQ(trace, "| awake awake start start update update late late ");
}

// With the scale applied first, the cap would be given 1.0 instead of 2.0, and a cap below that
// would come out whole rather than halved.
TEST(FrameContract, FrameTimeIsCappedThenScaled) {
    Time::SetTimeScale(0.5f);
    Time::BeginFrame(2.0);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Time::kMaxDeltaTime);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Time::kMaxDeltaTime * 0.5f);
    // The scale is shared state and would slow the frames of later tests.
    Time::SetTimeScale(1);
}

TEST(FrameContract, WholeRangesLeaveOutTheirTopAndFloatRangesKeepIt) {
    Random::Seed(7);
    bool sawTop = false;
    for (int i = 0; i < 10000; ++i) {
        const int whole = Random::Range(0, 3);
        ASSERT_GE(whole, 0);
        ASSERT_LT(whole, 3);
        const float real = Random::Range(0.0f, 1.0f);
        ASSERT_GE(real, 0.0f);
        ASSERT_LE(real, 1.0f);
        // The range 0 to 3 gives 0, 1 or 2. Bounds alone would also pass for a generator that
        // never gets to 2, so its appearance is recorded.
        sawTop = sawTop || whole == 2;
    }
    EXPECT_TRUE(sawTop);
    Random::Seed(7);
    const int first = Random::Range(0, 1000);
    // The same seed must give the same first draw, whatever was drawn in between.
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), first);
}

TEST(FrameContract, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    const Vec3 pitched = Euler(30, 0, 0) * axis::kForward;
    EXPECT_LT(pitched.y, 0);
    const Vec3 turned = Euler(0, 90, 0) * axis::kForward;
    // Angles are in degrees: a quarter turn of yaw takes forward onto positive x.
    EXPECT_NEAR(turned.x, 1, 1e-5f);
    // The pitch stays well away from 90 degrees, where yaw and roll can no longer be told apart.
    // The yaw must come back as 270, not as the equal turn of -90.
    const Vec3 angles(12.5f, 270, 5);
    const Vec3 back = EulerAngles(Euler(angles));
    EXPECT_NEAR(back.x, angles.x, 1e-3f);
    EXPECT_NEAR(back.y, angles.y, 1e-3f);
    EXPECT_NEAR(back.z, angles.z, 1e-3f);
}

TEST(FrameContract, ABackgroundLoadWaitsWhileItsSwitchIsHeld) {
    std::atomic<bool> prepared{false};
    Scenes::Register({"prepared",
                      [&prepared](const ProgressReport& report) {
                          report(0.5f);
                          prepared = true;
                      },
                      [] { World::Get().Create("loaded"); }});
    auto load = Scenes::LoadAsync("prepared");
    load->SetAllowActivation(false);
    // The preparation runs on another thread, hence the atomic flag.
    while (!prepared) {
        std::this_thread::yield();
    }
    // The flag is set inside the preparation, a little before the load can note its end, so
    // progress is polled for a short while longer.
    for (int i = 0; i < 100 && load->Progress() < 0.9f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Scenes::ApplyPending();
    EXPECT_NE(Scenes::ActiveName(), "prepared");
    // Preparation fills the first 0.9 of the progress; the rest belongs to the switch, which is
    // held here.
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    load->SetAllowActivation(true);
    Scenes::ApplyPending();
    EXPECT_EQ(Scenes::ActiveName(), "prepared");
    EXPECT_TRUE(load->IsDone());
    EXPECT_NE(World::Get().Find("loaded"), nullptr);
}

TEST(FrameContract, APreparationAheadIsTakenOverByTheLoadOfItsScene) {
    std::atomic<int> runs{0};
    std::atomic<bool> release{false};
    Scenes::Register({"ahead",
                      [&](const ProgressReport& report) {
                          report(0.5f);
                          // Counted after the report, so whoever sees the count also knows that
                          // the progress of 0.5 has been given.
                          ++runs;
                          while (!release) {
                              std::this_thread::yield();
                          }
                      },
                      [] { World::Get().Create("ahead object"); }});
    Scenes::PrepareAhead("ahead");
    Scenes::PrepareAhead("ahead"); // once is enough
    while (runs == 0) {
        std::this_thread::yield();
    }
    Scenes::ApplyPending();
    EXPECT_NE(Scenes::ActiveName(), "ahead") << "preparing switches nothing";

    auto load = Scenes::LoadAsync("ahead");
    // Half of the preparation's share, 0.5 times 0.9. A load that prepared afresh would also raise
    // the run count checked at the end.
    EXPECT_FLOAT_EQ(load->Progress(), 0.45f) << "the load goes on from where the preparation got";
    Scenes::ApplyPending();
    EXPECT_NE(Scenes::ActiveName(), "ahead") << "the switch waits for the preparation";
    release = true;
    for (int i = 0; i < 1000 && load->Progress() < 0.9f; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Scenes::ApplyPending();
    EXPECT_EQ(Scenes::ActiveName(), "ahead");
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(runs, 1);
}

TEST(FrameContract, WithoutBackgroundLoadingAPreparationAheadWaitsForTheLoad) {
    // A plain integer is enough, since without background loading the preparation runs inside
    // LoadAsync on the calling thread. The switch still waits for ApplyPending.
    int runs = 0;
    Scenes::Register({"not ahead", [&runs](const ProgressReport&) { ++runs; }, [] {}});
    Scenes::SetBackgroundLoading(false);
    Scenes::PrepareAhead("not ahead");
    EXPECT_EQ(runs, 0) << "a run on a fixed frame time prepares where it always did";
    const auto load = Scenes::LoadAsync("not ahead");
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    Scenes::ApplyPending();
    Scenes::SetBackgroundLoading(true);
    EXPECT_EQ(Scenes::ActiveName(), "not ahead");
}
