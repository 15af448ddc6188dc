/*
 * Checks the weights, the playing states and the blended pose while one clip fades into another,
 * including fades that are cut short or turned back. The two clips hold still poses, so the arm's
 * pose depends on the weights and not on the clip time. The expected values rest on a fade of 0.3
 * s wherever a test gives no length.
 */
#include "AnimationFixture.h"

using namespace animtest;

namespace {

const Quat kQuarterTurn = glm::angleAxis(glm::radians(90.0f), Vec3(0, 1, 0));

// "Stand" holds the arm at x = 2, unturned, at twice its size; "Lean" holds it at x = 4, a
// quarter turn round y, and leaves its size alone. Lean's key is written as -q, the same turn
// from the other hemisphere, which a blend must not mistake for a different one.
void AddPoses(Animation& animation) {
    animation.AddClip(Clip("Stand", 1, WrapMode::Loop,
                           {Hold("Arm", Vec3(2, 0, 0)),
                            Curve("Arm", CurveProperty::Rotation, {{0.0f, Vec4(0, 0, 0, 1)}}),
                            Curve("Arm", CurveProperty::Scale, {{0.0f, Vec4(2, 2, 2, 0)}})}));
    animation.AddClip(Clip("Lean", 1, WrapMode::Loop,
                           {Hold("Arm", Vec3(4, 0, 0)), Curve("Arm", CurveProperty::Rotation,
                                                              {{0.0f, -ToVec4(kQuarterTurn)}})}));
}

// What is expected `elapsed` seconds after the fade to "Lean" begins.
struct FadeCase {
    const char* label;
    float elapsed;
    float standWeight;
    float leanWeight;
    bool standPlaying;
    float x;
    float degrees; // turn of the arm
    float scale;   // the fade from "Stand" returns the size, which "Lean" leaves alone, to rest
};

// Halfway, at 0.15 s, x is 0.5 x 2 + 0.5 x 4 = 3. The size is 0.5 x 2 + 0.5 x 1 = 1.5, the second
// part being the arm's rest size of 1.
const FadeCase kFadeCases[] = {
    {"start", 0.0f, 1.0f, 0.0f, true, 2.0f, 0.0f, 2.0f},
    {"middle", 0.15f, 0.5f, 0.5f, true, 3.0f, 45.0f, 1.5f},
    {"end", 0.3f, 0.0f, 1.0f, false, 4.0f, 90.0f, 1.0f},
};

} // namespace

TEST_F(AnimationTest, CrossFadeBlendsWeightsOverTheFade) {
    for (const FadeCase& c : kFadeCases) {
        SCOPED_TRACE(c.label);
        animation->Rebind();
        animation->Stop();
        // The case before leaves the arm posed, so it is put back by hand. The size of 1 set here
        // is the rest that the last case expects to return to.
        arm->transform().SetLocalPositionAndRotation(Vec3(0), Identity());
        arm->transform().SetLocalScale(Vec3(1));
        // The rig serves all the cases, so the clips are added in the first one only.
        if (animation->StateCount() == 0) {
            AddPoses(*animation);
        }
        animation->Play("Stand");
        // Poses the arm by "Stand" alone before the fade; this step is not part of c.elapsed.
        animation->Advance(0.01f);
        ASSERT_TRUE(animation->CrossFade("Lean"));
        animation->Advance(c.elapsed);
        const AnimationState& stand = *animation->State("Stand");
        const AnimationState& lean = *animation->State("Lean");
        EXPECT_NEAR(stand.weight, c.standWeight, 1e-5f);
        EXPECT_NEAR(lean.weight, c.leanWeight, 1e-5f);
        EXPECT_EQ(stand.enabled, c.standPlaying);
        EXPECT_TRUE(lean.enabled);
        const Transform& t = arm->transform();
        EXPECT_NEAR(t.LocalPosition().x, c.x, 1e-4f);
        // The tolerance is wide because acos is steep near 1: a dot product one float step below 1
        // already reads as about 0.04 degrees.
        EXPECT_NEAR(AngleBetween(t.LocalRotation(), Identity()), c.degrees, 0.05f);
        // The second angle fixes the direction. An arm turned 45 degrees the wrong way would also
        // be 45 from rest, but 135 from the quarter turn.
        EXPECT_NEAR(AngleBetween(t.LocalRotation(), kQuarterTurn), 90.0f - c.degrees, 0.05f);
        EXPECT_NEAR(t.LocalScale().x, c.scale, 1e-4f);
    }
}

TEST_F(AnimationTest, CrossFadeTakesTheGivenLengthInSmallFrames) {
    AddPoses(*animation);
    animation->Play("Stand");
    // A given length replaces the default: after 0.5 s the fade is half done, where one of 0.3 s
    // would be over.
    animation->CrossFade("Lean", 1.0f);
    Run(0.5f);
    EXPECT_NEAR(animation->State("Lean")->weight, 0.5f, 1e-4f);
    EXPECT_TRUE(animation->IsPlaying("Stand"));
    Run(0.5f);
    EXPECT_FALSE(animation->IsPlaying("Stand"));
    EXPECT_FLOAT_EQ(animation->State("Lean")->weight, 1.0f);
}

TEST_F(AnimationTest, PlayDuringAFadeCancelsIt) {
    AddPoses(*animation);
    animation->Play("Stand");
    animation->CrossFade("Lean");
    // A third of the way into the fade, so both clips carry weight when Play() is called.
    animation->Advance(0.1f);
    animation->Play("Stand");
    EXPECT_FALSE(animation->IsPlaying("Lean"));
    EXPECT_FLOAT_EQ(animation->State("Stand")->weight, 1.0f);
    // Longer than the whole fade, so any part of it still running would show in the weight or in
    // x.
    Run(0.5f);
    EXPECT_TRUE(animation->IsPlaying("Stand"));
    EXPECT_FLOAT_EQ(animation->State("Stand")->weight, 1.0f);
    EXPECT_NEAR(arm->transform().LocalPosition().x, 2.0f, 1e-5f);
}

TEST_F(AnimationTest, CrossFadeBackToAClipFadingOutTurnsItRound) {
    AddPoses(*animation);
    animation->Play("Stand");
    animation->CrossFade("Lean");
    // Both weights are now 0.5.
    animation->Advance(0.15f);
    animation->CrossFade("Stand");
    animation->Advance(0.15f);
    // "Stand" rises from the 0.5 it had, not from 0, and covers the remaining 0.5 in a full 0.3 s:
    // half of that time brings it to 0.75. The next 0.15 s completes the turn and ends "Lean".
    EXPECT_NEAR(animation->State("Stand")->weight, 0.75f, 1e-5f);
    EXPECT_NEAR(animation->State("Lean")->weight, 0.25f, 1e-5f);
    animation->Advance(0.15f);
    EXPECT_FALSE(animation->IsPlaying("Lean"));
    EXPECT_TRUE(animation->IsPlaying("Stand"));
}
