/*
 * Checks which control a touch reaches and what the buttons and their listeners make of it. The
 * tests build a small scene under the fixture's root, send touches in view units (origin at the
 * middle of the screen, y up) and read back recorded clicks or the state of the controls. A touch
 * claims a button when it begins and clicks it only when it ends, so some tests send the phases
 * one by one where a whole Tap would hide the steps between. Routing keeps the names of clicked
 * buttons in one list, which shows their order as well as their number.
 */
#include "UiFixture.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiControls.h"

#include <map>

namespace ui_test {
namespace {

class Routing : public UiTest {
protected:
    // Counts clicks of a button under its name.
    void Count(Button& b) {
        // The name is copied into the handler here, so it must be set before Count is called.
        b.onClick.Subscribe([this, name = b.controlName] { clicks.push_back(name); });
    }
    std::vector<std::string> clicks;
};

// Low spans x from -0.2 to 0.2 and High from -0.1 to 0.3, so 0.05 lies in both and -0.15 in Low
// alone.
TEST_F(Routing, TopmostButtonTakesTheTap) {
    Button& low = MakeButton("Low", {0, 0}, {0.4f, 0.2f}, 1);
    Button& high = MakeButton("High", {0.1f, 0}, {0.4f, 0.2f}, 5);
    Count(low);
    Count(high);
    Tap({0.05f, 0});   // under both
    Tap({-0.15f, 0});  // under the low one only
    Tap({0.5f, 0.5f}); // under neither
    EXPECT_EQ(clicks, (std::vector<std::string>{"High", "Low"}));
}

// Both buttons have depth 2 and contain the origin, so only their parentage can decide, and the
// parent must not hear the tap as well.
TEST_F(Routing, ChildAboveParentAtTheSameDepth) {
    Button& parent = MakeButton("Panel", {0, 0}, {0.8f, 0.8f}, 2);
    Button& child = MakeButton("Close", {0, 0}, {0.2f, 0.2f}, 2, &parent.transform());
    Count(parent);
    Count(child);
    Tap({0, 0});
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
}

struct Case {
    const char* name;
    // Set the scene up for a tap on (0, 0) of the button "Target".
    void (*arrange)(Routing&, Button& target);
    // Handed to both touches of the tap; true marks them as not coming from a finger.
    bool synthetic;
};

// Taps that must not click the target.
const Case kNoClick[] = {
    {"disabled", [](Routing&, Button& b) { b.SetInteractable(false); }, false},
    {"synthetic", [](Routing&, Button&) {}, true},
    {"covered by a blocker",
     [](Routing& t, Button&) {
         SceneObject& o = World::Get().Create("Blocker", &t.root->transform());
         Blocker& blocker = o.AddComponent<Blocker>();
         blocker.size = {0.5f, 0.5f};
         blocker.depth = 10;
     },
     false},
    {"whole-screen blocker",
     [](Routing& t, Button&) {
         Blocker& blocker =
             World::Get().Create("Advert", &t.root->transform()).AddComponent<Blocker>();
         blocker.wholeScreen = true;
         blocker.depth = 10;
     },
     false},
    {"covered by a disabled button",
     [](Routing& t, Button&) {
         // A disabled button still covers what lies behind it: the tap stops at the lid and does
         // not fall through to the target.
         t.MakeButton("Lid", {0, 0}, {0.5f, 0.5f}, 10).SetInteractable(false);
     },
     false},
    {"inactive", [](Routing&, Button& b) { b.object().SetActive(false); }, false},
};

TEST_F(Routing, TapsThatDoNotClick) {
    for (const Case& c : kNoClick) {
        SCOPED_TRACE(c.name);
        Button& target = MakeButton("Target", {0, 0}, {0.3f, 0.3f}, 1);
        Count(target);
        c.arrange(*this, target);
        Touch(TouchPhase::Began, {0, 0}, 1, c.synthetic);
        EXPECT_FALSE(target.IsPressed());
        Touch(TouchPhase::Ended, {0, 0}, 1, c.synthetic);
        // The list is not emptied between rows, so a stray click fails the later rows too; the
        // first trace names the row at fault.
        EXPECT_TRUE(clicks.empty());
        // This takes the root and the row's target with it, so a new root is needed before the
        // next MakeButton.
        World::Get().ClearScene();
        root = &World::Get().Create("UI").AddComponent<UIRoot>();
    }
}

TEST_F(Routing, BlockerBelowTheButtonDoesNotStopIt) {
    Blocker& blocker = World::Get().Create("Modal", &root->transform()).AddComponent<Blocker>();
    blocker.wholeScreen = true;
    blocker.depth = 10;
    Button& close = MakeButton("Close", {0, 0}, {0.2f, 0.2f}, 11);
    Count(close);
    Tap({0, 0});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(UiInput::IsOverControl(Pixel({0.5f, -0.8f}))); // the blocker eats the rest
}

TEST_F(Routing, DragBeyondThresholdOrEndingElsewhereCancels) {
    Button& b = MakeButton("Play", {0, 0}, {0.6f, 0.3f}, 1);
    Count(b);
    // The threshold is in pixels and touches are in view units, hence the division.
    const float threshold = UiInput::DragThreshold() / root->PixelsPerUnit();

    Touch(TouchPhase::Began, {0, 0});
    EXPECT_TRUE(b.IsPressed());
    Touch(TouchPhase::Moved, {threshold * 0.5f, 0}); // a wobble keeps the press
    EXPECT_TRUE(b.IsPressed());
    Touch(TouchPhase::Moved, {threshold * 1.5f, 0});
    EXPECT_FALSE(b.IsPressed());
    Touch(TouchPhase::Ended, {0, 0}); // back on the button, but the press is gone
    EXPECT_TRUE(clicks.empty());

    Touch(TouchPhase::Began, {0, 0});
    Touch(TouchPhase::Ended, {0.5f, 0.5f}); // lifted off the button
    EXPECT_TRUE(clicks.empty());

    Touch(TouchPhase::Began, {0, 0});
    Touch(TouchPhase::Canceled, {0, 0});
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(b.IsPressed());
}

TEST_F(Routing, PressedLookShrinksDarkensAndSpringsBack) {
    Button& b = MakeButton("Play", {0, 0}, {0.6f, 0.3f}, 1);
    auto* sprite = b.object().GetComponent<Sprite>();
    Touch(TouchPhase::Began, {0, 0});
    Frames(30);
    EXPECT_NEAR(b.transform().LocalScale().x, b.pressedScale, 0.005f);
    EXPECT_FLOAT_EQ(sprite->Shade(), b.pressedShade);
    Touch(TouchPhase::Ended, {0, 0});
    EXPECT_FLOAT_EQ(sprite->Shade(), 1.0f);
    Frames(60);
    // An exact comparison: the spring has to come to rest on 1, not merely near it.
    EXPECT_EQ(b.transform().LocalScale(), Vec3(1));
}

TEST_F(Routing, HandlersRunInOrderAndMayRemoveThemselves) {
    Button& b = MakeButton("Go", {0, 0}, {0.3f, 0.3f}, 1);
    std::vector<int> calls;
    int second = 0;
    b.onClick.Subscribe([&] { calls.push_back(1); });
    // The id exists only once Subscribe returns; capturing it by reference lets the handler read
    // it at the time of the tap.
    second = b.onClick.Subscribe([&] {
        calls.push_back(2);
        b.onClick.Unsubscribe(second);
    });
    b.onClick.Subscribe([&] { calls.push_back(3); });
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
}

TEST_F(Routing, ClickSoundGoesThroughTheHook) {
    std::vector<std::string> played;
    Button::SetClickSoundHook([&](std::string_view s) { played.emplace_back(s); });
    Button& b = MakeButton("Go", {0, 0}, {0.3f, 0.3f}, 1);
    b.clickSound = "Sounds/Click";
    Tap({0, 0});
    // The hook is shared by all buttons and refers to the local list, so it must be cleared before
    // the test returns.
    Button::SetClickSoundHook(nullptr);
    EXPECT_EQ(played, std::vector<std::string>{"Sounds/Click"});
}

TEST_F(Routing, TouchThatBeganOnTheUiStaysTheUis) {
    MakeButton("Pause", {0, 0.8f}, {0.2f, 0.2f}, 1);
    Touch(TouchPhase::Began, {0, 0.8f}, 3);
    Touch(TouchPhase::Moved, {0, -0.5f}, 3);
    EXPECT_TRUE(UiInput::IsTouchOverControl(3));
    Touch(TouchPhase::Ended, {0, -0.5f}, 3);
    Touch(TouchPhase::Began, {0, -0.5f}, 4);
    EXPECT_FALSE(UiInput::IsTouchOverControl(4));
    Touch(TouchPhase::Began, {0, 0.8f}, 5, true); // a key's touch is the game's
    EXPECT_FALSE(UiInput::IsTouchOverControl(5));
}

TEST_F(Routing, ControlListShowsWhatCanBePressed) {
    MakeButton("Play", {0, -0.5f}, {0.6f, 0.2f}, 1);
    MakeButton("Shop", {0, 0}, {0.3f, 0.2f}, 1);
    MakeButton("Hidden", {0, 0.5f}, {0.3f, 0.2f}, 1).object().SetActive(false);
    MakeButton("Offscreen", {3, 0}, {0.3f, 0.2f}, 1);
    // Without a name the lid stays out of the list but still covers.
    MakeButton("Lid", {0, 0}, {0.5f, 0.5f}, 3).controlName.clear(); // covers Shop
    Frame();
    std::map<std::string, ControlView> views;
    for (const ControlView& v : UiControls::Controls()) {
        views[v.name] = v;
    }
    // Five buttons give three views: the inactive and the unnamed one are left out, while the
    // covered and the off-screen one are listed as not pressable.
    ASSERT_EQ(views.size(), 3u);
    EXPECT_TRUE(views["Play"].pressable);
    EXPECT_FALSE(views["Shop"].pressable);
    EXPECT_FALSE(views["Offscreen"].pressable);
    // 0.6 x 0.2 units at 480 pixels a unit, centred 0.5 below the middle.
    EXPECT_NEAR(views["Play"].screen.width, 288, 0.5f);
    EXPECT_NEAR(views["Play"].screen.height, 96, 0.5f);
    // 480 - 0.5 * 480 = 240, so y counts up from the bottom edge.
    EXPECT_NEAR(views["Play"].screen.Center().y, 240, 0.5f);
    EXPECT_TRUE(UiControls::Press("Play"));
    EXPECT_FALSE(UiControls::Press("Shop"));
}

TEST_F(Routing, TogglesInAGroupAreExclusive) {
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        Button& b = MakeButton(fmt::format("Tab{}", i), {-0.4f + 0.4f * i, 0}, {0.3f, 0.2f}, 1);
        Toggle& t = b.object().AddComponent<Toggle>();
        t.group = 1;
        tabs.push_back(&t);
    }
    std::vector<bool> changes;
    tabs[0]->onChanged.Subscribe([&](bool on) { changes.push_back(on); });
    Tap({-0.4f, 0});
    Tap({-0.4f, 0}); // already on: stays on
    Tap({0.4f, 0});
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_FALSE(tabs[1]->IsOn());
    EXPECT_TRUE(tabs[2]->IsOn());
    // Heard from the first tab alone: on at the first tap, nothing at the second, off when the
    // third tab takes over.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace ui_test
