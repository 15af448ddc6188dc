/*
 * Plays a person's mouse and keys into the running editor. Each gesture is queued as small feeds,
 * and the input hook set by Open takes one feed from the front of the queue each time it is
 * called, so events queued apart reach the editor in successive frames. A gesture then runs enough
 * frames to use up its feeds and let the editor react before it returns. Open must succeed before
 * any gesture, because they all run frames through the driver.
 */
#include "tests/editor/EditorSession.h"

#include "editor/TWMain.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

#include <cmath>
#include <cstdlib>

namespace editor_test {

namespace {

// Turns seconds into frame counts for Until and Hold: half a second is 30 frames.
constexpr int kFps = 60;
// Frames run after a gesture's feeds, for work the editor puts off to a later frame.
constexpr int kSettleFrames = 4;
// Channels summed: more than an edge's flicker.
constexpr int kPixelDifference = 48;
// Fewer changed pixels than this count as not drawn.
constexpr long kFewestPixels = 20;

// A point of the GUI (from the window's top left) as Input takes it (from the game area's lower
// left).
engine::Vec2 FromGui(float x, float y) {
    // The y axis is turned over before the offset comes off: in a window 1000 high with no offset,
    // y 0 becomes 999 and y 999 becomes 0.
    const engine::Vec2 offset = engine::Screen::Offset();
    return {x - offset.x, static_cast<float>(engine::Screen::WindowHeight() - 1) - y - offset.y};
}

} // namespace

// On failure the driver stays null and no hook is set, so only Main and Close may be used then.
bool EditorSession::Open(const std::filesystem::path& folder, std::string& error) {
    curbstorm::DriveOptions options;
    options.dataDir = folder;
    options.editor = true;
    options.width = kWidth;
    options.height = kHeight;
    options.drawEveryFrame = true;
    options.skipTutorial = true;
    driver_ = curbstorm::Driver::Boot(options, error);
    if (!driver_) {
        return false;
    }
    // The hook holds this session's address, so the session must not be moved while the driver
    // runs.
    driver_->App().SetInputHook([this] {
        if (!feeds_.empty()) {
            // Taken off the queue before it runs, so a feed may itself queue another.
            auto feed = std::move(feeds_.front());
            feeds_.pop_front();
            // An empty feed uses up its turn without input; calling it would throw.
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

// The condition is tested before each frame and once more after the last, so the default 20
// seconds give at most 1200 frames and 1201 tests. A condition that already holds runs no frame.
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

// Press and release are separate feeds, so the editor gets a frame with the button down.
void EditorSession::Click(engine::Vec2 at) {
    Queue([at] {
        engine::Input::FeedMouseMove(at);
        engine::Input::FeedMouseButton(engine::MouseButton::Left, true, at);
    });
    Queue([at] { engine::Input::FeedMouseButton(engine::MouseButton::Left, false, at); });
    // The hover, then the press, then the release and the deferred work.
    Frames(2 + kSettleFrames);
}

// The rectangle is looked up once, before any frame runs, so the control must stay where it is
// during the hover and the click.
bool EditorSession::Press(const std::string& caption) {
    engine::GuiRect rect;
    if (!engine::Gui::FindControl(caption, rect)) {
        return false;
    }
    const engine::Vec2 at = FromGui(rect.x + rect.width / 2, rect.y + rect.height / 2);
    // The pointer arrives a frame ahead of the button, so the control is hovered before it is
    // pressed.
    Queue([at] { engine::Input::FeedMouseMove(at); });
    Frames(1);
    Click(at);
    return true;
}

bool EditorSession::PressWith(engine::Key modifier, const std::string& caption) {
    Queue([modifier] { engine::Input::FeedKey(modifier, true); });
    Frames(1);
    const bool pressed = Press(caption);
    // Let go even when the control was not found, or the modifier would stay down for the next
    // gesture.
    Queue([modifier] { engine::Input::FeedKey(modifier, false); });
    Frames(kSettleFrames);
    return pressed;
}

bool EditorSession::ScrollOver(const std::string& caption, int notches) {
    engine::GuiRect rect;
    if (!engine::Gui::FindControl(caption, rect)) {
        return false;
    }
    const engine::Vec2 at = FromGui(rect.x + rect.width / 2, rect.y + rect.height / 2);
    Queue([at] { engine::Input::FeedMouseMove(at); });
    for (int i = 0; i < notches; ++i) {
        Queue([] { engine::Input::FeedMouseScroll(-1); });
    }
    // One frame for the move, one for each notch, then the settling: 4 notches take 9 frames.
    Frames(notches + 1 + kSettleFrames);
    return true;
}

void EditorSession::ClickAt(const engine::Vec3& world) {
    const engine::Vec3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    // Already measured from the game area's lower left, so FromGui is not needed here.
    const engine::Vec2 at(screen.x, screen.y);
    Queue([at] { engine::Input::FeedMouseMove(at); });
    Frames(1);
    Click(at);
}

std::vector<uint8_t> EditorSession::Picture() {
    std::vector<uint8_t> pixels;
    // The callback writes to a local by reference, so the frame that runs it must come before the
    // return.
    driver_->App().DrawNextFrame([&pixels] { pixels = engine::Renderer::ReadPixels(); });
    Frames(1);
    return pixels;
}

// Finds the object by difference: one picture with its meshes, one without, and the mean position
// of the pixels that changed is clicked. Parts hidden behind something else change nothing and so
// do not draw the aim.
bool EditorSession::ClickDrawn(engine::SceneObject& object) {
    const auto renderers = object.GetComponentsInChildren<engine::MeshRenderer>();
    const auto shown = Picture();
    for (engine::MeshRenderer* renderer : renderers) {
        renderer->SetEnabled(false);
    }
    const auto hidden = Picture();
    for (engine::MeshRenderer* renderer : renderers) {
        renderer->SetEnabled(true);
    }
    // The middle of the pixels that the object's meshes changed.
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    double sumX = 0;
    double sumY = 0;
    long count = 0;
    // Pictures of unequal size cannot be compared; the loop is then skipped and the count stays 0.
    for (size_t i = 0; i + 3 < shown.size() && shown.size() == hidden.size(); i += 4) {
        int difference = 0;
        for (size_t c = 0; c < 3; ++c) {
            difference += std::abs(shown[i + c] - hidden[i + c]);
        }
        // Red, green and blue are summed and alpha is left out: 16 in each gives 48 and is passed
        // over, 17, 16 and 16 give 49 and count.
        if (difference > kPixelDifference) {
            const auto pixel = static_cast<long>(i / 4);
            const long row = pixel / width;
            sumX += static_cast<double>(pixel % width);
            sumY += static_cast<double>(row);
            ++count;
        }
    }
    // This also keeps the division below from meeting a count of 0.
    if (count < kFewestPixels) {
        return false;
    }
    // Rows run from the top but Input counts from the bottom: in a picture 1000 high, mean row 300
    // becomes y 699.
    const engine::Vec2 at(static_cast<float>(sumX / count),
                          static_cast<float>(height - 1) - static_cast<float>(sumY / count));
    Queue([at] { engine::Input::FeedMouseMove(at); });
    Frames(1);
    Click(at);
    return true;
}

// The release is queued only after the held frames have run. With 0 seconds both feeds wait
// together and the hold becomes a tap.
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

// The modifier goes down first and comes up last, each event in its own frame; the two extra
// frames make room for the four feeds.
void EditorSession::HoldWith(engine::Key modifier, engine::Key key) {
    Queue([modifier] { engine::Input::FeedKey(modifier, true); });
    Queue([key] { engine::Input::FeedKey(key, true); });
    Queue([key] { engine::Input::FeedKey(key, false); });
    Queue([modifier] { engine::Input::FeedKey(modifier, false); });
    Frames(kSettleFrames + 2);
}

// One feed carries all four events, unlike HoldWith, so no frame ever starts with either key down.
void EditorSession::Chord(engine::Key modifier, engine::Key key) {
    Queue([modifier, key] {
        engine::Input::FeedKey(modifier, true);
        engine::Input::FeedKey(key, true);
        engine::Input::FeedKey(key, false);
        engine::Input::FeedKey(modifier, false);
    });
    Frames(kSettleFrames);
}

void EditorSession::Type(const std::string& text) {
    Queue([text] { engine::Input::FeedText(text); });
    Frames(kSettleFrames);
}

} // namespace editor_test
