#pragma once
// The program's window with its OpenGL ES 3.0 context, current on the main thread. It keeps
// Screen's size (drawable pixels) and density up to date. Under SDL_VIDEODRIVER=offscreen it has
// no window on screen yet draws the same pixels.
//
//     std::string error;
//     auto window = Window::Create({.title = "Game", .width = 540, .height = 960}, error);
//     if (!window) { fmt::print(stderr, "{}\n", error); return 1; }
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A window's size in points and the widest shape the game fills in it (see WindowOptions).
struct WindowShape {
    int width = 0;
    int height = 0;
    float widestAspect = 0;
};

struct WindowOptions {
    std::string title = "Window";
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    // Waits for the display's refresh at each swap.
    bool vsync = true;
    // The widest shape (width / height) the game fills; a wider window shows it centred between
    // bars. 0 fills any window.
    float widestAspect = 0;
};

class Window {
public:
    // The window, or none with the reason in `error` (no display, no GL ES 3.0).
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void Swap();
    // Resizes the window (a full-screen one keeps its size) and fits the game to the new shape.
    void SetShape(const WindowShape& shape);
    // Reads the drawable size and the density into Screen.
    void RefreshScreen();
    // A point in window coordinates (from the top left) as pixels from the lower left.
    Vec2 ToPixels(float x, float y) const;
    // A point in fractions of the window (from the top left) as pixels from the lower left.
    Vec2 FractionToPixels(float x, float y) const;
    uint32_t Id() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
