/*
 * Holds the process's one pipeline and lets static calls work on it, or do nothing useful while
 * there is none. Initialize() creates it over a current context, and Draw() runs it and then the
 * overlay. ReadPixels() takes the window's picture back from GL for SavePng(). Shutdown() must run
 * while the context is still current, since the pipeline's destructors delete GL objects.
 */
#include "engine/render/Renderer.h"

#include "engine/render/FirstUses.h"
#include "engine/render/GpuContext.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/Log.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Screen.h"

#include <GLES3/gl3.h>
#include <cstring>
#include <stb_image_write.h>

namespace engine {

namespace {

std::unique_ptr<RenderPipeline>& Pipeline() {
    static std::unique_ptr<RenderPipeline> pipeline;
    return pipeline;
}

// The version text is null without a current context, and "OpenGL ES 3.2" reads as major 3. A
// desktop context's text, which starts with its number, doesn't match and is refused.
bool HasEs3() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    return version && std::sscanf(version, "OpenGL ES %d", &major) == 1 && major >= 3;
}

// Registers once per process, as Initialize() may run again after Shutdown(). The callback looks
// the pipeline up at each call, so it holds no pointer that a shutdown would leave dangling.
void ListenToQuality() {
    static bool listening = false;
    if (listening) {
        return;
    }
    listening = true;
    Quality::OnChanged([](int, bool applyNow) {
        if (Pipeline()) {
            Pipeline()->QualityChanged(applyNow);
        }
    });
}

} // namespace

bool Renderer::Initialize() {
    if (Pipeline()) {
        return true;
    }
    if (!HasEs3()) {
        Log::Error("Renderer: Initialize() - no OpenGL ES 3.0 context is current");
        return false;
    }
    gpu::SetContextAlive(true);
    Pipeline() = std::make_unique<RenderPipeline>();
    ListenToQuality();
    return true;
}

void Renderer::Shutdown() {
    // Before the context is marked dead: destructors that find it dead skip their GL deletes.
    Pipeline().reset();
    gpu::ReleaseWhiteTexture();
    gpu::SetContextAlive(false);
}

bool Renderer::IsInitialized() {
    return Pipeline() != nullptr;
}

static std::function<void()>& Overlay() {
    static std::function<void()> overlay;
    return overlay;
}

void Renderer::SetOverlay(std::function<void()> overlay) {
    Overlay() = std::move(overlay);
}

void Renderer::Draw() {
    FirstUses::BeginFrame();
    if (Pipeline()) {
        Pipeline()->Draw();
        if (Overlay()) {
            Overlay()();
        }
    }
}

const RenderStats& Renderer::Stats() {
    // Zeros to refer to while there is no pipeline. The pipeline's own stats are overwritten by
    // the next Draw() and go with Shutdown().
    static const RenderStats none;
    return Pipeline() ? Pipeline()->Stats() : none;
}

void Renderer::Finish() {
    if (Pipeline()) {
        glFinish();
    }
}

std::vector<uint8_t> Renderer::ReadPixels() {
    const int w = Screen::Width();
    const int h = Screen::Height();
    if (!Pipeline() || w <= 0 || h <= 0) {
        return {};
    }
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(h));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows must be packed tightly to fit the buffer: at an alignment of 8, a width of 5 would pad
    // 20 bytes to 24.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // The game's area only, without the bars of a wide window.
    glReadPixels(static_cast<GLint>(Screen::Offset().x), static_cast<GLint>(Screen::Offset().y), w,
                 h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<uint8_t> topDown(bottomUp.size());
    // GL's first row is the bottom one: with h = 3, row 0 comes from row 2.
    for (int y = 0; y < h; ++y) {
        std::memcpy(&topDown[static_cast<size_t>(y) * row],
                    &bottomUp[static_cast<size_t>(h - 1 - y) * row], row);
    }
    // The window is opaque whatever blending left in its alpha.
    for (size_t i = 3; i < topDown.size(); i += 4) {
        topDown[i] = 255;
    }
    return topDown;
}

bool Renderer::SavePng(const std::filesystem::path& path) {
    const std::vector<uint8_t> pixels = ReadPixels();
    if (pixels.empty()) {
        Log::Error("Renderer: SavePng() - nothing to save before Initialize()");
        return false;
    }
    const int w = Screen::Width();
    if (!stbi_write_png(path.string().c_str(), w, Screen::Height(), 4, pixels.data(), w * 4)) {
        Log::Error("Renderer: SavePng() - cannot write '{}'", path.string());
        return false;
    }
    return true;
}

} // namespace engine
