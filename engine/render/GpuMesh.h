#pragma once
// Uploads a mesh's arrays when they are new or changed, and binds its vertex array. Attributes
// that the mesh lacks get constant values that suit the shader.
#include "engine/render/Mesh.h"

namespace engine::gpu {

// False when the mesh has nothing to draw.
bool BindMesh(Mesh& mesh, bool litDefaults);
// Uploads a new or changed mesh now, when this thread may call GL, so that its first draw costs
// nothing more than the next and the memory it takes is taken while loading, not in the middle of
// a run.
void Prepare(Mesh& mesh);
// Points the instance attributes at `offset` bytes into the bound instance buffer.
void BindInstances(size_t offset);

inline constexpr size_t kInstanceStride = sizeof(float) * 16; // three rows and a tint

} // namespace engine::gpu
