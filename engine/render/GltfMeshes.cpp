/*
 * Builds drawable and collision geometry from the meshes of a parsed glTF. Each triangle primitive
 * is first read into a Primitive, where its attributes are checked against the vertex count and
 * brought into game space, and then appended to the part of its mesh that has the same texture.
 * FinishMesh completes a mesh once its primitives are in, with bounds, cells and one collision
 * mesh over the parts. Bad geometry fails the read with a message, while a missing texture or
 * another primitive mode does not.
 */
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include "engine/render/GltfAccessors.h"
#include "engine/render/GltfReader.h"
#include "engine/render/GltfSpace.h"
#include "engine/render/MeshCells.h"
#include "engine/scene/Log.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace engine::gltf {

namespace {

constexpr int kTriangles = TINYGLTF_MODE_TRIANGLES;

// One primitive in game space before merging. Positions set the vertex count; normals, colours,
// uvs, joints and weights are either empty or as long as positions, which Append relies on when it
// pads them.
struct Primitive {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;
    std::vector<Vec2> uvs;
    std::vector<glm::u8vec4> joints;
    std::vector<Vec4> weights;
    std::vector<uint32_t> indices;
    // Highest joint that has weight, or -1 when there is none. ReadSkins compares the mesh's
    // highest with the size of the skin.
    int maxJoint = -1;
};

int AttributeOf(const tinygltf::Primitive& p, const char* name) {
    const auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
}

// An optional attribute: absent is fine, present must match the vertex count.
bool Optional(const tinygltf::Model& model, const tinygltf::Primitive& p, const char* name,
              int components, size_t count, std::vector<float>& out, std::string& error) {
    const int accessor = AttributeOf(p, name);
    if (accessor < 0) {
        return true;
    }
    auto values = ReadFloats(model, accessor, components, error);
    // The count must fit exactly, since callers index the values by vertex without looking again:
    // 4 vertices need 12 floats of a VEC3.
    if (!values || values->size() != count * static_cast<size_t>(components)) {
        error = fmt::format("{}: {}", name, values ? "wrong count" : error);
        return false;
    }
    out = std::move(*values);
    return true;
}

bool ReadColors(const tinygltf::Model& model, const tinygltf::Primitive& p, Primitive& out,
                std::string& error) {
    const int accessor = AttributeOf(p, "COLOR_0");
    const int components = ComponentCount(model, accessor);
    std::vector<float> c;
    // The return tells the two cases apart: true for absent colours, which leave out.colors empty,
    // false for colours that could not be read.
    if (accessor < 0 ||
        !Optional(model, p, "COLOR_0", components == 3 ? 3 : 4, out.positions.size(), c, error)) {
        return accessor < 0;
    }
    const size_t k = components == 3 ? 3 : 4;
    for (size_t i = 0; i < out.positions.size(); ++i) {
        // Without alpha the finish is matte.
        out.colors.emplace_back(c[i * k], c[i * k + 1], c[i * k + 2], k == 4 ? c[i * k + 3] : 0);
    }
    return true;
}

bool ReadSkinWeights(const tinygltf::Model& model, const tinygltf::Primitive& p, Primitive& out,
                     std::string& error) {
    const int jointsAt = AttributeOf(p, "JOINTS_0");
    if (jointsAt < 0) {
        return true;
    }
    const auto joints = ReadUints(model, jointsAt, 4, error);
    std::vector<float> w;
    // Joints without weights are refused: Optional accepts the absent attribute, and w is then
    // still empty.
    if (!joints || joints->size() != out.positions.size() * 4 ||
        !Optional(model, p, "WEIGHTS_0", 4, out.positions.size(), w, error) || w.empty()) {
        error = fmt::format("JOINTS_0 or WEIGHTS_0: {}", error.empty() ? "wrong count" : error);
        return false;
    }
    for (size_t i = 0; i < out.positions.size(); ++i) {
        glm::u8vec4 j;
        Vec4 weight(w[i * 4], w[i * 4 + 1], w[i * 4 + 2], w[i * 4 + 3]);
        for (int k = 0; k < 4; ++k) {
            const uint32_t index = (*joints)[i * 4 + static_cast<size_t>(k)];
            weight[k] = std::max(weight[k], 0.0f);
            // A joint of no weight may name anything; it is never read.
            j[k] = weight[k] > 0 ? static_cast<uint8_t>(std::min<uint32_t>(index, 255)) : 0;
            if (weight[k] > 0) {
                // The uncut index is kept here although the stored joint stops at 255, so a joint
                // number too large for a byte is still compared with the skin in ReadSkins.
                out.maxJoint = std::max(out.maxJoint, static_cast<int>(index));
            }
        }
        const float sum = weight.x + weight.y + weight.z + weight.w;
        out.joints.push_back(j);
        // Weights are scaled to add up to 1: (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). A vertex
        // with no positive weight has four zero joints by now and follows joint 0 fully.
        out.weights.push_back(sum > 1e-6f ? weight / sum : Vec4(1, 0, 0, 0));
    }
    return true;
}

bool ReadIndices(const tinygltf::Model& model, const tinygltf::Primitive& p, Primitive& out,
                 std::string& error) {
    const size_t n = out.positions.size();
    if (p.indices < 0) {
        for (uint32_t i = 0; i < n; ++i) {
            out.indices.push_back(i);
        }
    } else {
        auto indices = ReadUints(model, p.indices, 1, error);
        if (!indices) {
            return false;
        }
        out.indices = std::move(*indices);
    }
    // The loop below reads three indices at a time, so a remainder would run it past the end.
    if (out.indices.size() % 3 != 0) {
        error = "the indices make no whole triangles";
        return false;
    }
    for (size_t i = 0; i < out.indices.size(); i += 3) {
        if (out.indices[i] >= n || out.indices[i + 1] >= n || out.indices[i + 2] >= n) {
            error = "an index reaches past the vertices";
            return false;
        }
        std::swap(out.indices[i + 1], out.indices[i + 2]); // mirrored, so turned inside out
    }
    return true;
}

bool ReadPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& p, Primitive& out,
                   std::string& error) {
    // Positions come first, because the readers below take the vertex count from out.positions.
    const auto positions = ReadFloats(model, AttributeOf(p, "POSITION"), 3, error);
    if (!positions) {
        error = fmt::format("POSITION: {}", error);
        return false;
    }
    const size_t n = positions->size() / 3;
    for (size_t i = 0; i < n; ++i) {
        out.positions.push_back(
            Mirror(Vec3((*positions)[i * 3], (*positions)[i * 3 + 1], (*positions)[i * 3 + 2])));
    }
    std::vector<float> normals;
    std::vector<float> uvs;
    if (!Optional(model, p, "NORMAL", 3, n, normals, error) ||
        !Optional(model, p, "TEXCOORD_0", 2, n, uvs, error) || !ReadColors(model, p, out, error) ||
        !ReadSkinWeights(model, p, out, error) || !ReadIndices(model, p, out, error)) {
        return false;
    }
    for (size_t i = 0; i < normals.size(); i += 3) {
        out.normals.push_back(Mirror(Vec3(normals[i], normals[i + 1], normals[i + 2])));
    }
    for (size_t i = 0; i < uvs.size(); i += 2) {
        out.uvs.emplace_back(uvs[i], uvs[i + 1]);
    }
    return true;
}

// Follows material to texture to image, checking each index. A break anywhere gives null, which
// means an untextured part and not a failed load.
std::shared_ptr<Texture> BaseTexture(const tinygltf::Model& model, int material,
                                     const std::vector<std::shared_ptr<Texture>>& images) {
    if (material < 0 || static_cast<size_t>(material) >= model.materials.size()) {
        return nullptr;
    }
    const int t =
        model.materials[static_cast<size_t>(material)].pbrMetallicRoughness.baseColorTexture.index;
    if (t < 0 || static_cast<size_t>(t) >= model.textures.size()) {
        return nullptr;
    }
    const int source = model.textures[static_cast<size_t>(t)].source;
    if (source < 0 || static_cast<size_t>(source) >= images.size()) {
        return nullptr;
    }
    return images[static_cast<size_t>(source)];
}

template <class T> void Pad(std::vector<T>& v, size_t count, const T& value) {
    if (v.size() < count) {
        v.resize(count, value);
    }
}

// Adds a primitive to a merged mesh; attributes that only some primitives have get defaults.
void Append(Mesh& mesh, Primitive& p) {
    const size_t base = mesh.positions.size();
    const size_t end = base + p.positions.size();
    const auto pad = [&](auto& into, auto& from, const auto& value) {
        // The first Pad fills in for earlier primitives, the second for this one. Merging 3
        // vertices with colours into 4 without gives 4 defaults and then the 3 colours; the other
        // way round, 3 defaults follow the 4 colours. An attribute that neither side has stays
        // empty.
        if (!from.empty() || !into.empty()) {
            Pad(into, base, value);
            into.insert(into.end(), from.begin(), from.end());
            Pad(into, end, value);
        }
    };
    pad(mesh.normals, p.normals, Vec3(0, 1, 0));
    pad(mesh.colors, p.colors, Vec4(1, 1, 1, 0));
    pad(mesh.uvs, p.uvs, Vec2(0));
    pad(mesh.joints, p.joints, glm::u8vec4(0));
    pad(mesh.weights, p.weights, Vec4(1, 0, 0, 0));
    mesh.positions.insert(mesh.positions.end(), p.positions.begin(), p.positions.end());
    for (uint32_t i : p.indices) {
        // Indices count from the start of their own primitive, so with 4 vertices already merged
        // the triangle (0, 2, 1) becomes (4, 6, 5).
        mesh.indices.push_back(static_cast<uint32_t>(base) + i);
    }
}

// Finds or adds the part for a texture, so primitives sharing a picture end up in one mesh; those
// without a texture share the null one. The reference holds only until the next part is added, as
// out.parts may then move its elements.
ModelPart& PartFor(ModelMesh& out, const std::shared_ptr<Texture>& texture) {
    for (ModelPart& part : out.parts) {
        if (part.texture == texture) {
            return part;
        }
    }
    ModelPart part;
    part.mesh = std::make_shared<Mesh>();
    part.mesh->name = out.name;
    part.texture = texture;
    out.parts.push_back(std::move(part));
    return out.parts.back();
}

void FinishMesh(ModelMesh& out) {
    out.collision = std::make_shared<CollisionMesh>();
    bool first = true;
    for (ModelPart& part : out.parts) {
        Mesh& m = *part.mesh;
        m.RecalculateBounds();
        CutIntoCells(m);
        if (first) {
            out.bounds = m.bounds;
            first = false;
        } else {
            out.bounds.Encapsulate(m.bounds);
        }
        // Collision triangles are copied after CutIntoCells, so they match the mesh as that call
        // leaves it. Each part's indices are shifted by the number of vertices already collected.
        const auto base = static_cast<uint32_t>(out.collision->vertices.size());
        out.collision->vertices.insert(out.collision->vertices.end(), m.positions.begin(),
                                       m.positions.end());
        for (uint32_t i : m.indices) {
            out.collision->indices.push_back(base + i);
        }
    }
}

} // namespace

bool ReadMeshes(const tinygltf::Model& model, const std::vector<std::shared_ptr<Texture>>& images,
                ModelData& data, std::string& error) {
    for (size_t m = 0; m < model.meshes.size(); ++m) {
        const tinygltf::Mesh& mesh = model.meshes[m];
        ModelMesh out;
        out.name = mesh.name.empty() ? fmt::format("Mesh{}", m) : mesh.name;
        for (const tinygltf::Primitive& p : mesh.primitives) {
            // Mode -1 passes as triangles, which is what glTF assumes where no mode is given.
            if (p.mode != kTriangles && p.mode != -1) {
                Log::Warning("Model: '{}' mesh '{}' has a primitive other than triangles; skipped",
                             data.name, out.name);
                continue;
            }
            Primitive prim;
            if (!ReadPrimitive(model, p, prim, error)) {
                error = fmt::format("mesh '{}': {}", out.name, error);
                return false;
            }
            out.maxJoint = std::max(out.maxJoint, prim.maxJoint);
            Append(*PartFor(out, BaseTexture(model, p.material, images)).mesh, prim);
        }
        FinishMesh(out);
        // A mesh is added even if its primitives were all skipped, so that a node's mesh number
        // can index data.meshes directly.
        data.meshes.push_back(std::move(out));
    }
    return true;
}

} // namespace engine::gltf
