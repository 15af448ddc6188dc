/*
 * Boots the game offscreen and carries out drive commands by running its frames. Boot makes the
 * Driver and calls Start, which opens the data folder, applies the options, creates the
 * application and starts the scenes, in that order. Run then chooses a method by verb; input goes
 * through gestures_, and FinishGesture runs frames until those steps are used up. The input hook
 * set in Start joins the parts: it lets the autopilot queue a gesture and then feeds one step.
 * Frames pass here through RunFrame alone, so time in a script is counted in frames.
 */
#include "tools/drive/Driver.h"

#include "app/DriveProbe.h"
#include "app/EditorScene.h"
#include "app/Program.h"
#include "core/GameData.h"
#include "editor/TWMain.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UiControls.h"
#include "tools/drive/KeyNames.h"
#include "tools/drive/StateReport.h"

#include <cmath>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>

namespace curbstorm {

namespace {

constexpr double kDefaultUntilSeconds = 60;
constexpr float kSwipePixels = 120.0f;
// How long Press follows a moving control: 120 frames at 60 frames a second.
constexpr double kSettleSeconds = 2;

engine::Vec2 ScreenCentre() {
    return {static_cast<float>(engine::Screen::Width()) * 0.5f,
            static_cast<float>(engine::Screen::Height()) * 0.5f};
}

std::filesystem::path MakeScratchFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "curbstorm-drive-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so `pattern` holds the real path afterwards.
    // An empty path means that no folder could be made.
    return mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
}

// Gives the first control of that name, or null. The pointer reaches into the caller's vector, so
// that vector must outlive it.
const engine::ControlView* FindControl(const std::vector<engine::ControlView>& controls,
                                       const std::string& name) {
    for (const engine::ControlView& control : controls) {
        if (control.name == name) {
            return &control;
        }
    }
    return nullptr;
}

// Where the control can be pressed now, or none.
std::optional<engine::Rect> PressableAt(const std::string& name) {
    const auto controls = engine::UiControls::Controls();
    const engine::ControlView* control = FindControl(controls, name);
    if (!control || !control->pressable) {
        return std::nullopt;
    }
    return control->screen;
}

// Exact comparison is meant: any change between two frames, however small, counts as still moving.
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

} // namespace

Driver::Driver(const DriveOptions& options)
    : options_(options) {}

std::unique_ptr<Driver> Driver::Boot(const DriveOptions& options, std::string& error) {
    // No window and no sound device: the same pixels, no noise.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The last argument is 0 here, so a sound driver already set in the environment is kept, while
    // the video driver above is replaced in any case.
    setenv("ALSOFT_DRIVERS", "null", 0);
    // The constructor is private, which rules out make_unique. If Start fails, the destructor
    // still runs and clears up whatever was set up so far.
    std::unique_ptr<Driver> driver(new Driver(options));
    if (!driver->Start(error)) {
        return nullptr;
    }
    return driver;
}

bool Driver::Start(std::string& error) {
    std::filesystem::path folder = options_.dataDir;
    if (folder.empty()) {
        // Stays empty when the caller names a data folder. The destructor goes by this, so it
        // deletes a folder made here and leaves the caller's alone.
        scratchFolder_ = MakeScratchFolder();
        folder = scratchFolder_;
    }
    // An empty folder skips OpenDataFolder, so no reason has been written and the general message
    // below stands in.
    if (folder.empty() || !Program::OpenDataFolder(folder, error)) {
        error = error.empty() ? "cannot make a data folder" : error;
        return false;
    }
    engine::Random::Seed(options_.seed);
    engine::Scenes::SetBackgroundLoading(false);
    if (options_.clock) {
        engine::Clock::Set(*options_.clock);
    }
    DriveProbe::SetWallets(options_.coins, options_.gems);
    DriveProbe::HideDevelopmentNotice();
    if (options_.skipTutorial) {
        DriveProbe::SkipTutorial();
    }
    GameData::IsInvincible = options_.invincible;
    if (!options_.level.empty() && !DriveProbe::UseLevel(options_.level, options_.speed, error)) {
        return false;
    }
    engine::ApplicationOptions app;
    // The editor's screens want a landscape window, the game a portrait area.
    const float widest = options_.editor ? 0 : Program::kWidestAspect;
    app.window = {"Curbstorm", options_.width, options_.height, false, false, widest};
    app.fixedFrameRate = options_.fps;
    app.drawEveryFrame = options_.drawEveryFrame;
    app.finishDrawing = options_.drawEveryFrame;
    app_ = engine::Application::Create(app, error);
    if (!app_) {
        return false;
    }
    // The autopilot goes first so that a gesture it queues can begin in the same frame. The hook
    // holds `this`, so the application must not outlive gestures_ and autopilot_.
    app_->SetInputHook([this] {
        autopilot_.Step(gestures_, 1.0f / static_cast<float>(options_.fps));
        gestures_.Feed();
    });
    if (options_.editor) {
        TWMain::DesktopScreens = true;
    }
    const std::string scene = options_.editor ? std::string(EditorScene::kName) : options_.scene;
    Program::StartScenes(scene);
    // An unknown name is noticed by its result: the active scene is not the one asked for. With no
    // name given there is nothing to compare.
    if (!scene.empty() && engine::Scenes::ActiveName() != scene) {
        error = fmt::format("--scene: there is no scene named '{}'", scene);
        return false;
    }
    return true;
}

// The order matters. app_ is declared before gestures_ and autopilot_, so left to itself it would
// be destroyed after them, although its hook uses both. The scratch folder goes last, once the
// application and the services are down.
Driver::~Driver() {
    app_.reset();
    Program::StopServices();
    if (!scratchFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(scratchFolder_, ignored);
    }
}

long Driver::SecondsToFrames(double seconds) const {
    // Rounds to the nearest frame: at 60 frames a second 0.5 s is 30 frames, and 0.005 s is 0.3 of
    // a frame and so none.
    return std::lround(seconds * options_.fps);
}

void Driver::RunFrames(long frames) {
    // Ends early when RunFrame returns false, so fewer frames than asked for may have run.
    for (long i = 0; i < frames && app_->RunFrame(); ++i) {
    }
}

// Runs until the queue is empty, then one frame more, so that the next command starts after a
// frame without a step of this gesture. A swipe has six steps and so takes seven frames. Steps
// queued by the autopilot in the meantime are waited for too.
void Driver::FinishGesture() {
    while (gestures_.Busy() && app_->RunFrame()) {
    }
    RunFrames(1);
}

void Driver::MoveClockOn(double hours) {
    constexpr double kSecondsPerHour = 3600;
    // Rounded to whole seconds: 0.5 hours moves the clock by 1800 s.
    const auto jump = std::chrono::seconds(std::llround(hours * kSecondsPerHour));
    engine::Clock::Set(engine::Clock::Now() + jump);
}

// Expects a command that came from ParseDriveCommand: arguments are indexed and numbers
// dereferenced without a check.
bool Driver::Run(const DriveCommand& command, std::string& output, std::string& error) {
    const auto& args = command.args;
    switch (command.verb) {
    case DriveVerb::Wait:
        RunSeconds(*ParseNumber(args[0]));
        return true;
    case DriveVerb::Until:
        return Until(args[0], args.size() > 1 ? *ParseNumber(args[1]) : kDefaultUntilSeconds,
                     error);
    case DriveVerb::Press:
        return Press(args[0], error);
    case DriveVerb::Swipe:
        return Swipe(args[0]);
    case DriveVerb::Tap:
        gestures_.Tap(ScreenCentre());
        FinishGesture();
        return true;
    case DriveVerb::DoubleTap:
        gestures_.DoubleTap(ScreenCentre());
        FinishGesture();
        return true;
    case DriveVerb::Tilt:
        // No frame runs here. The tilt is fed from the next frame on and holds until another
        // `tilt` changes it.
        gestures_.Tilt(static_cast<float>(*ParseNumber(args[0])));
        return true;
    case DriveVerb::Key:
        return Key(args[0], error);
    case DriveVerb::Suspend:
        app_->Suspend();
        return true;
    case DriveVerb::Resume:
        app_->Resume();
        return true;
    case DriveVerb::Clock:
        MoveClockOn(*ParseNumber(args[0]));
        return true;
    case DriveVerb::Autopilot:
        autopilot_.SetEnabled(args[0] == "on");
        return true;
    case DriveVerb::State:
        output = StateReport();
        return true;
    case DriveVerb::Shot:
        return Shot(args[0], error);
    }
    return true;
}

bool Driver::Until(const std::string& name, double seconds, std::string& error) {
    const long frames = SecondsToFrames(seconds);
    std::optional<engine::Rect> before;
    // The first look comes before any frame, so a screen already at rest succeeds at once. A
    // control needs the same place in two looks running, hence at least one frame.
    for (long i = 0; i <= frames; ++i) {
        // A control still sliding in would move from under a tap.
        const auto at = PressableAt(name);
        if (DriveProbe::ScreenAtRest(name) || (at && before && SameRect(*at, *before))) {
            return true;
        }
        // Also stores none when the control is gone, so one that comes back has to be seen at rest
        // afresh.
        before = at;
        RunFrames(1);
    }
    error = fmt::format("until {}: neither that screen at rest nor that control after {} s", name,
                        seconds);
    return false;
}

bool Driver::Press(const std::string& name, std::string& error) {
    // The list is kept in a local because `control` points into it.
    const auto controls = engine::UiControls::Controls();
    const engine::ControlView* control = FindControl(controls, name);
    if (!control) {
        error = fmt::format("press {}: no such control on screen", name);
        return false;
    }
    if (!control->pressable) {
        error = fmt::format("press {}: the control is hidden, off screen or covered", name);
        return false;
    }
    // A control that is still moving is pressed where it comes to rest.
    engine::Rect at = control->screen;
    // A control seen at x 300, then 310, then 310 again is tapped at 310 after two frames. One
    // that never rests is tapped at its last place when the time is up.
    for (long i = 0; i < SecondsToFrames(kSettleSeconds); ++i) {
        RunFrames(1);
        const auto now = PressableAt(name);
        if (!now) {
            error = fmt::format("press {}: the control went out of reach", name);
            return false;
        }
        if (SameRect(*now, at)) {
            break;
        }
        at = *now;
    }
    gestures_.Tap(at.Center());
    FinishGesture();
    return true;
}

bool Driver::Swipe(const std::string& direction) {
    // The parser has let through just four words, so the final branch means "down".
    engine::Vec2 by{0};
    if (direction == "left") {
        by.x = -kSwipePixels;
    } else if (direction == "right") {
        by.x = kSwipePixels;
    } else if (direction == "up") {
        by.y = kSwipePixels; // screen y grows upward
    } else {
        by.y = -kSwipePixels;
    }
    gestures_.Swipe(ScreenCentre(), by);
    FinishGesture();
    return true;
}

bool Driver::Key(const std::string& name, std::string& error) {
    const auto chord = ParseKeyChord(name);
    if (!chord) {
        error = fmt::format("key {}: no such key", name);
        return false;
    }
    gestures_.PressKeys(*chord);
    FinishGesture();
    return true;
}

bool Driver::Shot(const std::string& file, std::string& error) {
    bool saved = false;
    // `saved` is captured by reference, which works because the frame is run below, before this
    // method returns. It stays false if the picture was not written, and that becomes the error.
    app_->DrawNextFrame([&saved, file] { saved = engine::Renderer::SavePng(file); });
    RunFrames(1);
    if (!saved) {
        error = fmt::format("shot {}: the picture could not be saved", file);
    }
    return saved;
}

} // namespace curbstorm
