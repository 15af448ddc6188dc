/*
 * Plays clips on the fixture's rig and checks the state's time, the playing flag and the resulting
 * pose. The ramp clips move a node's local x along with clip time, so a position reads back the
 * time that was sampled. Most tests add clips, start one, let frames pass with Run and then
 * compare; a few set a state's fields directly. Between them they cover wrap modes, queueing,
 * freezing by speed, lookup by name, rewinding and the default clip's start.
 */
#include "AnimationFixture.h"

using namespace animtest;

namespace {

struct WrapCase {
    const char* label;
    WrapMode clipMode;
    // Default here defers to the clip's own mode; when that is Default too, the clip plays as
    // Once.
    WrapMode stateMode;
    float speed;
    float seconds;
    float expectedX; // the pose, which reads back the sampled time
    bool playing;
};

// The clip is 1 s long, and a backwards row starts from its end. Looping at speed 2 for 3.625 s
// covers 7.25 s, which wraps to 0.25. Ping-pong at 1.25 s is on the way back, at 2 - 1.25 = 0.75,
// and its full cycle is 2 s, so 2.25 s reads 0.25. Once backwards for 1.5 s would reach -0.5 and
// is held at 0. Only Once ends the playing; ClampForever holds the last pose and still counts as
// playing.
const WrapCase kWrapCases[] = {
    {"once midway", WrapMode::Once, WrapMode::Default, 1, 0.5f, 0.5f, true},
    {"once at the end", WrapMode::Once, WrapMode::Default, 1, 1.0f, 1.0f, false},
    {"once past the end", WrapMode::Once, WrapMode::Default, 1, 1.5f, 1.0f, false},
    {"once backwards", WrapMode::Once, WrapMode::Default, -1, 0.25f, 0.75f, true},
    {"once backwards past the start", WrapMode::Once, WrapMode::Default, -1, 1.5f, 0.0f, false},
    {"loop past the end", WrapMode::Loop, WrapMode::Default, 1, 1.25f, 0.25f, true},
    {"loop many times", WrapMode::Loop, WrapMode::Default, 2, 3.625f, 0.25f, true},
    {"loop backwards", WrapMode::Loop, WrapMode::Default, -1, 0.25f, 0.75f, true},
    {"ping-pong returning", WrapMode::PingPong, WrapMode::Default, 1, 1.25f, 0.75f, true},
    {"ping-pong second cycle", WrapMode::PingPong, WrapMode::Default, 1, 2.25f, 0.25f, true},
    {"clamp forever holds and plays", WrapMode::ClampForever, WrapMode::Default, 1, 3.0f, 1.0f,
     true},
    {"state overrides the clip", WrapMode::Once, WrapMode::Loop, 1, 1.25f, 0.25f, true},
    {"default clip mode is once", WrapMode::Default, WrapMode::Default, 1, 1.5f, 1.0f, false},
};

} // namespace

TEST_F(AnimationTest, WrapModesAtAndPastTheEnd) {
    for (const WrapCase& c : kWrapCases) {
        SCOPED_TRACE(c.label);
        // Every row reuses the name Slide, so what the row before left behind has to go first:
        // Stop ends its playing, and the zeroed position keeps an old pose from passing as this
        // row's result.
        animation->Stop();
        rig->transform().SetLocalPosition(Vec3(0));
        animation->AddClip(Clip("Slide", 1, c.clipMode, {Ramp("", 1)}));
        AnimationState* state = animation->State("Slide");
        ASSERT_NE(state, nullptr);
        // Mode and speed are set in every row, even to their plain values, so that nothing carries
        // over from the row before.
        state->wrapMode = c.stateMode;
        state->speed = c.speed;
        // Rewind must come after the speed is set, because the sign of the speed decides the end
        // it goes to: 0 forwards, the clip's length backwards. Without it a backwards row would
        // not start from 1.
        animation->Rewind("Slide");
        ASSERT_TRUE(animation->Play("Slide"));
        Run(c.seconds);
        EXPECT_NEAR(rig->transform().LocalPosition().x, c.expectedX, 1e-4f);
        EXPECT_EQ(animation->IsPlaying("Slide"), c.playing);
        EXPECT_EQ(animation->IsPlaying(), c.playing);
    }
}

TEST_F(AnimationTest, OnceClipKeepsItsLastPoseAndStartsOverWhenPlayedAgain) {
    animation->AddClip(Clip("Jump", 1, WrapMode::Once, {Ramp("Arm", 1)}));
    animation->Play("Jump");
    Run(1.5f);
    ASSERT_FALSE(animation->IsPlaying());
    // A further second with nothing playing shows that the pose stays where the clip left it and
    // does not fall back.
    Run(1.0f);
    EXPECT_FLOAT_EQ(arm->transform().LocalPosition().x, 1.0f);

    animation->Play("Jump");
    EXPECT_TRUE(animation->IsPlaying("Jump"));
    // Play itself resets the time of a clip that has ended, before any frame has run.
    EXPECT_FLOAT_EQ(animation->State("Jump")->time, 0.0f);
    Run(0.25f);
    EXPECT_NEAR(arm->transform().LocalPosition().x, 0.25f, 1e-5f);
}

TEST_F(AnimationTest, PlayGoesOnWithAClipAlreadyPlayingAndStopsTheOthers) {
    animation->AddClip(Clip("Ride", 1, WrapMode::Loop, {Ramp("", 1)}));
    animation->AddClip(Clip("Wave", 1, WrapMode::Loop, {Ramp("Arm", 1)}));
    animation->Play("Ride");
    Run(0.5f);
    animation->Play("Ride");
    // Playing a clip that is already playing leaves its time alone, so game code may ask for it
    // repeatedly without making it stutter.
    EXPECT_FLOAT_EQ(animation->State("Ride")->time, 0.5f);
    animation->Play("Wave");
    EXPECT_FALSE(animation->IsPlaying("Ride"));
    // The clip that gives way is rewound as well as stopped, so it begins afresh the next time.
    EXPECT_FLOAT_EQ(animation->State("Ride")->time, 0.0f);
    EXPECT_TRUE(animation->IsPlaying("Wave"));
}

TEST_F(AnimationTest, QueuedClipStartsWhenTheCurrentOneEnds) {
    animation->AddClip(Clip("Jump", 1, WrapMode::Once, {Ramp("", 1)}));
    animation->AddClip(Clip("Ride", 2, WrapMode::Loop, {Ramp("Arm", 2)}));
    animation->AddClip(Clip("Land", 0.5f, WrapMode::Once, {Ramp("Hand", 0.5f)}));

    // Nothing plays: the queued clip starts at once.
    ASSERT_TRUE(animation->PlayQueued("Jump"));
    EXPECT_TRUE(animation->IsPlaying("Jump"));

    ASSERT_TRUE(animation->PlayQueued("Ride"));
    // Jump lasts 1 s. After 0.75 s it still holds the queue back; the next 0.5 s carries playback
    // to 1.25 s, past the handover.
    Run(0.75f);
    EXPECT_TRUE(animation->IsPlaying("Jump"));
    EXPECT_FALSE(animation->IsPlaying("Ride"));
    Run(0.5f);
    EXPECT_FALSE(animation->IsPlaying("Jump"));
    EXPECT_TRUE(animation->IsPlaying("Ride"));

    // A loop hands over at the end of its cycle.
    animation->PlayQueued("Land");
    // Ride began somewhere within the last run, so what is left of its 2 s cycle is worked out
    // from its own time. The two runs below then stop 0.125 s before and 0.125 s after the cycle's
    // end, and Land, 0.5 s long, is still playing at the second check.
    const float rideLeft = 2.0f - animation->State("Ride")->time;
    Run(rideLeft - 0.125f);
    EXPECT_TRUE(animation->IsPlaying("Ride"));
    Run(0.25f);
    EXPECT_FALSE(animation->IsPlaying("Ride"));
    EXPECT_TRUE(animation->IsPlaying("Land"));
}

TEST_F(AnimationTest, PlayAndStopClearTheQueue) {
    animation->AddClip(Clip("Jump", 1, WrapMode::Once, {Ramp("", 1)}));
    animation->AddClip(Clip("Ride", 1, WrapMode::Loop, {Ramp("Arm", 1)}));
    for (bool byStop : {false, true}) {
        SCOPED_TRACE(byStop ? "Stop" : "Play");
        animation->Play("Jump");
        animation->PlayQueued("Ride");
        if (byStop) {
            animation->Stop();
        } else {
            // Jump is already playing, so this call does not restart it, yet it must still drop
            // the queued Ride.
            animation->Play("Jump");
        }
        // Two seconds go well past the end of the 1 s Jump, where a Ride left in the queue would
        // have started.
        Run(2.0f);
        EXPECT_FALSE(animation->IsPlaying("Ride"));
    }
}

TEST_F(AnimationTest, SpeedZeroFreezesAndRestoringItResumesExactly) {
    animation->AddClip(Clip("Ride", 1, WrapMode::Loop, {Ramp("", 1)}));
    animation->AddClip(Clip("Wave", 0.75f, WrapMode::PingPong, {Ramp("Arm", 0.75f)}));
    animation->State("Wave")->weight = 1;
    animation->Play("Ride");
    // Wave is enabled by hand because Play would stop Ride, and the test needs two clips running
    // at once with different lengths and wrap modes.
    animation->State("Wave")->enabled = true;
    Run(0.3f);

    // What a pause does: keep each speed, hold every clip, then give the speeds back.
    std::vector<float> saved;
    for (AnimationState& state : *animation) {
        saved.push_back(state.speed);
        state.speed = 0;
    }
    const Vec3 heldRig = rig->transform().LocalPosition();
    const Vec3 heldArm = arm->transform().LocalPosition();
    // Comparing positions alone would miss a rewrite of the same value, so the change count is
    // checked too: a frozen clip must not mark its node as moved.
    const uint64_t changes = arm->transform().ChangeCount();
    Run(5.0f);
    EXPECT_EQ(rig->transform().LocalPosition(), heldRig);
    EXPECT_EQ(arm->transform().LocalPosition(), heldArm);
    EXPECT_EQ(arm->transform().ChangeCount(), changes) << "a held pose is not a move";
    // Speeds go back by position, which relies on the component listing its states in the same
    // order both times.
    size_t i = 0;
    for (AnimationState& state : *animation) {
        state.speed = saved[i++];
    }
    Run(0.5f);

    Animation& reference =
        made.emplace_back(&World::Get().Create("Reference"))->AddComponent<Animation>();
    // The child has to be named Arm for Wave's path to find a node here. It is not added to made,
    // so made.back() is still the reference object further down.
    World::Get().Create("Arm", &made.back()->transform());
    reference.AddClip(animation->GetClip("Ride"));
    reference.AddClip(animation->GetClip("Wave"));
    reference.Play("Ride");
    reference.State("Wave")->enabled = true;
    // The reference takes the same steps without the pause: 19 frames for 0.3 s and 32 for 0.5 s.
    // Equal steps give equal floats, so the comparisons below can be exact; a pause that added any
    // time would show.
    for (int frame = 0; frame < 51; ++frame) { // 0.3 s and 0.5 s of 1/64 s frames
        reference.Advance(1.0f / 64.0f);
    }
    EXPECT_EQ(animation->State("Ride")->time, reference.State("Ride")->time);
    EXPECT_EQ(animation->State("Wave")->time, reference.State("Wave")->time);
    EXPECT_EQ(rig->transform().LocalPosition().x, made.back()->transform().LocalPosition().x);
}

TEST_F(AnimationTest, FindsClipsAndStatesByName) {
    ASSERT_NE(animation->AddClip(Clip("Ride", 1, WrapMode::Loop, {Ramp("", 1)})), nullptr);
    EXPECT_EQ(animation->clip->name, "Ride") << "the first clip becomes the default";
    animation->AddClip(Clip("Jump", 0.5f, WrapMode::Once, {}));
    // A clip of a name already there replaces it in place.
    AnimationState* replaced = animation->AddClip(Clip("Jump", 0.8f, WrapMode::Once, {}));
    // The pointer from AddClip and the lookup by name must be the same state, and the count stays
    // at two, because the second Jump takes the first one's place.
    EXPECT_EQ(replaced, (*animation)["Jump"]);
    EXPECT_EQ(animation->StateCount(), 2u);
    EXPECT_FLOAT_EQ(animation->GetClip("Jump")->length, 0.8f);
    EXPECT_FLOAT_EQ(replaced->Length(), 0.8f);
    // Normalized time is a share of the clip's length, here the replaced one: 0.5 * 0.8 s = 0.4 s.
    replaced->SetNormalizedTime(0.5f);
    EXPECT_FLOAT_EQ(replaced->time, 0.4f);
    EXPECT_FLOAT_EQ(replaced->NormalizedTime(), 0.5f);

    EXPECT_EQ((*animation)["Nope"], nullptr);
    EXPECT_EQ(animation->GetClip("Nope"), nullptr);
    EXPECT_FALSE(animation->Play("Nope"));
    EXPECT_FALSE(animation->CrossFade("Nope"));
    EXPECT_FALSE(animation->PlayQueued("Nope"));
    // Play, CrossFade and PlayQueued each warn once about an unknown name. The two plain lookups
    // above return null silently, so code can use them to ask whether a clip exists.
    EXPECT_EQ(WarningsMentioning("Nope"), 3u);
    EXPECT_EQ(animation->AddClip(Clip("", 1, WrapMode::Once, {})), nullptr);
}

TEST_F(AnimationTest, RewindAndStop) {
    animation->AddClip(Clip("Ride", 1, WrapMode::Loop, {Ramp("", 1)}));
    AnimationState& ride = *animation->State("Ride");
    animation->Play("Ride");
    Run(0.5f);
    animation->Rewind("Ride");
    EXPECT_EQ(ride.time, 0.0f);
    // Rewind moves the time and leaves the clip playing, unlike Stop, which does both.
    EXPECT_TRUE(ride.enabled);
    Run(0.25f);
    animation->Stop("Ride");
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_EQ(ride.time, 0.0f);
    EXPECT_NEAR(rig->transform().LocalPosition().x, 0.25f, 1e-5f) << "stopping keeps the pose";
    ride.speed = -1;
    // Without a name Rewind also reaches states that are not playing; Ride was stopped above.
    animation->Rewind();
    EXPECT_EQ(ride.time, 1.0f) << "backwards starts from the end";
}

TEST_F(AnimationTest, SampleAppliesThePoseWithoutMovingTime) {
    animation->AddClip(Clip("Ride", 2, WrapMode::Loop, {Ramp("Arm/Hand", 2)}));
    animation->Play("Ride");
    animation->State("Ride")->time = 1.5f;
    // The time is set by hand and no frame runs, so the pose can only come from this call.
    animation->Sample();
    EXPECT_FLOAT_EQ(hand->transform().LocalPosition().x, 1.5f);
    EXPECT_EQ(animation->State("Ride")->time, 1.5f);
}

TEST_F(AnimationTest, DefaultClipPlaysOnStartUnlessSomethingElsePlays) {
    animation->AddClip(Clip("Idle", 1, WrapMode::Loop, {Ramp("", 1)}));
    animation->AddClip(Clip("Wave", 1, WrapMode::Loop, {Ramp("Arm", 1)}));
    SceneObject& other = *made.emplace_back(&World::Get().Create("Other"));
    Animation& manual = other.AddComponent<Animation>();
    manual.AddClip(animation->GetClip("Idle"));
    manual.AddClip(animation->GetClip("Wave"));
    // Idle was added first and is therefore this component's default. Wave is playing before the
    // start, and that must keep Idle from taking over.
    manual.Play("Wave");
    SceneObject& still = *made.emplace_back(&World::Get().Create("Still"));
    Animation& off = still.AddComponent<Animation>();
    off.playAutomatically = false;
    off.AddClip(animation->GetClip("Idle"));

    World::Get().RunStart();
    EXPECT_TRUE(animation->IsPlaying("Idle"));
    EXPECT_TRUE(manual.IsPlaying("Wave"));
    EXPECT_FALSE(manual.IsPlaying("Idle"));
    EXPECT_FALSE(off.IsPlaying());
}
