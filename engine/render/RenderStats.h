#pragma once
// What the last frame cost: draw calls and triangles (instances, outline hulls and the shadow
// pass counted), and how many renderers culling saved.
#include <cstdint>

namespace engine {

struct RenderStats {
    uint32_t drawCalls = 0;
    uint64_t triangles = 0;
    uint32_t instances = 0; // objects drawn, each instance counted
    uint32_t culled = 0;
    uint32_t cameras = 0;
    uint32_t shadowCasters = 0; // instances drawn into the sun's shadow map
};

} // namespace engine
