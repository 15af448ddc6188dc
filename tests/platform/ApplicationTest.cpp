/*
 * Runs a real Application and checks how window, input and quit events reach the engine and its
 * objects. A test pushes SDL events or calls the application, runs a frame, and then reads the
 * static engine state or what the recorder heard. Pushed events wait in SDL's queue until that
 * frame, so nothing can be checked before RunFrame. World, Input, Quality and the preference store
 * are reached statically and are not owned by the application, so tests that change them put them
 * back or clear them.
 */
#include "engine/platform/Application.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// The sides differ, so a mix-up of width and height shows in the position and pixel checks.
constexpr int kWidth = 300;
constexpr int kHeight = 500;

// Writes down what the application tells the objects, and saves on pause as a game would.
struct Recorder : Component {
    std::vector<std::string> heard;
    int updates = 0;
    // Lets a test act from inside a frame. Whatever it captures by reference must outlive it, or
    // it must be cleared first.
    std::function<void()> onUpdate;

    void Update() override {
        ++updates;
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnApplicationFocus(bool focused) override {
        heard.emplace_back(focused ? "focus" : "blur");
    }
    void OnApplicationPause(bool paused) override {
        heard.emplace_back(paused ? "pause" : "resume");
        if (paused) {
            // A running count in whichever store is the main one at that moment, so a test can
            // tell from the file how many pauses were saved.
            PreferenceStore::Main().SetInt("pauses", PreferenceStore::Main().GetInt("pauses") + 1);
        }
    }
    void OnApplicationQuit() override { heard.emplace_back("quit"); }
};

class ApplicationTest : public testing::Test {
protected:
    void SetUp() override { Open({.window = {.width = kWidth, .height = kHeight}}); }
    void TearDown() override {
        // The application goes first, while the objects it may still notify exist; clearing the
        // scene then ends the recorder.
        app_.reset();
        World::Get().ClearScene();
    }

    void Open(const ApplicationOptions& options) {
        // The old application is destroyed before the next is created, so there are never two at
        // once.
        app_.reset();
        std::string error;
        app_ = Application::Create(options, error);
        ASSERT_TRUE(app_) << error;
        // The recorder lives in the World and outlasts the application, so a second Open keeps
        // using the same one, with its update count running on.
        if (!recorder_) {
            recorder_ = &World::Get().Create("recorder").AddComponent<Recorder>();
        }
        // One frame settles the start, and what was heard in it is dropped, so tests see only the
        // news that they cause.
        app_->RunFrame();
        recorder_->heard.clear();
    }

    void PushWindowEvent(uint8_t event) const {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        // Addresses the event to the window now open; after another Open the id has to be read
        // afresh.
        e.window.windowID = app_->window().Id();
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    std::unique_ptr<Application> app_;
    Recorder* recorder_ = nullptr;
};

void PushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// SDL also makes mouse events out of touches and marks them in which; the default 0 stands for a
// real mouse.
void PushMouseButton(int x, int y, bool down, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the upper left, not in
// pixels.
void PushFinger(uint32_t type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

} // namespace

TEST_F(ApplicationTest, WindowSizeIsTheScreensAndFixedFramesAreExact) {
    EXPECT_EQ(Screen::Width(), kWidth);
    EXPECT_EQ(Screen::Height(), kHeight);
    // At a fixed rate each frame counts as 1 / 50 s however long it really takes, so ten frames
    // add up to 0.2 s with almost no tolerance.
    Open({.window = {.width = kWidth, .height = kHeight}, .fixedFrameRate = 50});
    const double start = Time::RealtimeAsDouble();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(app_->RunFrame());
    }
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
    EXPECT_NEAR(Time::RealtimeAsDouble() - start, 0.2, 1e-9);
}

TEST_F(ApplicationTest, EventsFeedInputInPixelsFromTheLowerLeft) {
    PushKey(SDLK_a, true);
    PushKey(SDLK_LEFT, true);
    PushMouseButton(10, 20, true);
    PushMouseButton(100, 100, true, SDL_TOUCH_MOUSEID); // made from a touch: not a second touch
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2;
    SDL_PushEvent(&wheel);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "\xc3\xa9");
    SDL_PushEvent(&text);
    PushFinger(SDL_FINGERDOWN, 99, 0.5f, 0.25f);
    app_->RunFrame();

    EXPECT_TRUE(Input::GetKeyDown(Key::A));
    EXPECT_TRUE(Input::GetKey(Key::Left));
    EXPECT_EQ(Input::MouseScrollDelta(), 2.0f);
    EXPECT_EQ(Input::InputString(), "\xc3\xa9");
    // Three presses went in, but the one marked as made from a touch is left out: the mouse and
    // the finger remain.
    ASSERT_EQ(Input::TouchCount(), 2);
    // SDL counts y from the top and Input from the bottom: 499 - 20 = 479. For the finger, 499 -
    // 500 * 0.25 = 374.
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(10, kHeight - 1 - 20));
    EXPECT_EQ(Input::GetTouch(1).position, Vec2(kWidth * 0.5f, kHeight - 1 - kHeight * 0.25f));
    EXPECT_FALSE(Input::GetTouch(1).synthetic);
    EXPECT_NE(Input::GetTouch(1).fingerId, Input::GetTouch(0).fingerId);

    PushFinger(SDL_FINGERUP, 99, 0.5f, 0.25f);
    PushMouseButton(10, 20, false);
    PushKey(SDLK_a, false);
    app_->RunFrame();
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
    // Ended touches can still be read for the frame in which they end; they are gone in the next
    // one.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    PushKey(SDLK_LEFT, false);
    app_->RunFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(ApplicationTest, MinimisingPausesAndRestoringResumes) {
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    app_->RunFrame();
    EXPECT_TRUE(app_->IsPaused());
    EXPECT_EQ(recorder_->heard, (std::vector<std::string>{"blur", "pause"}));
    // Paused frames still run and take events, but must not update the objects.
    const int updates = recorder_->updates;
    app_->RunFrame();
    app_->RunFrame();
    EXPECT_EQ(recorder_->updates, updates);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); // no news while paused
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    app_->RunFrame();
    EXPECT_FALSE(app_->IsPaused());
    // Coming back mirrors going away, with resume before focus. The focus is told once, although
    // its event arrived before the restore.
    EXPECT_EQ(recorder_->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    app_->RunFrame();
    EXPECT_GT(recorder_->updates, updates);
}

TEST_F(ApplicationTest, LosingFocusLetsGoOfKeysAndTouches) {
    PushKey(SDLK_SPACE, true);
    PushMouseButton(5, 5, true);
    app_->RunFrame();
    ASSERT_TRUE(Input::GetKey(Key::Space));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // The repeated event must not bring a second blur; the list at the end holds just one.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    app_->RunFrame();
    EXPECT_FALSE(Input::GetKey(Key::Space));
    // The key goes up and the touch is cancelled without any release event. Losing focus alone
    // does not pause.
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(app_->IsPaused());
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    app_->RunFrame();
    EXPECT_EQ(recorder_->heard, (std::vector<std::string>{"blur", "focus"}));
}

TEST_F(ApplicationTest, ClosingPausesSavesAndQuits) {
    const auto folder = std::filesystem::temp_directory_path() / "application-close-test";
    // A folder left by an earlier run would spoil the count, which has to start from 0.
    std::filesystem::remove_all(folder);
    const std::vector<std::pair<const char*, std::function<void()>>> closers{
        {"quit event",
         [] {
             SDL_Event e{};
             e.type = SDL_QUIT;
             SDL_PushEvent(&e);
         }},
        {"window close", [this] { PushWindowEvent(SDL_WINDOWEVENT_CLOSE); }},
        {"Application::Quit", [] { Application::Quit(); }},
    };
    int pauses = 0;
    for (const auto& [name, close] : closers) {
        SCOPED_TRACE(name);
        Open({.window = {.width = kWidth, .height = kHeight}});
        std::string error;
        // A fresh store is read from the folder on each pass, so the check below proves that the
        // previous pass's pause was written to disk.
        PreferenceStore::SetMain(PreferenceStore::Open(folder, error));
        ASSERT_EQ(PreferenceStore::Main().GetInt("pauses"), pauses);
        close();
        // The same frame that takes the request sends blur, pause and quit, and then reports that
        // the loop is over.
        EXPECT_FALSE(app_->RunFrame());
        EXPECT_FALSE(app_->IsRunning());
        EXPECT_EQ(recorder_->heard, (std::vector<std::string>{"blur", "pause", "quit"}));
        PreferenceStore::SetMain(nullptr); // lets go of the folder
        ++pauses;
    }
    std::string error;
    EXPECT_EQ(PreferenceStore::Open(folder, error)->GetInt("pauses"), pauses);
    std::filesystem::remove_all(folder);
}

TEST_F(ApplicationTest, RunSleepsToTheTargetFrameRate) {
    constexpr int kFps = 20;
    constexpr int kFrames = 6;
    Open({.window = {.width = kWidth, .height = kHeight}, .drawEveryFrame = false});
    const int previous = Quality::TargetFrameRate();
    Quality::SetTargetFrameRate(kFps);
    int frames = 0;
    // Quits from inside the sixth update, which is what makes Run return.
    recorder_->onUpdate = [&frames] {
        if (++frames == kFrames) {
            Application::Quit();
        }
    };
    // std::clock counts processor time and steady_clock real time; a loop that sleeps uses little
    // of the first while the second goes on.
    const std::clock_t cpuStart = std::clock();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(app_->Run(), 0);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    Quality::SetTargetFrameRate(previous);
    // The callback refers to the local frame counter, so it must go before this function returns.
    recorder_->onUpdate = nullptr;
    // (6 - 1.5) / 20 = 0.225 s: six frames have five gaps, less half a frame of slack.
    EXPECT_GE(wall, (kFrames - 1.5) / kFps);
    EXPECT_LT(cpu, wall / 2) << "the loop spins rather than sleeps";
}

TEST_F(ApplicationTest, OnlyTheFramesAskedForAreDrawnAndCanBeRead) {
    Open({.window = {.width = kWidth, .height = kHeight},
          .fixedFrameRate = 60,
          .drawEveryFrame = false});
    SceneObject& object = World::Get().Create("camera");
    object.SetTag("MainCamera");
    Camera& camera = object.AddComponent<Camera>();
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = Color(1, 0, 0, 1);
    app_->RunFrame();
    // The camera is ready, but no drawing was asked for, so this frame draws nothing.
    EXPECT_EQ(Renderer::Stats().cameras, 0u);

    int shots = 0;
    std::vector<uint8_t> pixels;
    app_->DrawNextFrame([&] {
        ++shots;
        pixels = Renderer::ReadPixels();
    });
    // Two frames run after one request: the callback belongs to the first and must not be repeated
    // in the second.
    app_->RunFrame();
    app_->RunFrame();
    EXPECT_EQ(shots, 1);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(kWidth * kHeight * 4));
    // Four bytes per pixel: (250 * 300 + 150) * 4 = 300600 is the red byte of the middle pixel.
    const size_t centre = (static_cast<size_t>(kHeight / 2) * kWidth + kWidth / 2) * 4;
    EXPECT_EQ(pixels[centre], 255);
    EXPECT_EQ(pixels[centre + 1], 0);
    Destroy(object);
}

// A scene read ahead fills the engine's caches from its worker; closing the game in the middle of
// that must wait for it rather than let it write into what exit tears down.
TEST_F(ApplicationTest, ClosingWaitsForASceneBeingReadAhead) {
    // Written by the worker and read here, hence atomic. The worker holds a reference to it, so it
    // must have ended before this function does.
    std::atomic<bool> finished{false};
    Scenes::Register({"read ahead",
                      [&finished](const ProgressReport&) {
                          // Long enough that the worker is still busy when the application is
                          // closed below.
                          std::this_thread::sleep_for(std::chrono::milliseconds(200));
                          finished = true;
                      },
                      [] {}});
    Scenes::PrepareAhead("read ahead");
    app_.reset();
    EXPECT_TRUE(finished) << "the application closed with its worker still reading";
}
