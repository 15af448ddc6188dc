#pragma once
// The desktop editor booted through the driver, drawn every frame so that its screens run, and
// used as a person would: presses on the controls where they were drawn, keys held for a while,
// clicks on meshes in the 3-D view.
#include "tools/drive/Driver.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TWMain;

namespace engine {
class SceneObject;
}

namespace editor_test {

class EditorSession {
public:
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 1000;

    // Opens the editor on the data folder; false, with the reason, when it cannot.
    bool Open(const std::filesystem::path& folder, std::string& error);
    curbstorm::Driver& Driver() { return *driver_; }
    // Closes the game as if its window were closed.
    void Close() { driver_.reset(); }
    TWMain* Main() const;

    void Frames(int count);
    // Until the condition holds; false after that much game time.
    bool Until(const std::function<bool()>& done, double seconds = 20);
    // Presses the control of that caption; false when it was not drawn.
    bool Press(const std::string& caption);
    // The same with a key held down from before the press until its work has run.
    bool PressWith(engine::Key modifier, const std::string& caption);
    // Turns the mouse wheel that many notches towards the user over the control of that caption;
    // false when it was not drawn.
    bool ScrollOver(const std::string& caption, int notches);
    // Clicks the mesh nearest the camera at that world point.
    void ClickAt(const engine::Vec3& world);
    // Clicks the middle of where the object is drawn, as found in the picture, as a person
    // aims; false when it does not show.
    bool ClickDrawn(engine::SceneObject& object);
    void Hold(engine::Key key, double seconds);
    void Tap(engine::Key key);
    void HoldWith(engine::Key modifier, engine::Key key);
    // The chord pressed and let go within one frame, as a quick hand does between two frames.
    void Chord(engine::Key modifier, engine::Key key);
    void Type(const std::string& text);
    // The game's area as drawn by the next frame, RGBA, top row first.
    std::vector<uint8_t> Picture();

private:
    void Queue(std::function<void()> feed);
    void Click(engine::Vec2 at);

    std::unique_ptr<curbstorm::Driver> driver_;
    std::deque<std::function<void()>> feeds_;
};

} // namespace editor_test
