/*
 * Turns a mesh's separate arrays into one interleaved vertex buffer and an index buffer, described
 * by a vertex array object. BindMesh and Prepare both drop handles from an earlier context through
 * Revive, compare gpuVersion with Version(), check the indices and then call Upload. LayoutOf
 * decides which arrays take part, and Interleave, DescribeLayout and SetConstants all rely on its
 * answer. For instances the order is BindMesh, then the instance buffer, then BindInstances, since
 * the pointers are stored in the bound vertex array.
 */
#include "engine/render/GpuMesh.h"

#include "engine/render/FirstUses.h"
#include "engine/render/GpuContext.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/Log.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <unordered_map>

namespace engine::gpu {

namespace {

constexpr size_t kSmallestDynamicBuffer = 4096;

struct Layout {
    bool normals = false;
    bool colors = false;
    bool uvs = false;
    bool joints = false;
    bool weights = false;
    size_t stride = sizeof(Vec3);
};

// An array counts only when it has one entry per position; 99 normals for 100 positions are left
// out whole, so Interleave never reads past an array's end. Positions, normals and colours give a
// stride of 12 + 12 + 16 = 40 bytes.
Layout LayoutOf(const Mesh& mesh) {
    const size_t n = mesh.positions.size();
    Layout l;
    l.normals = mesh.normals.size() == n;
    l.colors = mesh.colors.size() == n;
    l.uvs = mesh.uvs.size() == n;
    l.joints = mesh.joints.size() == n;
    l.weights = mesh.weights.size() == n;
    l.stride += (l.normals ? sizeof(Vec3) : 0) + (l.colors ? sizeof(Vec4) : 0) +
                (l.uvs ? sizeof(Vec2) : 0) + (l.joints ? sizeof(glm::u8vec4) : 0) +
                (l.weights ? sizeof(Vec4) : 0);
    return l;
}

template <class T> void Put(std::vector<uint8_t>& out, size_t& at, const T& value) {
    std::memcpy(out.data() + at, &value, sizeof(T));
    at += sizeof(T);
}

// The order of the Puts must match DescribeLayout's and their sizes must add up to the stride, as
// Put itself checks no bounds.
void Interleave(const Mesh& mesh, const Layout& l, std::vector<uint8_t>& out) {
    out.resize(l.stride * mesh.positions.size());
    size_t at = 0;
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Put(out, at, mesh.positions[i]);
        if (l.normals) {
            Put(out, at, mesh.normals[i]);
        }
        if (l.colors) {
            Put(out, at, mesh.colors[i]);
        }
        if (l.uvs) {
            Put(out, at, mesh.uvs[i]);
        }
        if (l.joints) {
            Put(out, at, mesh.joints[i]);
        }
        if (l.weights) {
            Put(out, at, mesh.weights[i]);
        }
    }
}

// Needs the vertex buffer bound to GL_ARRAY_BUFFER, because GL records that buffer along with the
// pointer. GL_FALSE leaves integers unscaled: joint 7 reaches the shader as 7.0, not 7/255.
void Attribute(GLuint index, GLint size, GLenum type, const Layout& l, size_t& offset,
               size_t bytes) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer so.
    const void* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(index, size, type, GL_FALSE, static_cast<GLsizei>(l.stride), start);
    offset += bytes;
}

void DescribeLayout(const Layout& l) {
    size_t offset = 0;
    Attribute(shader::kPosition, 3, GL_FLOAT, l, offset, sizeof(Vec3));
    if (l.normals) {
        Attribute(shader::kNormal, 3, GL_FLOAT, l, offset, sizeof(Vec3));
    }
    if (l.colors) {
        Attribute(shader::kColor, 4, GL_FLOAT, l, offset, sizeof(Vec4));
    }
    if (l.uvs) {
        Attribute(shader::kUv, 2, GL_FLOAT, l, offset, sizeof(Vec2));
    }
    if (l.joints) {
        Attribute(shader::kJoints, 4, GL_UNSIGNED_BYTE, l, offset, sizeof(glm::u8vec4));
    }
    if (l.weights) {
        Attribute(shader::kWeights, 4, GL_FLOAT, l, offset, sizeof(Vec4));
    }
    // These advance once per instance, not per vertex. They are only switched on here;
    // BindInstances gives them their pointers.
    for (GLuint row = 0; row < 4; ++row) {
        glEnableVertexAttribArray(shader::kInstanceRow0 + row);
        glVertexAttribDivisor(shader::kInstanceRow0 + row, 1);
    }
}

bool IndicesValid(const Mesh& mesh) {
    const size_t n = mesh.positions.size();
    for (uint32_t i : mesh.indices) {
        if (i >= n) {
            return false;
        }
    }
    return true;
}

// Fills a bound buffer. A dynamic mesh's buffer is refilled in place while the data fit, and
// otherwise grows to twice the need, so that particles and text rebuilt every frame allocate
// nothing once warm.
void Fill(GLenum target, const Mesh& mesh, const void* data, size_t bytes, size_t& room) {
    if (!mesh.dynamic) {
        glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
        room = bytes;
        return;
    }
    // A need of 3000 bytes makes room for 6000, a need of 100 for 4096; a later 5000 fits into the
    // 6000 and is only copied in.
    if (bytes > room) {
        room = std::max<size_t>(bytes * 2, kSmallestDynamicBuffer);
        glBufferData(target, static_cast<GLsizeiptr>(room), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

// A mesh whose GL objects went with an earlier context is uploaded again; their names may belong
// to other objects by now.
void Revive(Mesh& mesh) {
    if (mesh.gpuVertexArray == 0 || mesh.gpuGeneration == ContextGeneration()) {
        return;
    }
    // The names are forgotten, not deleted. Version 0 never matches, as a mesh's versions start at
    // 1.
    mesh.gpuVertexArray = mesh.gpuVertexBuffer = mesh.gpuIndexBuffer = 0;
    mesh.gpuVertexBytes = mesh.gpuIndexBytes = 0;
    mesh.gpuVersion = 0;
}

void Upload(Mesh& mesh) {
    if (mesh.gpuVertexArray == 0) {
        mesh.gpuGeneration = ContextGeneration();
        glGenVertexArrays(1, &mesh.gpuVertexArray);
        glGenBuffers(1, &mesh.gpuVertexBuffer);
        glGenBuffers(1, &mesh.gpuIndexBuffer);
        mesh.gpuVertexBytes = mesh.gpuIndexBytes = 0;
        FirstUses::Note(fmt::format("mesh {} ({} triangles)", mesh.name, mesh.TriangleCount()));
    }
    const Layout layout = LayoutOf(mesh);
    // Drawing runs on one thread; the scratch keeps its room from frame to frame.
    static std::vector<uint8_t> vertices;
    Interleave(mesh, layout, vertices);
    // The vertex array comes first: it records the attribute pointers and the index buffer binding
    // that follow.
    glBindVertexArray(mesh.gpuVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.gpuVertexBuffer);
    Fill(GL_ARRAY_BUFFER, mesh, vertices.data(), vertices.size(), mesh.gpuVertexBytes);
    // The mesh may have lost an array since its last upload, and an attribute left enabled would
    // go on reading the buffer instead of taking its constant.
    for (GLuint a = 0; a < shader::kInstanceRow0; ++a) {
        glDisableVertexAttribArray(a);
    }
    DescribeLayout(layout);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.gpuIndexBuffer);
    Fill(GL_ELEMENT_ARRAY_BUFFER, mesh, mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t),
         mesh.gpuIndexBytes);
    mesh.gpuVersion = mesh.Version();
}

// Constant attribute values belong to the context, not to the vertex array, so they are set at
// every bind; otherwise a mesh would take the values left by the one before it.
void SetConstants(const Mesh& mesh, bool litDefaults) {
    const Layout l = LayoutOf(mesh);
    if (!l.normals) {
        glVertexAttrib4f(shader::kNormal, 0, 1, 0, 0);
    }
    if (!l.colors) {
        // Lit meshes without colours are matte white; the others plain white.
        glVertexAttrib4f(shader::kColor, 1, 1, 1, litDefaults ? 0.0f : 1.0f);
    }
    if (!l.uvs) {
        glVertexAttrib4f(shader::kUv, 0, 0, 0, 0);
    }
    if (!l.joints) {
        glVertexAttrib4f(shader::kJoints, 0, 0, 0, 0);
    }
    // Full weight goes to the first of the vertex's joints.
    if (!l.weights) {
        glVertexAttrib4f(shader::kWeights, 1, 0, 0, 0);
    }
}

} // namespace

bool BindMesh(Mesh& mesh, bool litDefaults) {
    if (mesh.positions.empty() || mesh.indices.empty()) {
        return false;
    }
    Revive(mesh);
    if (mesh.gpuVersion != mesh.Version() || mesh.gpuVertexArray == 0) {
        if (!IndicesValid(mesh)) {
            // Logs once per bad version rather than at every draw; gpuVersion stays behind, so the
            // check itself repeats until a version passes. A new entry starts at 0, which is no
            // mesh's version.
            static std::unordered_map<const Mesh*, uint64_t> reported;
            if (reported[&mesh] != mesh.Version()) {
                reported[&mesh] = mesh.Version();
                Log::Error("Renderer: mesh '{}' has an index past its vertices; not drawn",
                           mesh.name);
            }
            return false;
        }
        Upload(mesh);
    } else {
        glBindVertexArray(mesh.gpuVertexArray);
    }
    SetConstants(mesh, litDefaults);
    return true;
}

// Does nothing on a thread that may not call GL; BindMesh then uploads at the first draw.
void Prepare(Mesh& mesh) {
    if (CanCallGl()) {
        Revive(mesh);
    }
    const bool current = mesh.gpuVertexArray != 0 && mesh.gpuVersion == mesh.Version();
    if (!CanCallGl() || current || mesh.positions.empty() || mesh.indices.empty() ||
        !IndicesValid(mesh)) {
        return; // a bad mesh is reported where it would be drawn
    }
    Upload(mesh);
    // So that no later binding of an index buffer lands in this mesh's vertex array.
    glBindVertexArray(0);
}

// Call it with the mesh's vertex array and the instance buffer bound. An offset of 640 puts the
// four rows at 640, 656, 672 and 688, and the next instance starts 64 bytes on, at 704.
void BindInstances(size_t offset) {
    for (GLuint row = 0; row < 4; ++row) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset into the bound buffer, as above.
        const void* start = reinterpret_cast<const void*>(offset + row * sizeof(Vec4));
        glVertexAttribPointer(shader::kInstanceRow0 + row, 4, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(kInstanceStride), start);
    }
}

} // namespace engine::gpu
