/*
 * Rebuilds the node tree, the per-node settings and the skins of a parsed glTF in ModelData.
 * ReadNodes fills one ModelNode for each glTF node at the same index, then links parents, finds
 * the roots and limits the depth. ReadSkins runs after it and checks the skins against the nodes
 * and the meshes. A node that names a missing mesh or skin fails the read, whereas an unusable
 * extra only logs a warning.
 */
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_NO_FS
#include "engine/render/GltfAccessors.h"
#include "engine/render/GltfReader.h"
#include "engine/render/GltfSpace.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/Log.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

namespace engine::gltf {

namespace {

// Deeper nesting than this is taken as hostile.
constexpr int kMaxDepth = 128;
constexpr int kMaxLayer = 31;

std::optional<Vec3> Triple(const tinygltf::Value& v) {
    if (!v.IsArray() || v.ArrayLen() != 3) {
        return std::nullopt;
    }
    Vec3 out;
    for (int i = 0; i < 3; ++i) {
        const tinygltf::Value& c = v.Get(i);
        if (!c.IsNumber()) {
            return std::nullopt;
        }
        out[i] = static_cast<float>(c.GetNumberAsDouble());
    }
    return out;
}

// Takes the game's own settings from extras. The keys are independent: a bad one is logged and the
// others are still read, and an absent one leaves the node's value as it was.
void ReadExtras(const tinygltf::Value& extras, ModelNode& n, const std::string& model) {
    if (!extras.IsObject()) {
        return;
    }
    const auto bad = [&](const char* key) {
        Log::Warning("Model: '{}' node '{}' has an unusable '{}'; ignored", model, n.name, key);
    };
    if (extras.Has("layer")) {
        const tinygltf::Value& v = extras.Get("layer");
        // A value that is not a number becomes -1 and so fails the range test, as a layer of 32
        // does. A fraction is cut, so 3.7 gives 3.
        const double layer = v.IsNumber() ? v.GetNumberAsDouble() : -1;
        if (layer >= 0 && layer <= kMaxLayer) {
            n.layer = static_cast<int>(layer);
        } else {
            bad("layer");
        }
    }
    if (extras.Has("tag")) {
        extras.Get("tag").IsString() ? void(n.tag = extras.Get("tag").Get<std::string>())
                                     : bad("tag");
    }
    if (extras.Has("collider")) {
        const tinygltf::Value& v = extras.Get("collider");
        const std::string kind = v.IsString() ? v.Get<std::string>() : "";
        if (kind == "box" || kind == "mesh") {
            n.collider = kind == "box" ? ModelCollider::Box : ModelCollider::Mesh;
        } else {
            bad("collider");
        }
    }
    if (extras.Has("box_center")) {
        (n.boxCenter = Triple(extras.Get("box_center"))) ? void() : bad("box_center");
    }
    if (extras.Has("box_size")) {
        (n.boxSize = Triple(extras.Get("box_size"))) ? void() : bad("box_size");
    }
    if (extras.Has("render")) {
        extras.Get("render").IsBool() ? void(n.render = extras.Get("render").Get<bool>())
                                      : bad("render");
    }
    if (extras.Has("rim")) {
        const tinygltf::Value& v = extras.Get("rim");
        v.IsNumber() ? void(n.rim = static_cast<float>(v.GetNumberAsDouble())) : bad("rim");
    }
    if (extras.Has("outline")) {
        extras.Get("outline").IsBool() ? void(n.outline = extras.Get("outline").Get<bool>())
                                       : bad("outline");
    }
}

// Splits an already mirrored matrix: the last column is the position, and the lengths of the first
// three are the scale.
void Decompose(const Mat4& m, ModelNode& n) {
    n.position = Vec3(m[3]);
    n.scale = Vec3(glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2])));
    // A column of no length cannot be divided into a direction, so the rotation stays as the node
    // had it.
    if (n.scale.x <= 0 || n.scale.y <= 0 || n.scale.z <= 0) {
        return;
    }
    Mat3 r(Vec3(m[0]) / n.scale.x, Vec3(m[1]) / n.scale.y, Vec3(m[2]) / n.scale.z);
    // Lengths lose the sign, so a flipped matrix shows as a negative determinant and the flip is
    // put on x. Columns (-2, 0, 0), (0, 3, 0) and (0, 0, 4) give a scale of (-2, 3, 4) and no
    // rotation.
    if (glm::determinant(r) < 0) {
        n.scale.x = -n.scale.x;
        r[0] = -r[0];
    }
    n.rotation = glm::normalize(glm::quat_cast(r));
}

void ReadTransform(const tinygltf::Node& node, ModelNode& n) {
    // A matrix wins over separate translation, rotation and scale. Its numbers run column by
    // column, so number 13, counted from 0, lands in m[3][1], the y of the position.
    if (node.matrix.size() == 16) {
        Mat4 m;
        for (int i = 0; i < 16; ++i) {
            m[i / 4][i % 4] = static_cast<float>(node.matrix[static_cast<size_t>(i)]);
        }
        Decompose(Mirror(m), n);
        return;
    }
    if (node.translation.size() == 3) {
        n.position = Mirror(Vec3(node.translation[0], node.translation[1], node.translation[2]));
    }
    if (node.rotation.size() == 4) {
        const auto& r = node.rotation;
        const Quat q = MirrorRotation(static_cast<float>(r[0]), static_cast<float>(r[1]),
                                      static_cast<float>(r[2]), static_cast<float>(r[3]));
        const float length = glm::length(q);
        n.rotation = std::isfinite(length) && length > 1e-6f ? q / length : Quat(1, 0, 0, 0);
    }
    if (node.scale.size() == 3) {
        // Scale needs no mirroring: negating x on both sides of a scale matrix cancels out.
        n.scale = Vec3(node.scale[0], node.scale[1], node.scale[2]);
    }
}

bool InRange(int index, size_t size) {
    return index >= 0 && static_cast<size_t>(index) < size;
}

// Records each link in both directions and gives a node one parent at most: a child out of range,
// equal to its parent or already taken fails. Longer loops, such as 0 to 1 and back to 0, get
// through and are left to DepthWithinLimit.
bool LinkChildren(const tinygltf::Model& model, ModelData& data, std::string& error) {
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        for (int child : model.nodes[i].children) {
            if (!InRange(child, data.nodes.size()) || static_cast<size_t>(child) == i ||
                data.nodes[static_cast<size_t>(child)].parent >= 0) {
                error = fmt::format("node {} has a child that is not its own", i);
                return false;
            }
            data.nodes[static_cast<size_t>(child)].parent = static_cast<int>(i);
            data.nodes[i].children.push_back(child);
        }
    }
    return true;
}

// The scene's own extras (its tag and layer) belong to the template's root object.
void ReadSceneExtras(const tinygltf::Scene& scene, ModelData& data) {
    // A throwaway node lets the scene's extras go through the same checks as a node's; its name
    // serves only the warnings.
    ModelNode root;
    root.name = "(the scene)";
    ReadExtras(scene.extras, root, data.name);
    data.rootLayer = root.layer;
    data.rootTag = root.tag;
}

// Takes the default scene, or scene 0 if none is named. Without a usable scene, each node with no
// parent becomes a root. Parents must be linked already, as a named root that has one is refused.
bool FindRoots(const tinygltf::Model& model, ModelData& data, std::string& error) {
    const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (InRange(scene, model.scenes.size())) {
        ReadSceneExtras(model.scenes[static_cast<size_t>(scene)], data);
        for (int root : model.scenes[static_cast<size_t>(scene)].nodes) {
            if (!InRange(root, data.nodes.size()) ||
                data.nodes[static_cast<size_t>(root)].parent >= 0) {
                error = fmt::format("the scene names node {}, which is no top node", root);
                return false;
            }
            data.roots.push_back(root);
        }
    } else {
        for (size_t i = 0; i < data.nodes.size(); ++i) {
            if (data.nodes[i].parent < 0) {
                data.roots.push_back(static_cast<int>(i));
            }
        }
    }
    return true;
}

// Counts the ancestors of each node: 128 pass and the next one fails. In a loop the parent never
// drops below 0, so the limit also ends the walk. PathOf can then climb without a check of its
// own.
bool DepthWithinLimit(const ModelData& data, std::string& error) {
    for (const ModelNode& n : data.nodes) {
        int depth = 0;
        for (int p = n.parent; p >= 0; p = data.nodes[static_cast<size_t>(p)].parent) {
            if (++depth > kMaxDepth) {
                error = "the nodes nest too deeply, or in a loop";
                return false;
            }
        }
    }
    return true;
}

} // namespace

bool ReadNodes(const tinygltf::Model& model, ModelData& data, std::string& error) {
    data.nodes.resize(model.nodes.size());
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const tinygltf::Node& node = model.nodes[i];
        ModelNode& n = data.nodes[i];
        n.name = node.name.empty() ? fmt::format("Node{}", i) : node.name;
        ReadTransform(node, n);
        // Meshes are checked against data.meshes, already filled, but skins against model.skins,
        // because ReadSkins has yet to run.
        if ((node.mesh >= 0 && !InRange(node.mesh, data.meshes.size())) ||
            (node.skin >= 0 && !InRange(node.skin, model.skins.size()))) {
            error = fmt::format("node {} names a mesh or skin that does not exist", i);
            return false;
        }
        n.mesh = node.mesh;
        n.skin = node.skin;
        ReadExtras(node.extras, n, data.name);
    }
    return LinkChildren(model, data, error) && FindRoots(model, data, error) &&
           DepthWithinLimit(data, error);
}

bool ReadSkins(const tinygltf::Model& model, ModelData& data, std::string& error) {
    for (size_t s = 0; s < model.skins.size(); ++s) {
        const tinygltf::Skin& skin = model.skins[s];
        ModelSkin out;
        if (skin.joints.empty() || skin.joints.size() > static_cast<size_t>(shader::kMaxBones)) {
            error = fmt::format("skin {} has {} joints; 1 to {} are drawn", s, skin.joints.size(),
                                shader::kMaxBones);
            return false;
        }
        for (int joint : skin.joints) {
            if (!InRange(joint, data.nodes.size())) {
                error = fmt::format("skin {} names a joint that does not exist", s);
                return false;
            }
            out.joints.push_back(joint);
        }
        out.inverseBind.assign(out.joints.size(), Mat4(1));
        if (skin.inverseBindMatrices >= 0) {
            const auto m = ReadFloats(model, skin.inverseBindMatrices, 16, error);
            // More matrices than joints are accepted, fewer are not: 20 joints need at least 320
            // floats.
            if (!m || m->size() < out.joints.size() * 16) {
                error = fmt::format("skin {}: {}", s, m ? "too few matrices" : error);
                return false;
            }
            for (size_t j = 0; j < out.joints.size(); ++j) {
                Mat4 ib;
                std::memcpy(&ib[0][0], &(*m)[j * 16], sizeof(Mat4));
                out.inverseBind[j] = Mirror(ib);
            }
        }
        // A skeleton node out of range becomes -1 rather than failing the file.
        out.skeleton = InRange(skin.skeleton, data.nodes.size()) ? skin.skeleton : -1;
        data.skins.push_back(std::move(out));
    }
    // Runs once the skins are all in, so that n.skin can index them. The highest weighted joint
    // must lie inside the skin: with 20 joints, 19 passes and 20 fails.
    for (const ModelNode& n : data.nodes) {
        if (n.skin >= 0 && n.mesh >= 0 &&
            data.meshes[static_cast<size_t>(n.mesh)].maxJoint >=
                static_cast<int>(data.skins[static_cast<size_t>(n.skin)].joints.size())) {
            error = fmt::format("node '{}' names a joint past its skin", n.name);
            return false;
        }
    }
    return true;
}

} // namespace engine::gltf
