#pragma once
// What the renderer made for the first time since the last frame began: textures and meshes
// uploaded, programs built. A first sight costs more than the next; this says what it was.
#include <string>
#include <vector>

namespace engine {

class FirstUses {
public:
    static void Note(std::string what);
    // Forgets the last frame's; Renderer::Draw() calls it first.
    static void BeginFrame();
    static const std::vector<std::string>& ThisFrame();
};

} // namespace engine
