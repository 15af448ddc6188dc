/*
 * Gives each UI test a fresh UI root and a way to run whole frames without a window or a clock.
 * Touch and Tap turn view positions into window pixels and feed them through Frame, which runs
 * input, time, routing and the scene's passes in a fixed order. Screen, time, input and the world
 * are shared by the whole process, so TearDown puts them back for the next test.
 */
#pragma once
// A UI root on a 540 x 960 window, frames run by hand, and touches fed in window pixels.
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiInput.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ui_test {

using namespace engine;

// The default step, one frame at 60 a second.
inline constexpr float kFrame = 1.0f / 60.0f;

class UiTest : public ::testing::Test {
public:
    void SetUp() override {
        Screen::SetSize(540, 960);
        Time::SetTimeScale(1);
        Input::BeginFrame();
        root = &World::Get().Create("UI").AddComponent<UIRoot>();
        // The handler holds this fixture's address, so TearDown must remove it before the fixture
        // is destroyed. Only messages of type Error are kept.
        handler_ =
            Log::AddHandler([this](LogType type, std::string_view message, std::string_view) {
                if (type == LogType::Error) {
                    errors.emplace_back(message);
                }
            });
    }
    void TearDown() override {
        Log::RemoveHandler(handler_);
        UiInput::CancelAll();
        Input::ReleaseAll();
        Input::BeginFrame();
        Input::BeginFrame();
        // Destroys the scene, so root and references to its objects must not be used after this.
        World::Get().ClearScene();
        Screen::SetSize(540, 960);
        Time::SetTimeScale(1);
    }

    // Without a parent the object goes under the UI root.
    SceneObject& Make(const std::string& name, Transform* parent = nullptr) {
        return World::Get().Create(name, parent ? parent : &root->transform());
    }
    // A flat-colour button of `size` at `at` (view units), drawn at `depth`.
    Button& MakeButton(const std::string& name, Vec2 at, Vec2 size, int depth,
                       Transform* parent = nullptr) {
        SceneObject& o = Make(name, parent);
        o.transform().SetLocalPosition(Vec3(at, 0));
        Sprite& s = o.AddComponent<Sprite>();
        s.SetSize(size);
        s.SetDepth(depth);
        Button& b = o.AddComponent<Button>();
        b.controlName = name;
        return b;
    }

    // One frame: the platform's feed, then the routing and the callback passes.
    template <class Feed> void Frame(Feed&& feed, float dt = kFrame) {
        // Starting the input frame comes before the feed, so that the touches fed belong to this
        // frame. Routing then runs ahead of the update passes, which see its effects in the same
        // frame, and destruction comes last.
        Input::BeginFrame();
        feed();
        Time::BeginFrame(dt);
        UiInput::Process();
        World& w = World::Get();
        w.RunStart();
        w.RunUpdate();
        w.RunLateUpdate();
        w.RunDestruction();
    }
    // Pass a float here: an int or a double would match the template above better and be taken for
    // the feed.
    void Frame(float dt = kFrame) {
        Frame([] {}, dt);
    }
    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) {
            Frame(dt);
        }
    }

    Vec2 Pixel(Vec2 world) const {
        return Vec2(root->GetCamera()->WorldToScreenPoint(Vec3(world, 0)));
    }
    void Touch(TouchPhase phase, Vec2 world, int finger = 1, bool synthetic = false) {
        Frame([&] { Input::FeedTouch(finger, phase, Pixel(world), synthetic); });
    }
    // Takes two frames, one for the press and one for the release.
    void Tap(Vec2 world, bool synthetic = false) {
        Touch(TouchPhase::Began, world, 1, synthetic);
        Touch(TouchPhase::Ended, world, 1, synthetic);
    }

    // Owned by the world, not by the fixture.
    UIRoot* root = nullptr;
    std::vector<std::string> errors;

private:
    int handler_ = 0;
};

// The shipped font, else one of the system's; null when there is none.
inline std::shared_ptr<Font> TestFont() {
    if (auto font = Font::Load("Fonts/Quicksand-Bold")) {
        return font;
    }
    for (const char* file : {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                             "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf"}) {
        if (std::filesystem::exists(file)) {
            // Loaded once per process and shared by later calls. The loop returns at the first
            // file that exists, so this one variable never has to stand for two files.
            static auto font = Font::FromFile(file);
            return font;
        }
    }
    return nullptr;
}

} // namespace ui_test
