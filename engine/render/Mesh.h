#pragma once
// Triangles with per-vertex data. Lit meshes carry linear vertex colours whose alpha picks the
// finish (0 matte, 0.5 gloss, 1 unlit); sprite and text meshes carry sRGB colours. After editing
// the arrays call MarkChanged() so that the renderer uploads them again.
#include "engine/math/Bounds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class MeshTopology { Triangles, Lines };

// A run of a mesh's indices, each of a whole triangle; a count past the end means up to the end.
struct IndexRange {
    uint32_t first = 0;
    uint32_t count = UINT32_MAX;
};

// A block of a large static mesh: its triangles' indices and the box round them.
struct MeshCell {
    IndexRange indices;
    Bounds bounds;
};

class Mesh {
public:
    Mesh() = default;
    ~Mesh(); // frees the renderer's buffers
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::string name;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;
    std::vector<Vec2> uvs;
    std::vector<glm::u8vec4> joints; // skinned meshes: up to four bones a vertex
    std::vector<Vec4> weights;
    std::vector<uint32_t> indices; // triangle list, or pairs for lines
    MeshTopology topology = MeshTopology::Triangles;
    Bounds bounds;
    bool dynamic = false; // changes often (sprites, text)
    // A large static mesh, such as a tile of the course, has its triangles in blocks, in order
    // along z and then x, so that a camera draws only the blocks it sees; empty: drawn whole.
    std::vector<MeshCell> cells;

    void Clear();
    void RecalculateBounds();
    void MarkChanged() { ++version_; }
    uint64_t Version() const { return version_; }
    size_t TriangleCount() const {
        return topology == MeshTopology::Triangles ? indices.size() / 3 : 0;
    }

    // The renderer's buffers; 0 until uploaded.
    uint32_t gpuVertexBuffer = 0;
    uint32_t gpuIndexBuffer = 0;
    uint32_t gpuVertexArray = 0;
    uint64_t gpuVersion = 0;
    uint32_t gpuGeneration = 0; // the context that the buffers belong to
    // What a dynamic mesh's buffers hold room for, so that a refill within it allocates nothing.
    size_t gpuVertexBytes = 0;
    size_t gpuIndexBytes = 0;

private:
    uint64_t version_ = 1;
};

} // namespace engine
