#pragma once
// Whether the renderer's GL context is alive. Meshes and textures can die after it (at exit), and
// then their GPU objects went with it, so the deletes are skipped.
#include <cstdint>

namespace engine::gpu {

bool ContextAlive();
void SetContextAlive(bool alive);

// Each is a no-op for 0 handles or when the context is gone.
void DeleteMeshObjects(uint32_t vertexBuffer, uint32_t indexBuffer, uint32_t vertexArray);
void DeleteTexture(uint32_t handle);

} // namespace engine::gpu
