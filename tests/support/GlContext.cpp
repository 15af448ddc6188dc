#include "tests/support/GlContext.h"

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace test {

GlContext::GlContext(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    window_ = engine::Window::Create({"test", width, height, false, false}, error);
    if (!window_) {
        std::fprintf(stderr, "GlContext: %s\n", error.c_str());
        return;
    }
    ok_ = engine::Renderer::Initialize();
}

GlContext::~GlContext() {
    // The window keeps the GL library loaded for the process, so the driver's own allocations
    // stay reachable and the leak checker stays quiet.
    engine::Renderer::Shutdown();
    window_.reset();
}

} // namespace test
