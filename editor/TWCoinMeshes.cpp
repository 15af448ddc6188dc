/*
 * Makes, places and removes the meshes for a list of coin positions. The list of meshes belongs to
 * the caller and runs parallel to the positions: entry i is the coin at position i. Build fills
 * it, Place can then be called as often as the coins move, and Destroy empties it.
 */
#include "editor/TWCoinMeshes.h"

#include "editor/TWBaseInstance.h"
#include "editor/TWEditorMeshes.h"
#include "editor/TWMaterialManager.h"
#include "editor/TWUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

constexpr const char* kCoinMesh = "Powerups/mesh_pickup_coin";
constexpr int32_t kCountedCoins = 4;

} // namespace

int32_t TWCoinMeshes::Build(Meshes& meshes, const std::vector<engine::Vec3>& positions,
                            TWBaseInstance& parent, TWBaseInstance* owner) {
    // Removes the earlier coins first, so Build also serves to rebuild a list whose length has
    // changed.
    Destroy(meshes);
    engine::Transform* under = parent.GetCurrentTransform();
    int32_t polys = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        engine::SceneObject* coin = TWEditorMeshes::Instantiate(kCoinMesh, under);
        if (!coin) {
            // An empty entry keeps the later meshes at the index of their own position.
            meshes.emplace_back();
            continue;
        }
        TWMaterialManager::SetAllChildRenderersBasic(*coin);
        TWUtility::ApplyMeshCollidersToSceneObject(*coin);
        TWUtility::ApplyMouseSelectorsToSceneObject(*coin, owner);
        // Only the first coin with triangles is measured. One of 100 triangles gives 400, whether
        // the row has 2 coins or 20; no positions give 0.
        if (polys == 0) {
            polys = kCountedCoins * TWUtility::CalculateObjectTriangleCount(*coin);
        }
        meshes.emplace_back(coin);
    }
    Place(meshes, positions);
    return polys;
}

void TWCoinMeshes::Place(const Meshes& meshes, const std::vector<engine::Vec3>& positions) {
    // Stops at the shorter list, so an object with no meshes can be moved without effect.
    for (size_t i = 0; i < meshes.size() && i < positions.size(); ++i) {
        if (engine::SceneObject* coin = meshes[i].Get()) {
            coin->transform().SetLocalPosition(positions[i]);
        }
    }
}

void TWCoinMeshes::Destroy(Meshes& meshes) {
    for (const auto& mesh : meshes) {
        if (engine::SceneObject* coin = mesh.Get()) {
            engine::World::Get().Destroy(*coin);
        }
    }
    meshes.clear();
}

// Averages world positions: coins at z 0 and 10 give 5. Destroyed meshes are left out of both the
// sum and the count.
engine::Vec3 TWCoinMeshes::Centre(const Meshes& meshes, TWBaseInstance& parent) {
    engine::Vec3 sum(0);
    size_t count = 0;
    for (const auto& mesh : meshes) {
        if (const engine::SceneObject* coin = mesh.Get(); coin && !coin->IsDestroyed()) {
            sum += coin->transform().Position();
            ++count;
        }
    }
    if (count > 0) {
        return sum / static_cast<float>(count);
    }
    if (engine::Transform* at = parent.GetCurrentTransform()) {
        return at->Position();
    }
    return engine::Vec3(0);
}

size_t TWCoinMeshes::Standing(const Meshes& meshes) {
    size_t count = 0;
    for (const auto& mesh : meshes) {
        count += mesh.Get() && !mesh->IsDestroyed() ? 1 : 0;
    }
    return count;
}
