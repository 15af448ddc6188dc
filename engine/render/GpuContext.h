#pragma once
// Whether the renderer's GL context is alive. Meshes and textures can die after it (at exit), and
// then their GPU objects went with it, so the deletes are skipped.
#include <cstdint>

namespace engine::gpu {

bool ContextAlive();
// Setting it alive makes the calling thread the one that may call GL.
void SetContextAlive(bool alive);
// The context is alive and this is its thread: GL may be called now.
bool CanCallGl();
// Counts the contexts made alive, so that an object made in an earlier one is known to be gone.
uint32_t ContextGeneration();

// Each is a no-op for 0 handles or when the context is gone.
void DeleteMeshObjects(uint32_t vertexBuffer, uint32_t indexBuffer, uint32_t vertexArray);
void DeleteTexture(uint32_t handle);

} // namespace engine::gpu
