#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"

#include <gtest/gtest.h>

using namespace engine;

// Events that come after focus was lost, in the same frame, must not bring a touch back.
TEST(InputFeed, ALetGoTouchTakesNoMoreNews) {
    FrameLoop::BeginTime(1.0 / 60);
    FrameLoop::BeginInput();
    Input::FeedTouch(5, TouchPhase::Began, Vec2(10, 10));
    FrameLoop::BeginInput();
    Input::ReleaseAll();
    Input::FeedTouch(5, TouchPhase::Moved, Vec2(50, 10));
    Input::FeedTouch(5, TouchPhase::Ended, Vec2(60, 10));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, 10));
    FrameLoop::BeginInput();
    EXPECT_EQ(Input::TouchCount(), 0);
}
