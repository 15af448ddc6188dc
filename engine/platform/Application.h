#pragma once
// The program's frame loop over its window: events into Input, then the frame's steps (see
// FrameLoop), paced to Quality::TargetFrameRate() or, on a fixed frame time, as fast as it goes.
// Minimising or hiding the window pauses the app and restoring resumes it; closing it pauses the
// app, saves the preference store, tells the objects that it quits and ends the loop.
//
//     std::string error;
//     auto app = Application::Create({.window = {.title = "Game"}}, error);
//     if (!app) { fmt::print(stderr, "{}\n", error); return 1; }
//     return app->Run();
#include "engine/platform/EventPump.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowEvents.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// How long the last frame's work took, in seconds of wall time.
struct FrameTimes {
    double logic = 0; // everything but drawing
    double draw = 0;  // drawing, waited for when ApplicationOptions::finishDrawing is set
};

struct ApplicationOptions {
    WindowOptions window;
    // Frames of exactly 1/fixedFrameRate s of game time, one after another without waiting;
    // 0 for frames of real time at the target rate.
    int fixedFrameRate = 0;
    // When false, only the frames asked for with DrawNextFrame() are drawn.
    bool drawEveryFrame = true;
    // Waits for the GPU at the end of each drawing, so that FrameTimes::draw measures it whole.
    bool finishDrawing = false;
};

class Application final : private WindowEvents {
public:
    // The application with its window, renderer and sound (silent without a device); none, with
    // the reason in `error`, when there is no display.
    static std::unique_ptr<Application> Create(const ApplicationOptions& options,
                                               std::string& error);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    // Closes the app if it still runs, then shuts HTTP down first, sound and drawing after.
    ~Application() override;

    // Runs frames until the app is closed; the exit code.
    int Run();
    // One frame, or only the events while paused; false once the app has closed.
    bool RunFrame();
    // Draws the next frame even when frames are not drawn; `onDrawn` runs once it is drawn and
    // before the swap, while its pixels can still be read (for a screenshot).
    void DrawNextFrame(std::function<void()> onDrawn = {});
    void SetDrawEveryFrame(bool draw) { options_.drawEveryFrame = draw; }

    // Runs every frame after the window's events and before anything reads them, so that a
    // program driving the game can feed Input as a player would.
    void SetInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

    // As when the app goes to the background and comes back.
    void Suspend();
    void Resume();
    // As when the window is closed.
    void Close();
    // Asks the running app to close at the end of this frame.
    static void Quit();
    // Asks for the window in that shape from the start of the next frame, so that no frame is
    // laid out for one size and drawn at another.
    static void Reshape(const WindowShape& shape);

    const FrameTimes& LastFrameTimes() const { return times_; }
    bool IsRunning() const { return running_; }
    bool IsPaused() const { return paused_; }
    Window& window() { return *window_; }

private:
    Application(const ApplicationOptions& options, std::unique_ptr<Window> window);
    double NextFrameSeconds();
    void RunGameFrame(double seconds);
    bool ShouldDraw();
    void Present();
    void SetFocus(bool focused);

    void OnFocus(bool focused) override;
    void OnShown(bool shown) override;
    void OnCloseRequested() override { closeRequested_ = true; }
    void OnResized() override { window_->RefreshScreen(); }

    ApplicationOptions options_;
    std::unique_ptr<Window> window_;
    EventPump pump_;
    FramePacer pacer_;
    bool running_ = true;
    bool paused_ = false;
    bool focused_ = true;
    bool closeRequested_ = false;
    bool drawNext_ = false;
    std::function<void()> inputHook_;
    FrameTimes times_;
    std::function<void()> onDrawn_;
};

} // namespace engine
