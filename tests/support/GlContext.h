#pragma once
// A hidden window with a GL ES 3.0 context for tests, on SDL's offscreen driver through the
// engine's own window, with the renderer initialised over it; Screen matches the window.
#include <memory>

namespace engine {
class Window;
}

namespace test {

class GlContext {
public:
    GlContext(int width, int height);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool Ok() const { return ok_; }

private:
    std::unique_ptr<engine::Window> window_;
    bool ok_ = false;
};

} // namespace test
