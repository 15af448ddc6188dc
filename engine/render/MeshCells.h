#pragma once
// Cuts a large static mesh into blocks. A tile of the course is 40 long and up to 180 wide, and the
// chase camera sees a narrow wedge of it ahead, in fog only so far; drawn whole, every one of its
// triangles would still pass through the vertex stage.
#include "engine/render/Mesh.h"

namespace engine {

inline constexpr float kCellSize = 10.0f;

// Orders the triangles by where their centres lie, in rows along z and then across x, into blocks
// of about `size` square, and fills `mesh.cells`. Skinned, dynamic and line meshes, and meshes no
// larger than one block or of few triangles, are left whole. Call it before the mesh is first
// uploaded.
void CutIntoCells(Mesh& mesh, float size = kCellSize);

} // namespace engine
