/*
 * Drives the program frame by frame: Run() repeats RunFrame(), which either plays a whole game
 * frame or, while paused, only polls events. Window events come back through the pump as focus,
 * shown and close calls, which change the running, paused and focused flags that the loop reads.
 * Quit() and Reshape() are static, so they leave their requests in process-wide slots, which the
 * loop looks at after and at the start of a frame.
 */
#include "engine/platform/Application.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/net/Http.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/KeyGestures.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/PreferenceStore.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <utility>

namespace engine {

namespace {

constexpr int kPausedWaitMilliseconds = 100;

std::atomic<bool>& QuitAsked() {
    static std::atomic<bool> asked{false};
    return asked;
}

std::optional<WindowShape>& ShapeAsked() {
    static std::optional<WindowShape> asked;
    return asked;
}

} // namespace

std::unique_ptr<Application> Application::Create(const ApplicationOptions& options,
                                                 std::string& error) {
    WindowOptions windowOptions = options.window;
    // Waiting for the display would hold back fixed frames, which are meant to follow one another
    // at once.
    windowOptions.vsync = windowOptions.vsync && options.fixedFrameRate <= 0;
    auto window = Window::Create(windowOptions, error);
    if (!window) {
        return nullptr;
    }
    if (!Renderer::Initialize()) {
        error = "cannot draw: the OpenGL ES 3.0 context is not usable";
        return nullptr;
    }
    Audio::Initialize();
    // The slots outlive any one application, so a request left in them would otherwise act on the
    // new one's first frame.
    QuitAsked() = false;
    ShapeAsked().reset();
    return std::unique_ptr<Application>(new Application(options, std::move(window)));
}

Application::Application(const ApplicationOptions& options, std::unique_ptr<Window> window)
    : options_(options)
    , window_(std::move(window))
    , pump_(*window_) {}

Application::~Application() {
    Close();
    // A scene read ahead on its worker would otherwise write into caches that go at exit.
    Scenes::Shutdown();
    // An open connection would hold up a server's shutdown, in this process or another.
    Http::Shutdown();
    Audio::Shutdown();
    Renderer::Shutdown();
}

int Application::Run() {
    while (RunFrame()) {
        if (paused_) {
            // The sleep ends at the first event, and a Quit() that brings no event is noticed
            // after about 100 ms at most.
            pump_.Wait(kPausedWaitMilliseconds);
        } else if (options_.fixedFrameRate <= 0) {
            pacer_.Wait(Quality::TargetFrameRate());
        }
    }
    return 0;
}

bool Application::RunFrame() {
    if (!running_) {
        return false;
    }
    if (paused_) {
        FrameLoop::BeginInput();
        pump_.Poll(*this);
    } else {
        RunGameFrame(NextFrameSeconds());
    }
    // Looked at after the frame, so a close that arrives during polling still lets that frame
    // finish.
    if (closeRequested_ || QuitAsked()) {
        Close();
    }
    return running_;
}

double Application::NextFrameSeconds() {
    if (options_.fixedFrameRate > 0) {
        return 1.0 / options_.fixedFrameRate;
    }
    return pacer_.Tick(Quality::TargetFrameRate());
}

void Application::RunGameFrame(double seconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // Emptied as it is read, so a request is applied once; of several made before this point, the
    // last wins.
    if (const auto shape = std::exchange(ShapeAsked(), std::nullopt)) {
        window_->SetShape(*shape);
    }
    FrameLoop::BeginTime(seconds);
    FrameLoop::BeginInput();
    pump_.Poll(*this);
    if (inputHook_) {
        inputHook_();
    }
    FrameLoop::ProcessInput();
    FrameLoop::Logic();
    const auto drawStart = Clock::now();
    if (ShouldDraw()) {
        Present();
    }
    const auto drawEnd = Clock::now();
    FrameLoop::Finish();
    const std::chrono::duration<double> draw = drawEnd - drawStart;
    const std::chrono::duration<double> whole = Clock::now() - start;
    // With 10 ms in all and 4 ms of drawing, logic gets 6 ms, FrameLoop::Finish() included.
    times_ = {whole.count() - draw.count(), draw.count()};
}

void Application::Present() {
    FrameLoop::Draw();
    if (options_.finishDrawing) {
        Renderer::Finish();
    }
    // Emptied before the call, so that a callback which itself calls DrawNextFrame() keeps its new
    // request.
    if (const auto onDrawn = std::exchange(onDrawn_, nullptr)) {
        onDrawn();
    }
    window_->Swap();
}

void Application::DrawNextFrame(std::function<void()> onDrawn) {
    drawNext_ = true;
    onDrawn_ = std::move(onDrawn);
}

bool Application::ShouldDraw() {
    const bool draw = options_.drawEveryFrame || drawNext_;
    drawNext_ = false;
    return draw;
}

void Application::SetFocus(bool focused) {
    // Done on each loss, even a repeated one: once the focus is gone, the release of a held key
    // may never arrive here, and the key would stay down.
    if (!focused) {
        Input::ReleaseAll();
        KeyGestures::Cancel();
        pump_.ReleaseFingers();
    }
    if (focused != focused_) {
        focused_ = focused;
        World::Get().NotifyFocus(focused);
    }
}

void Application::Suspend() {
    if (paused_ || !running_) {
        return;
    }
    SetFocus(false);
    paused_ = true;
    World::Get().NotifyPause(true);
}

void Application::Resume() {
    if (!paused_ || !running_) {
        return;
    }
    paused_ = false;
    pacer_.Reset(); // the time spent away is no frame's time
    World::Get().NotifyPause(false);
    SetFocus(true);
}

void Application::Close() {
    if (!running_) {
        return;
    }
    // Must come while running_ is still true, since Suspend() does nothing afterwards. An app that
    // is already paused is not told of the pause again.
    Suspend();
    PreferenceStore::Main().Save();
    World::Get().NotifyQuit();
    running_ = false;
}

void Application::Quit() {
    QuitAsked() = true;
}

void Application::Reshape(const WindowShape& shape) {
    ShapeAsked() = shape;
}

void Application::OnFocus(bool focused) {
    // While paused, focus events are dropped; Resume() gives the focus back itself.
    if (!paused_) {
        SetFocus(focused);
    }
}

void Application::OnShown(bool shown) {
    shown ? Resume() : Suspend();
}

} // namespace engine
