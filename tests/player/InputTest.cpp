// The touch input's two gesture methods, fed raw touches as the platform feeds them.
#include "engine/input/Input.h"

#include "core/GameData.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/KeyGestures.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "player/InputManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::TouchPhase;
using engine::Vec2;
using Direction = Swipe::SwipeDirection;

namespace {

constexpr int kFinger = 3;
const Vec2 kCentre{270, 480};

// The subscribers built by Make turn gestures into plain strings in `heard`, so one comparison
// checks which gestures came, how often and in what order. `input` stays null until a test calls
// Make, which has to come before the test feeds a touch.
class Input : public ::testing::Test {
protected:
    void Make(bool method1) {
        // The tagged camera is made before the input component, so it is there from the input's
        // first frame. Its 45 degree view is the one the world-distance case below reckons with.
        engine::SceneObject& camera = engine::World::Get().Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>().fieldOfView = 45;
        input = &engine::World::Get().Create("Input").AddComponent<InputManager>();
        input->useSwipeMethod1 = method1;
        input->TouchSwipe.Subscribe([this](InputManager&, Direction d) {
            heard.push_back(std::string("swipe ") + Name(d));
        });
        input->TouchTap.Subscribe(
            [this](InputManager&, const engine::Touch&) { heard.emplace_back("tap"); });
        input->TouchDoubleTap.Subscribe(
            [this](InputManager&, const engine::Touch&) { heard.emplace_back("double tap"); });
        Rest();
    }

    // Long enough that the next touch is no second tap.
    void Rest() {
        // Thirty frames of a sixtieth make half a second without touches.
        for (int i = 0; i < 30; ++i) {
            Frame({});
        }
    }

    struct Step {
        int finger;
        TouchPhase phase;
        Vec2 at;
    };
    // One whole engine frame. The touches go in after BeginInput opens the frame's input and
    // before ProcessInput works on it, and Logic follows, so gestures are in `heard` when this
    // returns. An empty list is a frame with no finger down.
    void Frame(const std::vector<Step>& touches) {
        engine::FrameLoop::BeginTime(1.0 / 60);
        engine::FrameLoop::BeginInput();
        for (const Step& t : touches) {
            engine::Input::FeedTouch(t.finger, t.phase, t.at);
        }
        engine::FrameLoop::ProcessInput();
        engine::FrameLoop::Logic();
        engine::FrameLoop::Finish();
    }
    // A finger that goes down, moves by `by` over `steps` frames and lifts.
    void Stroke(Vec2 by, int steps = 4, int finger = kFinger) {
        // The stroke takes `steps` + 2 frames. A stroke of 25 pixels in four steps is seen at
        // 6.25, 12.5, 18.75 and 25, so a threshold of 20 is passed on the last move alone. The
        // lift is at the same point as that move and adds no distance.
        Frame({{finger, TouchPhase::Began, kCentre}});
        for (int i = 1; i <= steps; ++i) {
            Frame({{finger, TouchPhase::Moved, kCentre + by * (static_cast<float>(i) / steps)}});
        }
        Frame({{finger, TouchPhase::Ended, kCentre + by}});
    }
    void Tap() {
        Frame({{kFinger, TouchPhase::Began, kCentre}});
        Frame({{kFinger, TouchPhase::Ended, kCentre}});
    }
    static const char* Name(Direction d) {
        // The enum's value is the index here, so the names must keep the order of SwipeDirection
        // and grow with it.
        static const char* const kNames[] = {"up", "down", "left", "right", "none"};
        return kNames[static_cast<int>(d)];
    }

    InputManager* input = nullptr;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

} // namespace

TEST_F(Input, PixelSwipesMustPassTheirThresholdAndTiesAreVertical) {
    Make(true);
    struct Case {
        Vec2 by;
        Heard expected;
    };
    // Each length sits close to a limit: 20 pixels sideways is not enough while 25 is, and 21 is
    // enough downwards. With 30 by 30 the vertical wins, and it still wins at -30 by 29.5, so a
    // lead of half a pixel counts as a tie. A short stroke gives an empty list, which shows that
    // this method reports no tap either.
    const Case cases[] = {
        {{25, 0}, {"swipe right"}},   {{-20, 0}, {}},
        {{0, -21}, {"swipe down"}},   {{30, 30}, {"swipe up"}},
        {{-30, 29.5f}, {"swipe up"}}, {{5, 5}, {}},
    };
    for (const Case& c : cases) {
        heard.clear();
        Stroke(c.by);
        Rest();
        EXPECT_EQ(heard, c.expected) << c.by.x << ", " << c.by.y;
    }
}

TEST_F(Input, PixelSwipesGiveOneSwipeATouchAndIgnoreASecondFinger) {
    Make(true);
    Frame({{kFinger, TouchPhase::Began, kCentre}});
    // The swipe is due at 40 pixels. Going on to 90 with the same finger must not give another.
    Frame({{kFinger, TouchPhase::Moved, kCentre + Vec2(0, 40)}});
    Frame({{kFinger, TouchPhase::Moved, kCentre + Vec2(0, 90)}, {9, TouchPhase::Began, kCentre}});
    // Finger 9 travels 80 pixels to the left, far enough for a swipe of its own, while the first
    // finger is still down. A "swipe left" in the list would mean the second finger had been
    // heard.
    Frame({{kFinger, TouchPhase::Stationary, kCentre + Vec2(0, 90)},
           {9, TouchPhase::Moved, kCentre + Vec2(-80, 0)}});
    Frame({{kFinger, TouchPhase::Ended, kCentre + Vec2(0, 90)},
           {9, TouchPhase::Ended, kCentre + Vec2(-80, 0)}});
    EXPECT_EQ(heard, Heard({"swipe up"}));
}

TEST_F(Input, ASmallScreenLowersThePixelThresholds) {
    // The size is set before Make, so the input component starts on the small screen and has its
    // thresholds from it. The stroke of 17 pixels is then just past the 16.67 needed.
    engine::Screen::SetSize(450, 800);
    Make(true);
    EXPECT_FLOAT_EQ(input->MinXSwipeDelta, 25);
    EXPECT_NEAR(input->MinYSwipeDelta, 16.67f, 0.01f);
    Stroke(Vec2(0, 17));
    EXPECT_EQ(heard, Heard({"swipe up"}));
}

TEST_F(Input, WorldSwipesNeedATenthOfAUnitAndReportTapsAndDoubleTaps) {
    Make(false);
    // 45 degrees of view over 960 pixels: a tenth of a unit at depth 2 is about 58 pixels.
    Stroke(Vec2(0, 40), 2);
    EXPECT_EQ(heard, Heard({"tap"})) << "a lift within a tenth of a unit is a tap";
    heard.clear();
    Rest();
    // In four steps of 30 pixels the second one, at 60, passes the 58 needed. No Rest stands
    // between the three strokes, and still no tap may appear among the swipes.
    Stroke(Vec2(0, -120));
    Stroke(Vec2(120, 0));
    Stroke(Vec2(0, 80));
    EXPECT_EQ(heard, Heard({"swipe down", "swipe right", "swipe up"}));
    heard.clear();
    Frame({{kFinger, TouchPhase::Began, kCentre}});
    Frame({{kFinger, TouchPhase::Stationary, kCentre}});
    EXPECT_TRUE(heard.empty()) << "a finger at rest says nothing";
    Frame({{kFinger, TouchPhase::Ended, kCentre}});
    // This tap comes a few frames after the last lift, well inside the half second of Rest. It is
    // reported as a tap first and then as a double tap, so two taps make three entries.
    Tap();
    EXPECT_EQ(heard, Heard({"tap", "tap", "double tap"}));
}

TEST_F(Input, TheKeysStandInForFingersOnlyDuringARun) {
    Make(false);
    EXPECT_FALSE(engine::KeyGestures::Enabled());
    GameData::GameState = GameState::Playing;
    // The key gestures follow the game state during a frame, so a frame has to pass after the
    // state changes and before Enabled is asked.
    Frame({});
    EXPECT_TRUE(engine::KeyGestures::Enabled());
    // The same order of calls as Frame, with a key in the place of the touches. The key is fed for
    // six frames and its flag is true on the first one alone, yet the whole press must come out as
    // a single swipe.
    for (int i = 0; i < 6; ++i) {
        engine::FrameLoop::BeginTime(1.0 / 60);
        engine::FrameLoop::BeginInput();
        engine::Input::FeedKey(engine::Key::Left, i == 0);
        engine::FrameLoop::ProcessInput();
        engine::FrameLoop::Logic();
        engine::FrameLoop::Finish();
    }
    EXPECT_EQ(heard, Heard({"swipe left"}));
    GameData::GameState = GameState::Pause;
    Frame({});
    EXPECT_FALSE(engine::KeyGestures::Enabled());
}
