/*
 * Checks how held keys become touches and tilt when gestures are switched on. Each call of the
 * frame helper starts fresh input, feeds the given key changes and updates the gestures, so a test
 * reads as a list of frames with checks between them. Keys stay down until a later frame lifts
 * them.
 */
#include "engine/platform/KeyGestures.h"

#include "engine/input/Input.h"
#include "engine/platform/FrameLoop.h"
#include "engine/scene/Screen.h"

#include <gtest/gtest.h>
#include <vector>

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60;

// A frame's input as the platform makes it: fresh state, the keys, then the gestures.
void Frame(std::initializer_list<std::pair<Key, bool>> keys = {}) {
    FrameLoop::BeginTime(kFrame);
    FrameLoop::BeginInput();
    for (const auto& [key, down] : keys) {
        Input::FeedKey(key, down);
    }
    KeyGestures::Update(static_cast<float>(kFrame));
}

class KeyGesturesTest : public testing::Test {
protected:
    void SetUp() override {
        // Fixes the centre at (270, 480), where swipes and taps must begin.
        Screen::SetSize(540, 960);
        KeyGestures::SetEnabled(true);
        Frame();
        Frame();
    }
    void TearDown() override {
        KeyGestures::SetEnabled(false);
        // Input and gestures are shared between tests, so a second of idle frames lets touches and
        // tilt run out.
        for (int i = 0; i < 60; ++i) {
            Frame();
        }
    }
};

struct Direction {
    Key key;
    Vec2 step; // per frame
};

} // namespace

TEST_F(KeyGesturesTest, ArrowKeysSwipeFromTheCentreOverThreeFrames) {
    for (const Direction& d : {Direction{Key::Left, {-40, 0}}, Direction{Key::Right, {40, 0}},
                               Direction{Key::Up, {0, 40}}, Direction{Key::Down, {0, -40}}}) {
        Frame({{d.key, true}});
        ASSERT_EQ(Input::TouchCount(), 1);
        const Touch began = Input::GetTouch(0);
        EXPECT_EQ(began.phase, TouchPhase::Began);
        EXPECT_EQ(began.position, Vec2(270, 480));
        EXPECT_TRUE(began.synthetic);
        // Lifting the key at once must not cut the swipe short: this frame and the next two each
        // move it by one step. For Left, x goes from 270 to 270 - 3 * 40 = 150.
        Frame({{d.key, false}});
        Frame();
        Frame();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
        EXPECT_EQ(Input::GetTouch(0).position, Vec2(270, 480) + d.step * 3.0f);
        EXPECT_EQ(Input::GetTouch(0).fingerId, began.fingerId);
        Frame();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
        Frame();
        EXPECT_EQ(Input::TouchCount(), 0);
    }
}

TEST_F(KeyGesturesTest, HoldingLeftOrRightTiltsAndLettingGoEasesBack) {
    Frame({{Key::Right, true}});
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 0.6f);
    Frame();
    EXPECT_FLOAT_EQ(Input::Acceleration().x, 0.6f);
    // Changing sides within one frame flips the tilt at once, without easing through zero.
    Frame({{Key::Right, false}, {Key::Left, true}});
    EXPECT_FLOAT_EQ(Input::Acceleration().x, -0.6f);
    Frame({{Key::Left, false}});
    std::vector<float> eased;
    // The first value is from the frame of the release itself, already between -0.6 and 0. Sorted
    // values mean that the tilt never swings back, and within 30 frames it is at rest.
    for (int i = 0; i < 30; ++i) {
        eased.push_back(Input::Acceleration().x);
        Frame();
    }
    EXPECT_GT(eased.front(), -0.6f);
    EXPECT_LT(eased.front(), 0.0f);
    EXPECT_TRUE(std::is_sorted(eased.begin(), eased.end()));
    EXPECT_EQ(Input::Acceleration(), Vec3(0, -1, 0));
}

TEST_F(KeyGesturesTest, SpaceTapsAtTheCentre) {
    Frame({{Key::Space, true}});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetTouch(0).synthetic);
    Frame({{Key::Space, false}});
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(KeyGesturesTest, SwitchedOffKeysAreOnlyKeys) {
    KeyGestures::SetEnabled(false);
    Frame({{Key::Left, true}, {Key::Space, true}});
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Input::Acceleration().x, 0.0f);
    EXPECT_TRUE(Input::GetKeyDown(Key::Left));
    // Lifts the keys again so that they do not stay held in Input after the test.
    Frame({{Key::Left, false}, {Key::Space, false}});
}

TEST_F(KeyGesturesTest, CancelLetsGoOfASwipeUnderWay) {
    Frame({{Key::Up, true}, {Key::Right, true}});
    Frame({{Key::Up, false}});
    // Works at once, with no frame in between: the swipe is cancelled and the tilt is zero
    // although Right is still held.
    KeyGestures::Cancel();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(Input::Acceleration().x, 0.0f);
    Frame({{Key::Right, false}});
    EXPECT_EQ(Input::TouchCount(), 0);
}
