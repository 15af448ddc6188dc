/*
 * Brings up SDL video, a window with its GL context, and then the renderer, in that order because
 * each builds on the one before. A step that fails in SDL prints the error and returns early, so
 * ok_ stays false and the later handles stay null. The destructor goes through the same steps
 * backwards.
 */
#include "GlContext.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

#include <SDL.h>
#include <cstdio>
#include <cstdlib>

namespace test {

GlContext::GlContext(int width, int height) {
    // The last argument, 0, keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    auto* window =
        SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
        return;
    }
    window_ = window;
    context_ = SDL_GL_CreateContext(window);
    if (!context_) {
        std::fprintf(stderr, "SDL_GL_CreateContext: %s\n", SDL_GetError());
        return;
    }
    engine::Screen::SetSize(width, height);
    ok_ = engine::Renderer::Initialize();
}

GlContext::~GlContext() {
    // Comes before the context is deleted, since GL calls need a current context.
    engine::Renderer::Shutdown();
    if (context_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    if (window_) {
        SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    }
    SDL_Quit();
}

} // namespace test
