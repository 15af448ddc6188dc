// The legacy control tree's layout and motion: scaling to the screen, placement by anchor, the
// button's bounce and pulse, and the scroll view's limits and coasting.
#include "core/DrawingSettings.h"
#include "core/GameData.h"
#include "engine/scene/Time.h"
#include "menus/legacy/GUIButtonControl.h"
#include "menus/legacy/GUIRectangleControl.h"
#include "menus/legacy/GUIScrollViewControl.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

const engine::Rect kScreen{0, 0, 640, 960};

void ExpectRect(const engine::Rect& r, float x, float y, float w, float h) {
    EXPECT_FLOAT_EQ(r.x, x);
    EXPECT_FLOAT_EQ(r.y, y);
    EXPECT_FLOAT_EQ(r.width, w);
    EXPECT_FLOAT_EQ(r.height, h);
}

// The two multipliers differ so that a mixed-up axis changes the result. They are global, as is
// the game state, so TearDown puts them back for the tests that follow.
class Controls : public ::testing::Test {
protected:
    void SetUp() override {
        DrawingSettings::WidthMultiplier = 2;
        DrawingSettings::HeightMultiplier = 3;
        engine::Time::BeginFrame(0.1f);
    }
    void TearDown() override {
        DrawingSettings::WidthMultiplier = 1;
        DrawingSettings::HeightMultiplier = 1;
        GameData::GameState = GameState::MainMenu;
    }
};

// Width and Height each apply one factor to all four values, which keeps the proportions: with
// Width, 10, 20, 30, 40 all double. Only Both treats the axes separately, x by 2 and y by 3.
TEST_F(Controls, RectanglesScaleByTheirKind) {
    const engine::Rect r{10, 20, 30, 40};
    ExpectRect(GUIControl::ScaleRectByScaleType(r, QLScaleType::Both), 20, 60, 60, 120);
    ExpectRect(GUIControl::ScaleRectByScaleType(r, QLScaleType::Width), 20, 40, 60, 80);
    ExpectRect(GUIControl::ScaleRectByScaleType(r, QLScaleType::Height), 30, 60, 90, 120);
    ExpectRect(GUIControl::ScaleRectByScaleType(r, QLScaleType::NoScale), 10, 20, 30, 40);
}

TEST_F(Controls, ChildrenSitInTheirParentsFreeSpaceByAnchor) {
    GUIRectangleControl root({0, 0, 300, 400}, QLScaleType::NoScale, {0, 0}, kScreen);
    auto& corner = root.AddChild(std::make_unique<GUIRectangleControl>(
        engine::Rect{10, 5, 100, 50}, QLScaleType::NoScale, engine::Vec2(1, 1), kScreen));
    auto& middle = root.AddChild(std::make_unique<GUIRectangleControl>(
        engine::Rect{0, 0, 40, 60}, QLScaleType::NoScale, engine::Vec2(0.5f, 0.5f), kScreen));
    root.OnUpdate({100, 200, 300, 400});
    // Position is the child's offset plus the parent's origin plus the anchor's share of the free
    // space. Across, 300 - 100 leaves 200, so 10 + 100 + 200 = 310; the centred child gets half of
    // 300 - 40, which is 130.
    ExpectRect(corner.DrawRectangle(), 10 + 100 + 200, 5 + 200 + 350, 100, 50);
    ExpectRect(middle.DrawRectangle(), 100 + 130, 200 + 170, 40, 60);
}

TEST_F(Controls, ButtonPopsInWithABounceThatSettles) {
    GUIButtonControl button({0, 0, 100, 50}, QLScaleType::NoScale, {0, 0}, kScreen, "Play", {},
                            nullptr);
    button.SetActive(true); // becoming active starts the pop from nothing
    EXPECT_FLOAT_EQ(button.CurrentScale(), 0);
    float velocity = 0;
    // The limit of 100 frames makes a button that never reaches full size fail instead of hanging
    // the test.
    for (int i = 0; i < 100 && button.CurrentScale() < 1; ++i) {
        // Worked out before the update, because the frame that reaches full size also reverses the
        // velocity and halves it.
        velocity = button.BounceVelocity() + GUIControl::ScaleGravity;
        button.OnUpdate(kScreen);
    }
    ASSERT_FLOAT_EQ(button.CurrentScale(), 1);
    EXPECT_FLOAT_EQ(button.BounceVelocity(), -0.5f * velocity);
    button.OnUpdate(kScreen);
    const engine::Rect half = button.ScaledRect();
    EXPECT_LT(half.width, 100);
    EXPECT_NEAR(half.x + half.width / 2, 50, 1e-4f); // shrunk about its centre
}

// A quarter of a second moves the scale by 0.075, so two steps lead from 1 to the lower limit of
// 0.85 and the third goes back up.
TEST_F(Controls, PulsingButtonTurnsAtItsLimits) {
    GUIButtonControl button({0, 0, 100, 50}, QLScaleType::NoScale, {0, 0}, kScreen, "Go", {},
                            nullptr);
    button.Pulsing = true;
    engine::Time::BeginFrame(0.25f);
    button.OnUpdate(kScreen); // 1 -> 0.925
    EXPECT_NEAR(button.CurrentScale(), 0.925f, 1e-5f);
    button.OnUpdate(kScreen); // clamped at 0.85, turns
    EXPECT_FLOAT_EQ(button.CurrentScale(), 0.85f);
    EXPECT_TRUE(button.PulseUp);
    button.OnUpdate(kScreen);
    EXPECT_NEAR(button.CurrentScale(), 0.925f, 1e-5f);
}

TEST_F(Controls, ScrollViewStaysInsideItsViewAndCoastsToAStop) {
    GUIScrollViewControl view({0, 0, 100, 200}, QLScaleType::NoScale, {0, 0}, kScreen,
                              {0, 0, 100, 500});
    view.ScrollPosition = {7, 900};
    view.OnUpdate(kScreen);
    // Content 500 high in a view of 200 can scroll by 300 at most, and content as wide as the view
    // cannot scroll sideways, so 7 becomes 0.
    EXPECT_EQ(view.ScrollPosition, engine::Vec2(0, 300));
    EXPECT_TRUE(view.IsScrollAtBottom());
    // NaN compares false with both limits, so an ordinary clamp could let it through; the view
    // must return to the top.
    view.ScrollPosition.y = std::numeric_limits<float>::quiet_NaN();
    view.OnUpdate(kScreen);
    EXPECT_TRUE(view.IsScrollAtTop());

    engine::Touch flick;
    flick.deltaPosition = {0, 20};
    flick.deltaTime = 0.1f;
    view.OnTouchBegin(flick);
    view.OnTouchMoved(flick); // outside the statistics screen: ignored
    EXPECT_EQ(view.Velocity(), 0);
    GameData::GameState = GameState::MenuStatistics;
    view.OnTouchMoved(flick);
    EXPECT_FLOAT_EQ(view.Velocity(), 30);
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 30);
    view.OnTouchEnded(flick);
    // Coasting loses 4 a frame and then adds the new velocity to the position: 30 + 26 = 56.
    view.OnUpdate(kScreen); // 30 - 40 x 0.1
    EXPECT_FLOAT_EQ(view.Velocity(), 26);
    EXPECT_FLOAT_EQ(view.ScrollPosition.y, 56);
    // From 26, seven frames use up the velocity; the remaining three show that it stays at zero
    // and does not turn negative.
    for (int i = 0; i < 10; ++i) {
        view.OnUpdate(kScreen);
    }
    EXPECT_EQ(view.Velocity(), 0);
}

} // namespace
