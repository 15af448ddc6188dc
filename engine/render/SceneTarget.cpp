/*
 * Keeps an offscreen framebuffer whose size and sample count follow the window and the quality
 * level. Each frame, Ensure() comes first and remakes the buffers only when something changed;
 * then Bind() directs drawing into them and Present() copies the colour to the window. A
 * multisampled picture has a second, single-sampled framebuffer to resolve into on the way.
 */
#include "engine/render/SceneTarget.h"

#include "engine/render/GpuContext.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>

namespace engine {

SceneTarget::~SceneTarget() {
    Release();
}

// With the context gone its objects went too, so the names are only forgotten. Calling it twice is
// harmless.
void SceneTarget::Release() {
    if (gpu::ContextAlive()) {
        Free(main_);
        Free(resolved_);
    }
    main_ = {};
    resolved_ = {};
    width_ = height_ = 0;
}

void SceneTarget::Free(Buffers& b) {
    if (b.framebuffer != 0) {
        glDeleteFramebuffers(1, &b.framebuffer);
    }
    // GL ignores the name 0, so buffers without depth, or only half made, can be freed here as
    // well.
    const GLuint renderbuffers[] = {b.color, b.depth};
    glDeleteRenderbuffers(2, renderbuffers);
    b = {};
}

// On failure the objects made so far stay in `b` for the caller to free. Zero samples gives plain
// single-sampled storage.
bool SceneTarget::Make(Buffers& b, int width, int height, int samples, bool withDepth) {
    glGenFramebuffers(1, &b.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    glGenRenderbuffers(1, &b.color);
    glBindRenderbuffer(GL_RENDERBUFFER, b.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
    if (withDepth) {
        glGenRenderbuffers(1, &b.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, b.depth);
    }
    const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

bool SceneTarget::Ensure(int width, int height, float scale, int samples) {
    scale = std::clamp(scale, 0.25f, 1.0f);
    // A 1280x720 window at 0.75 gets 960x540. At least one pixel remains, where a height of 1 at
    // 0.25 would round to 0.
    const int w = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(height * scale)));
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // Storage with more samples than the driver allows is a GL error. The clamped count is the one
    // stored, so asking for 8 where 4 is the limit still matches on the next frame.
    samples = std::clamp(samples, 0, static_cast<int>(maxSamples));
    // The window's size counts too: widths 1001 and 1002 at half scale both round to 501, yet
    // scale_ and the stretch in Present() differ.
    if (main_.framebuffer != 0 && w == width_ && h == height_ && samples == samples_ &&
        width == windowWidth_ && height == windowHeight_) {
        return true;
    }
    Release();
    bool ok = Make(main_, w, h, samples, true);
    if (ok && samples > 1) {
        ok = Make(resolved_, w, h, 0, false);
    }
    if (!ok) {
        Log::Error("Renderer: the offscreen picture ({}x{}, {} samples) cannot be made", w, h,
                   samples);
        Release();
        return false;
    }
    width_ = w;
    height_ = h;
    samples_ = samples;
    windowWidth_ = width;
    windowHeight_ = height;
    // Taken from the rounded width, so that a camera's box reaches the picture's edge: 1001 at
    // 0.75 gives 751 pixels and a scale of 0.75025.
    scale_ = static_cast<float>(w) / static_cast<float>(width);
    return true;
}

void SceneTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, main_.framebuffer);
}

void SceneTarget::Present() const {
    GLuint source = main_.framebuffer;
    // The scissor test clips blits too, and a camera's box left on would cut the picture.
    glDisable(GL_SCISSOR_TEST);
    if (resolved_.framebuffer != 0) {
        // A multisampled picture resolves at its own size before it may be stretched.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, main_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        source = resolved_.framebuffer;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Into the game's area of the window, which may stand between bars.
    const auto x = static_cast<GLint>(Screen::Offset().x);
    const auto y = static_cast<GLint>(Screen::Offset().y);
    // Equal widths need no filtering; otherwise the picture is smoothed as it stretches.
    glBlitFramebuffer(0, 0, width_, height_, x, y, x + windowWidth_, y + windowHeight_,
                      GL_COLOR_BUFFER_BIT, width_ == windowWidth_ ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
