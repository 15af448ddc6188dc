/*
 * Checks that tweens move, scale, turn, fade and colour scene objects over hand-run frames. A
 * tween is a component on its target, one for each kind, so starting the same kind again takes
 * over the running one while other kinds go on beside it. Steps are mostly quarter seconds, which
 * are exact in binary, so times add up without rounding.
 */
#include "engine/ui/Tween.h"

#include "UiFixture.h"

namespace ui_test {
namespace {

using Tweens = UiTest;

TEST_F(Tweens, FollowTheirEaseAndCompleteOnce) {
    // Three quarter steps stop at 0.75 of the way, where the value must match the ease function.
    // Three more overshoot the end by half a second: the value must land exactly on the target and
    // the callback must not fire again.
    for (Ease ease :
         {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::BounceOut}) {
        SceneObject& o = Make("Panel");
        int completed = 0;
        Tween::Position(o, {1, 0, 0}, 1.0f, ease).OnComplete([&] { ++completed; });
        Frames(3, 0.25f);
        EXPECT_NEAR(o.transform().LocalPosition().x, Evaluate(ease, 0.75f), 1e-5f);
        EXPECT_EQ(completed, 0);
        Frames(3, 0.25f);
        EXPECT_EQ(o.transform().LocalPosition(), Vec3(1, 0, 0));
        EXPECT_EQ(completed, 1);
        // A finished tween stays on its object and can still be found; it just no longer runs.
        EXPECT_FALSE(Tween::Find(o, TweenKind::Position)->IsRunning());
    }
}

TEST_F(Tweens, SameKindReplacesOtherKindsRunTogether) {
    SceneObject& o = Make("Panel");
    bool firstDone = false;
    Tween::Position(o, {1, 0, 0}, 1.0f, Ease::Linear).OnComplete([&] { firstDone = true; });
    Tween::Scale(o, Vec3(2), 1.0f, Ease::Linear);
    Frames(2, 0.25f);
    Tween::Position(o, {0, 1, 0}, 0.5f, Ease::Linear); // from where it is now: (0.5, 0, 0)
    Frame(0.25f);
    // Half of the new 0.5 s has passed, so x is halfway from 0.5 to 0 and y halfway from 0 to 1.
    EXPECT_NEAR(o.transform().LocalPosition().x, 0.25f, 1e-5f);
    EXPECT_NEAR(o.transform().LocalPosition().y, 0.5f, 1e-5f);
    Frames(2, 0.25f);
    // The replaced tween never reached its end, so its callback is dropped with it.
    EXPECT_FALSE(firstDone);
    EXPECT_EQ(o.GetComponents<Tween>().size(), 2u);
    EXPECT_EQ(o.transform().LocalScale(), Vec3(2));
}

TEST_F(Tweens, DelayAndTimeScale) {
    SceneObject& paused = Make("PauseMenu");
    SceneObject& world = Make("Hud");
    Time::SetTimeScale(0);
    // The delay uses up the first two steps and the third covers half of the 0.5 s. Both run
    // although game time is stopped, because this tween ignores the time scale.
    Tween::Scale(paused, Vec3(0), 0.5f, Ease::Linear).SetIgnoreTimeScale(true).SetDelay(0.5f);
    Tween::Scale(world, Vec3(0), 0.5f, Ease::Linear);
    Frames(2, 0.25f);
    EXPECT_EQ(paused.transform().LocalScale(), Vec3(1)); // still waiting
    Frame(0.25f);
    EXPECT_NEAR(paused.transform().LocalScale().x, 0.5f, 1e-5f);
    EXPECT_EQ(world.transform().LocalScale(), Vec3(1)); // game time stands still
}

TEST_F(Tweens, AlphaFadesTheWholeTreeAndColourTheWidget) {
    SceneObject& panel = Make("Panel");
    Sprite& back = panel.AddComponent<Sprite>();
    Sprite& icon = Make("Icon", &panel.transform()).AddComponent<Sprite>();
    icon.object().SetActive(false); // faded too, for when it shows
    Tween::Alpha(panel, 0, 0.5f, Ease::Linear);
    Tween::ColorTo(panel, Color{1, 0, 0, 1}, 0.5f, Ease::Linear);
    Frame(0.25f);
    EXPECT_NEAR(back.Fade(), 0.5f, 1e-5f);
    EXPECT_NEAR(icon.Fade(), 0.5f, 1e-5f);
    EXPECT_NEAR(back.Renderer()->tint.a, 0.5f, 1e-5f);
    // The fade and the colour are separate values, so both tweens can run on one widget without
    // overwriting each other. Green goes from 1 to 0 and is halfway here.
    EXPECT_NEAR(back.GetColor().g, 0.5f, 1e-5f);
    Frame(0.25f);
    EXPECT_EQ(back.GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(icon.Fade(), 0.0f);
}

TEST_F(Tweens, CompletionMayStartTheNextOfTheSameKind) {
    SceneObject& o = Make("Coin");
    Tween::Rotation(o, {0, 0, 90}, 0.1f, Ease::Linear).OnComplete([&o] {
        Tween::Rotation(o, {0, 0, 180}, 0.1f, Ease::Linear);
    });
    Frame(0.1f);
    // The callback restarts the very tween that is completing. Its new run must survive the end of
    // the old one, so the tween has to be running again while the object still shows 90 degrees.
    EXPECT_TRUE(Tween::Find(o, TweenKind::Rotation)->IsRunning());
    EXPECT_NEAR(o.transform().LocalEulerAngles().z, 90, 0.01f);
    Frame(0.1f);
    EXPECT_NEAR(o.transform().LocalEulerAngles().z, 180, 0.01f);
    EXPECT_FALSE(Tween::Find(o, TweenKind::Rotation)->IsRunning());
}

TEST_F(Tweens, StopLeavesItOrFinishesIt) {
    SceneObject& o = Make("Panel");
    int completed = 0;
    Tween& t = Tween::Position(o, {1, 0, 0}, 1.0f, Ease::Linear).OnComplete([&] { ++completed; });
    Frames(2, 0.25f);
    t.Stop();
    Frames(2, 0.25f);
    EXPECT_NEAR(o.transform().LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(completed, 0);
    // With true, Stop jumps to the end value and calls the callback. The count of 1 comes from
    // this tween alone, since the plain Stop above called nothing.
    Tween::Position(o, {2, 0, 0}, 1.0f).OnComplete([&] { ++completed; }).Stop(true);
    EXPECT_EQ(o.transform().LocalPosition().x, 2.0f);
    EXPECT_EQ(completed, 1);
}

} // namespace
} // namespace ui_test
