// The small behaviours the screens' objects carry, and the screens' number texts.
#include "core/GameData.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/TextMesh.h"
#include "menus/AdAdjuster.h"
#include "menus/AutoScroll.h"
#include "menus/ButtonEventHandler.h"
#include "menus/ButtonSoundController.h"
#include "menus/FlashSprite.h"
#include "menus/MenuLayoutKit.h"
#include "menus/NumberFormat.h"
#include "menus/ScoreboardScore.h"
#include "tests/menus/MenusFixture.h"

#include <gtest/gtest.h>

using namespace menus_test;

namespace {

// The object is parented to the layout kit's root, and the tests that use this helper construct a
// Game first.
engine::SceneObject& Make(const std::string& name) {
    return engine::World::Get().Create(name, &MenuLayoutKit::Root().transform());
}

// The scan stops at the first active object, so the result is the lowest lit index, or -1 when the
// set is empty or wholly dark.
int ShownIndex(const FlashSprite& flash) {
    for (size_t i = 0; i < flash.ButtonsToFlashBetween.size(); ++i) {
        if (flash.ButtonsToFlashBetween[i]->ActiveSelf()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

TEST(SmallBehaviours, NumbersReadAsTheGamesCultureWritesThem) {
    // N0 groups by thousands and rounds to a whole number: 1234567.5 goes up to 1,234,568, and
    // -2500.4 goes to -2,500 with its sign kept. The halfway case is both the even neighbour and
    // the one away from zero, so either rounding rule satisfies it.
    const std::vector<std::pair<double, std::string>> cases{{0, "0"},
                                                            {999, "999"},
                                                            {1000, "1,000"},
                                                            {1234567, "1,234,567"},
                                                            {1234567.5, "1,234,568"},
                                                            {-2500.4, "-2,500"},
                                                            {12345678, "12,345,678"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(NumberFormat::N0(value), text);
    }
}

TEST(SmallBehaviours, AClickSoundFollowsTheButtonsKind) {
    Game game;
    for (const auto type : {ButtonSoundController::BUTTON_TYPE::STANDARD_BUTTON,
                            ButtonSoundController::BUTTON_TYPE::BACK_BUTTON,
                            ButtonSoundController::BUTTON_TYPE::NONE}) {
        engine::SceneObject& object = Make("Button");
        // The object stays off while it is put together, so ButtonType is already set when
        // SetActive(true) enables the sound. The subscription depends on that type, and the
        // default must not decide it.
        object.SetActive(false);
        object.AddComponent<engine::Button>();
        ButtonSoundController& sound = object.AddComponent<ButtonSoundController>();
        sound.ButtonType = type;
        object.SetActive(true);
        EXPECT_EQ(sound.IsSubscribed(), type != ButtonSoundController::BUTTON_TYPE::NONE);
        object.SetActive(false);
        EXPECT_FALSE(sound.IsSubscribed()) << "a disabled sound lets go of its button";
    }
}

TEST(SmallBehaviours, TheOlderButtonsTouchEventNamesItsSender) {
    Game game;
    ButtonEventHandler& handler = Make("Old").AddComponent<ButtonEventHandler>();
    // Kept as a pointer so that the final check compares identity: the event has to pass the very
    // handler that was clicked, not an equal one.
    const ButtonEventHandler* sender = nullptr;
    handler.Subscribe([&](ButtonEventHandler& from, const ButtonEventArgs* args) {
        sender = &from;
        EXPECT_EQ(args, nullptr);
    });
    handler.OnClick();
    EXPECT_EQ(sender, &handler);
}

// Sections 1, 2, 3, 2, 1, 0, 1 ...: the carousel turns at either end.
TEST(SmallBehaviours, TheCarouselStepsToEitherEndAndBack) {
    Game game;
    engine::SceneObject& object = Make("Carousel");
    engine::ScrollArea& area = object.AddComponent<engine::ScrollArea>();
    area.axis = engine::ScrollAxis::Horizontal;
    area.size = {1, 0.5f};
    area.contentLength = 4;
    AutoScroll& scroll = object.AddComponent<AutoScroll>();
    scroll.scrollView = area;
    // This is the index of the last section, not a count: the sections run from 0 to 3. A view 1
    // wide over content 4 long leaves 3 to scroll, one unit for each step.
    scroll.NumberOfScrollSections = 3;
    scroll.TimeBetweenScrolls = 1;
    scroll.TimeToScroll = 0.25f;
    std::vector<int32_t> visited;
    // The half second puts the samples at 1.5, 2.5, 3.5 seconds and so on. With a step each second
    // and a slide of 0.25 seconds, each sample finds the carousel at rest.
    game.Seconds(0.5); // between the steps
    for (int i = 0; i < 7; ++i) {
        game.Seconds(1);
        visited.push_back(scroll.CurrentScrollSection);
    }
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3, 2, 1, 0, 1}));
    // Value is a fraction of the scrollable range, so section 1 of 3 rests near 0.333. The
    // tolerance allows for a slide that ends on a frame boundary.
    EXPECT_NEAR(area.Value(), 1.0f / 3, 0.02f) << "at section 1 of 3";
}

TEST(SmallBehaviours, AFlashingSetShowsOneObjectAtATimeInTurn) {
    Game game;
    FlashSprite& flash = Make("Flash").AddComponent<FlashSprite>();
    for (int i = 0; i < 3; ++i) {
        flash.ButtonsToFlashBetween.emplace_back(Make("Light"));
    }
    game.Frames(1);
    std::vector<int> shown{ShownIndex(flash)};
    for (int i = 0; i < 3; ++i) {
        // Each wait is meant to cross exactly one change, so three waits go from 0 to 1, to 2 and
        // back to 0. A much longer wait could skip an object.
        game.Seconds(0.52);
        shown.push_back(ShownIndex(flash));
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    FlashSprite& empty = Make("Empty").AddComponent<FlashSprite>();
    game.Seconds(1);
    EXPECT_EQ(empty.currentFrame, 0) << "an empty set has nothing to flash";
}

TEST(SmallBehaviours, TheScoreboardShowsTheBestScore) {
    Game game;
    // The score is a static field, so it is set before the first frame in which the component can
    // write its text.
    GameData::BestScore = 1234567;
    engine::SceneObject& object = Make("Scoreboard");
    engine::TextMesh& text = object.AddComponent<engine::TextMesh>();
    object.AddComponent<ScoreboardScore>().texts.emplace_back(text);
    game.Frames(1);
    EXPECT_EQ(text.Text(), "Hi-Score:  1,234,567");
}

// One row of the parameter table: a screen height at a fixed width of 1080, and the multiplier
// expected for it.
struct BannerCase {
    int height;
    float multi;
};

class BannerHolder : public ::testing::TestWithParam<BannerCase> {};

// Chosen once, on the holder's second frame, from the screen's shape.
TEST_P(BannerHolder, TakesTheLargerMultiplierOnTallScreens) {
    Game game({.width = 1080, .height = GetParam().height});
    AdAdjuster& adjuster = Make("Holder").AddComponent<AdAdjuster>();
    game.Frames(3);
    EXPECT_FLOAT_EQ(adjuster.multi, GetParam().multi);
}

// At 1080 wide, 2280 gives a ratio of about 2.11 and takes 2.5, while 1920 gives about 1.78 and
// takes 2.0.
INSTANTIATE_TEST_SUITE_P(Screens, BannerHolder,
                         ::testing::Values(BannerCase{2280, 2.5f}, BannerCase{1920, 2.0f}),
                         [](const ::testing::TestParamInfo<BannerCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs distinct names, so two cases must not share a height.
                             return "Height" + std::to_string(info.param.height);
                         });
