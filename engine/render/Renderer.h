#pragma once
// The renderer: one per process, over the GL ES 3.0 context that the platform layer makes current.
// Each frame, every enabled camera in depth order draws the renderers of its layers: opaque
// queues front to back, the sky, then transparent back to front and overlays; runs of one mesh
// and material go out as one instanced draw. Everything is drawn relative to the camera. At a
// quality level with shadows, the sun's shadow map darkens what the main camera sees near it.
//
//     Renderer::Initialize();          // once the context exists
//     Renderer::Draw();                // once a frame, then swap
//     Renderer::SavePng("shot.png");
//     Renderer::Shutdown();            // before the context goes
#include "engine/render/RenderStats.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace engine {

class Renderer {
public:
    // False, with an error logged, when there is no usable context.
    static bool Initialize();
    static void Shutdown();
    static bool IsInitialized();

    static void Draw();
    // Drawn over everything at the end of each Draw(), after the lines (the immediate-mode GUI);
    // an empty function takes it away.
    static void SetOverlay(std::function<void()> overlay);
    // The window's pixels as RGBA, rows from the top; empty before Initialize().
    static std::vector<uint8_t> ReadPixels();
    static bool SavePng(const std::filesystem::path& path);
    static const RenderStats& Stats();
    // Waits until the GPU has drawn everything asked of it.
    static void Finish();
};

} // namespace engine
