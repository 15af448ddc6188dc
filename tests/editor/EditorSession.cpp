#include "tests/editor/EditorSession.h"

#include "editor/TWMain.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"

#include <cmath>

namespace editor_test {

namespace {

constexpr int kFps = 60;
constexpr int kSettleFrames = 4;

// A point of the GUI (from the window's top left) as Input takes it (from the game area's lower
// left).
engine::Vec2 FromGui(float x, float y) {
    const engine::Vec2 offset = engine::Screen::Offset();
    return {x - offset.x, static_cast<float>(engine::Screen::WindowHeight() - 1) - y - offset.y};
}

} // namespace

bool EditorSession::Open(const std::filesystem::path& folder, std::string& error) {
    TWMain::DesktopScreens = true;
    curbstorm::DriveOptions options;
    options.dataDir = folder;
    options.scene = "Editor";
    options.width = kWidth;
    options.height = kHeight;
    options.drawEveryFrame = true;
    options.skipTutorial = true;
    driver_ = curbstorm::Driver::Boot(options, error);
    if (!driver_) {
        return false;
    }
    driver_->App().SetInputHook([this] {
        if (!feeds_.empty()) {
            auto feed = std::move(feeds_.front());
            feeds_.pop_front();
            if (feed) {
                feed();
            }
        }
    });
    return true;
}

TWMain* EditorSession::Main() const {
    return TWMain::Instance();
}

void EditorSession::Queue(std::function<void()> feed) {
    feeds_.push_back(std::move(feed));
}

void EditorSession::Frames(int count) {
    driver_->RunFrames(count);
}

bool EditorSession::Until(const std::function<bool()>& done, double seconds) {
    const long frames = std::lround(seconds * kFps);
    for (long i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        Frames(1);
    }
    return done();
}

void EditorSession::Click(engine::Vec2 at) {
    Queue([at] {
        engine::Input::FeedMouseMove(at);
        engine::Input::FeedMouseButton(engine::MouseButton::Left, true, at);
    });
    Queue([at] { engine::Input::FeedMouseButton(engine::MouseButton::Left, false, at); });
    // The hover, then the press, then the release and the deferred work.
    Frames(2 + kSettleFrames);
}

bool EditorSession::Press(const std::string& caption) {
    engine::GuiRect rect;
    if (!engine::Gui::FindControl(caption, rect)) {
        return false;
    }
    const engine::Vec2 at = FromGui(rect.x + rect.width / 2, rect.y + rect.height / 2);
    Queue([at] { engine::Input::FeedMouseMove(at); });
    Frames(1);
    Click(at);
    return true;
}

bool EditorSession::PressWith(engine::Key modifier, const std::string& caption) {
    Queue([modifier] { engine::Input::FeedKey(modifier, true); });
    Frames(1);
    const bool pressed = Press(caption);
    Queue([modifier] { engine::Input::FeedKey(modifier, false); });
    Frames(kSettleFrames);
    return pressed;
}

void EditorSession::ClickAt(const engine::Vec3& world) {
    const engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    const engine::Vec2 at(screen.x, screen.y);
    Queue([at] { engine::Input::FeedMouseMove(at); });
    Frames(1);
    Click(at);
}

void EditorSession::Hold(engine::Key key, double seconds) {
    Queue([key] { engine::Input::FeedKey(key, true); });
    Frames(static_cast<int>(std::lround(seconds * kFps)));
    Queue([key] { engine::Input::FeedKey(key, false); });
    Frames(kSettleFrames);
}

void EditorSession::Tap(engine::Key key) {
    Queue([key] { engine::Input::FeedKey(key, true); });
    Queue([key] { engine::Input::FeedKey(key, false); });
    Frames(kSettleFrames);
}

void EditorSession::HoldWith(engine::Key modifier, engine::Key key) {
    Queue([modifier] { engine::Input::FeedKey(modifier, true); });
    Queue([key] { engine::Input::FeedKey(key, true); });
    Queue([key] { engine::Input::FeedKey(key, false); });
    Queue([modifier] { engine::Input::FeedKey(modifier, false); });
    Frames(kSettleFrames + 2);
}

void EditorSession::Type(const std::string& text) {
    Queue([text] { engine::Input::FeedText(text); });
    Frames(kSettleFrames);
}

} // namespace editor_test
