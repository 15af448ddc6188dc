/*
 * Checks how a clip's paths find the parts they move: in copies of a rig, and when a part is
 * absent, destroyed or added late. An empty path means the animated object itself, and "Arm/Hand"
 * a part two levels down. Most poses come from Ramp(), so an x position tells the clip time at
 * which that part was last posed.
 */
#include "AnimationFixture.h"

using namespace animtest;

TEST_F(AnimationTest, CopiesOfATemplateAnimateTheirOwnParts) {
    animation->playAutomatically = false;
    animation->AddClip(Clip("Wave", 1, WrapMode::Loop, {Ramp("Arm", 1), Ramp("Arm/Hand", 1)}));
    animation->Play("Wave");
    animation->Advance(0.25f); // the template binds to its own parts first
    // Kept in made so that TearDown() destroys the copies too.
    SceneObject& first = *made.emplace_back(&Instantiate(*rig));
    SceneObject& second = *made.emplace_back(&Instantiate(*rig));
    Animation& a = *first.GetComponent<Animation>();
    Animation& b = *second.GetComponent<Animation>();
    EXPECT_EQ(a.GetClip("Wave"), animation->GetClip("Wave")) << "clips are shared";
    EXPECT_FLOAT_EQ(a.State("Wave")->time, 0.25f) << "the settings are copied";

    // With the second copy and the template stopped, only the first moves on, from 0.25 to 0.75.
    // Had it kept the template's bindings, the template's arm would have moved instead.
    b.Stop();
    animation->Stop();
    Animation::AdvanceAll(0.5f);
    const Transform& firstArm = first.transform().Child(0);
    EXPECT_NEAR(firstArm.LocalPosition().x, 0.75f, 1e-5f);
    EXPECT_NEAR(firstArm.Child(0).LocalPosition().x, 0.75f, 1e-5f);
    EXPECT_NEAR(second.transform().Child(0).LocalPosition().x, 0.25f, 1e-5f);
    EXPECT_NEAR(arm->transform().LocalPosition().x, 0.25f, 1e-5f);
}

TEST_F(AnimationTest, InactiveAndDisabledAnimationsDoNotAdvance) {
    animation->AddClip(Clip("Ride", 1, WrapMode::Loop, {Ramp("", 1)}));
    animation->Play("Ride");
    Animation::AdvanceAll(0.25f);
    EXPECT_FLOAT_EQ(animation->State("Ride")->time, 0.25f);

    // Switching off the object and switching off the component are tried in turn, and the time
    // must stay at 0.25 through both.
    rig->SetActive(false);
    Animation::AdvanceAll(0.25f);
    EXPECT_FLOAT_EQ(animation->State("Ride")->time, 0.25f);
    rig->SetActive(true);
    animation->SetEnabled(false);
    Animation::AdvanceAll(0.25f);
    EXPECT_FLOAT_EQ(animation->State("Ride")->time, 0.25f);
    animation->SetEnabled(true);
    Animation::AdvanceAll(0.25f);
    // 0.25 from before the pauses and 0.25 from after: the time spent switched off is not made up.
    EXPECT_FLOAT_EQ(animation->State("Ride")->time, 0.5f);
}

TEST_F(AnimationTest, MissingPathsAreSkippedWithOneWarningPerClip) {
    AnimationCurve unkeyed = Ramp("Arm", 1);
    // Leaves two times and one value.
    unkeyed.values.pop_back(); // a key without a value
    // Two paths lead nowhere, "Ghost/Bone" and "Tail", and share one warning; the curve with the
    // lost value causes the second.
    animation->AddClip(Clip("Wave", 1, WrapMode::Loop,
                            {Ramp("Ghost/Bone", 1), Ramp("Arm", 1), Ramp("Tail", 1), unkeyed}));
    animation->AddClip(Clip("Fine", 1, WrapMode::Loop, {Ramp("Arm/Hand", 1)}));
    animation->Play("Wave");
    // Runs many frames, so a warning repeated at each one would spoil the counts below.
    Run(0.5f);
    animation->Play("Fine");
    Run(0.5f);
    EXPECT_EQ(WarningsMentioning("'Wave'"), 2u) << "one for the paths, one for the bad keys";
    EXPECT_EQ(WarningsMentioning("Ghost/Bone"), 1u);
    EXPECT_EQ(WarningsMentioning("'Fine'"), 0u);
    EXPECT_NEAR(arm->transform().LocalPosition().x, 0.5f, 1e-5f) << "the good curve still plays";
    // "Fine" moves only the hand, so the arm above still shows where "Wave" left it.
    EXPECT_NEAR(hand->transform().LocalPosition().x, 0.5f, 1e-5f);
}

TEST_F(AnimationTest, ADestroyedPartIsLeftOut) {
    animation->AddClip(Clip("Wave", 1, WrapMode::Loop, {Ramp("Arm/Hand", 1), Ramp("", 1)}));
    animation->Play("Wave");
    animation->Advance(0.25f);
    // The hand was bound by the first advance, so the next one meets a binding whose part is gone.
    // The rig's own curve must still reach 0.5.
    Destroy(*hand);
    World::Get().RunDestruction();
    animation->Advance(0.25f);
    EXPECT_NEAR(rig->transform().LocalPosition().x, 0.5f, 1e-5f);
}

TEST_F(AnimationTest, RebindFindsPartsAddedLater) {
    animation->AddClip(Clip("Wave", 1, WrapMode::Loop, {Ramp("Arm/Tail", 1)}));
    animation->Play("Wave");
    animation->Advance(0.25f);
    SceneObject& tail = World::Get().Create("Tail", &arm->transform());
    animation->Advance(0.25f);
    // The clip is at 0.5 s by now, but "Tail" did not exist when the paths were looked up.
    EXPECT_EQ(tail.transform().LocalPosition().x, 0.0f) << "binding happens once";
    animation->Rebind();
    animation->Advance(0.25f);
    // Rebind() leaves the clock alone: the new part joins at 3 x 0.25 = 0.75 s, not at the start.
    EXPECT_NEAR(tail.transform().LocalPosition().x, 0.75f, 1e-5f);
}
