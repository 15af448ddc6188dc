#pragma once
// A model as read from a .glb, already in game space, before any scene object exists: what
// Model::Prepare hands from a worker thread to the main thread.
#include "engine/animation/AnimationClip.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Primitives of one glTF mesh that share a texture, merged.
struct ModelPart {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Texture> texture;
};

struct ModelMesh {
    std::string name;
    std::vector<ModelPart> parts;
    std::shared_ptr<CollisionMesh> collision; // the triangles of every part
    Bounds bounds;
    int maxJoint = -1; // the highest joint index that a vertex names
};

enum class ModelCollider { None, Box, Mesh };

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int mesh = -1;
    int skin = -1;
    // From the node's extras.
    int layer = 0;
    std::string tag;
    ModelCollider collider = ModelCollider::None;
    std::optional<Vec3> boxCenter;
    std::optional<Vec3> boxSize;
    bool render = true;
    float rim = 0.25f;
    bool outline = false;
};

struct ModelSkin {
    std::vector<int> joints; // node indices
    std::vector<Mat4> inverseBind;
    int skeleton = -1;
};

struct ModelData {
    std::string name;
    std::vector<ModelNode> nodes;
    std::vector<int> roots; // the scene's top nodes
    // From the scene's extras: the template root's layer and tag.
    int rootLayer = 0;
    std::string rootTag;
    std::vector<ModelMesh> meshes;
    std::vector<ModelSkin> skins;
    // Shared with every copy built from this data, so that a rebuild copies no curves.
    std::vector<std::shared_ptr<const AnimationClip>> clips;
};

} // namespace engine
