/*
 * Opens an SDL window with a GL ES context and converts window coordinates into the game's pixels.
 * Create depends on its order: hints and the driver choice come before video starts, and the
 * window before its context. A failure at any of its checks fills the error and returns null, and
 * Impl releases what was already made. RefreshScreen copies the drawable size into Screen, which
 * both coordinate methods read, so it has to run again after the size changes.
 */
#include "engine/platform/Window.h"

#include "engine/scene/Screen.h"

#include <SDL.h>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <string_view>

namespace engine {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    float widestAspect = 0;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    // The context goes before the window it was made for. Either may be null when Create gave up
    // halfway.
    ~Impl() {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
    }
};

namespace {

void SetHints() {
    // Touches and the mouse each feed Input once; neither pretends to be the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // EGL on X11 too, so that GL ES means the same library everywhere.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

// SDL reads these when it loads the GL library and creates the window and context, so they have to
// be set before all three.
void SetContextAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// A variable that is set but empty counts as not set.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Only the drivers of the displays that the environment names: SDL would otherwise try the others
// (with their complaints) and fall back on drawing offscreen, which is a choice to make.
std::optional<std::string> ChooseDrivers() {
    // A driver named by the user stands: the hint is left alone and no display is required.
    if (Set("SDL_VIDEODRIVER")) {
        return std::nullopt;
    }
    std::string drivers = Set("DISPLAY") ? "x11" : "";
    if (Set("WAYLAND_DISPLAY")) {
        drivers += drivers.empty() ? "wayland" : ",wayland";
    }
    if (drivers.empty()) {
        return "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
    }
    // SDL tries the names in order, so with both displays set, "x11,wayland" tries X11 first. The
    // hint only matters before video is initialised.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    return std::nullopt;
}

// Gives a suffix for the error text, such as " (DISPLAY=:0)", or nothing when neither variable is
// set.
std::string DisplayNames() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (Set(variable)) {
            names += fmt::format("{}{}={}", names.empty() ? " (" : ", ", variable,
                                 std::getenv(variable));
        }
    }
    return names.empty() ? names : names + ")";
}

// True when SDL ended up offscreen though SDL_VIDEODRIVER does not mention it. A list such as
// "wayland,offscreen" counts as asking for it.
bool UnaskedOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return driver == "offscreen" &&
           !(asked && std::string_view(asked).find(driver) != std::string_view::npos);
}

// Video and the GL library stay up for the process's life once a window has used them: shut
// down, the driver leaves behind memory that leak checkers report, and the next window would load
// it all again.
bool InitVideoOnce() {
    static bool ready = false;
    if (!ready && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SetContextAttributes(); // they choose the library
        ready = SDL_GL_LoadLibrary(nullptr) == 0;
        if (!ready) {
            // Balances the init above, so a later Create can try again from the start, as ready is
            // still false.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
    return ready;
}

uint32_t WindowFlags(const WindowOptions& options) {
    uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return options.fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

} // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    SetHints();
    if (const auto missing = ChooseDrivers()) {
        error = fmt::format("cannot open a window: {}", *missing);
        return nullptr;
    }
    if (!InitVideoOnce()) {
        error = fmt::format("cannot open a window: {}{}", SDL_GetError(), DisplayNames());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->widestAspect = options.widestAspect;
    if (UnaskedOffscreen()) {
        error = "cannot open a window: no display could be opened";
        return nullptr;
    }
    impl->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, WindowFlags(options));
    if (!impl->window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    impl->context = SDL_GL_CreateContext(impl->window);
    if (!impl->context) {
        error = fmt::format("cannot make an OpenGL ES 3.0 context: {}", SDL_GetError());
        return nullptr;
    }
    // Acts on the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // The constructor is private, which rules out make_unique here.
    std::unique_ptr<Window> window(new Window(std::move(impl)));
    window->RefreshScreen();
    return window;
}

Window::Window(std::unique_ptr<Impl> impl)
    : impl_(std::move(impl)) {}

// Defaulted here rather than in the header, because unique_ptr can only delete Impl where its
// definition is known.
Window::~Window() = default;

void Window::Swap() {
    SDL_GL_SwapWindow(impl_->window);
}

void Window::SetShape(const WindowShape& shape) {
    // Stored first, as RefreshScreen below fits the game with it even when the window keeps its
    // size.
    impl_->widestAspect = shape.widestAspect;
    // The desktop full-screen flag includes this bit, so the test covers windows created by
    // WindowFlags too.
    const bool fullscreen = (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
    if (!fullscreen && shape.width > 0 && shape.height > 0) {
        SDL_SetWindowSize(impl_->window, shape.width, shape.height);
    }
    RefreshScreen();
}

void Window::RefreshScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(impl_->window, &width, &height);
    Screen::FitWindow(width, height, impl_->widestAspect);
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(impl_->window);
    // A display without a usable density leaves Screen's earlier value in place.
    if (display >= 0 && SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        Screen::SetDpi(dpi);
    }
}

Vec2 Window::ToPixels(float x, float y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(impl_->window, &width, &height);
    // Avoids dividing by zero while the window has no size; y is still flipped.
    if (width <= 0 || height <= 0) {
        return Vec2(x, static_cast<float>(Screen::Height() - 1) - y);
    }
    // Window points to drawable pixels, then into the game's area.
    const float scaleX = static_cast<float>(Screen::WindowWidth()) / static_cast<float>(width);
    const float scaleY = static_cast<float>(Screen::WindowHeight()) / static_cast<float>(height);
    // In a window of 540x960 points with 1080x1920 pixels the scale is 2, so the point (10, 20)
    // becomes (20, 1919 - 40) = (20, 1879) before the offset is taken away.
    const Vec2 inWindow(x * scaleX, static_cast<float>(Screen::WindowHeight() - 1) - y * scaleY);
    return inWindow - Screen::Offset();
}

// Needs no window size in points: on 1080x1920 pixels, (0.5, 0.25) becomes (540, 1439) before the
// offset.
Vec2 Window::FractionToPixels(float x, float y) const {
    const auto width = static_cast<float>(Screen::WindowWidth());
    const auto height = static_cast<float>(Screen::WindowHeight());
    return Vec2(x * width, height - 1 - y * height) - Screen::Offset();
}

uint32_t Window::Id() const {
    return SDL_GetWindowID(impl_->window);
}

} // namespace engine
