#pragma once
// The coin meshes of a coin row or arc: one per baked position, under the parent's mesh.
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <vector>

namespace engine {
class Transform;
}

class TWBaseInstance;

class TWCoinMeshes {
public:
    using Meshes = std::vector<engine::Ref<engine::SceneObject>>;

    // The meshes for the positions; the triangle count they stand for (four coins' worth).
    static int32_t Build(Meshes& meshes, const std::vector<engine::Vec3>& positions,
                         TWBaseInstance& parent, TWBaseInstance* owner);
    static void Place(const Meshes& meshes, const std::vector<engine::Vec3>& positions);
    static void Destroy(Meshes& meshes);
    // The mean of the meshes that still stand; else the parent's mesh; else the origin.
    static engine::Vec3 Centre(const Meshes& meshes, TWBaseInstance& parent);
    static size_t Standing(const Meshes& meshes);
};
