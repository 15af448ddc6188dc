#pragma once
// Shared unlit materials for the editor's meshes, one per texture and style, kept for the
// process: the editor shows its pieces flat and cheap, whatever light the run would give them.
//
//     TWMaterialManager::SetAllChildRenderersBasic(*mesh);             // opaque
//     TWMaterialManager::SetAllChildRenderersBasic(*ghost, true, true); // see-through copy
#include "engine/render/Material.h"

#include <map>
#include <memory>

namespace engine {
class SceneObject;
class Texture;
} // namespace engine

class TWMaterialManager {
public:
    static constexpr const char* BasicShader = "Mobile/Unlit (Supports Lightmap)";
    static constexpr const char* SemiAlphaShader = "Editor/TWUnlitAlpha";
    static constexpr const char* AlphaShader = "Mobile/Particles/Alpha Blended";
    // How much of a semi-transparent mesh shows.
    static constexpr float SemiAlpha = 0.45f;

    static TWMaterialManager& Instance();

    // The cached material of the style for the texture; none for no texture.
    std::shared_ptr<engine::Material> GetBasicMaterial(const std::shared_ptr<engine::Texture>& t);
    std::shared_ptr<engine::Material>
    GetSemiAlphaMaterial(const std::shared_ptr<engine::Texture>& t);
    std::shared_ptr<engine::Material>
    GetBasicAlphaMaterial(const std::shared_ptr<engine::Texture>& t);

    // Every renderer under the object, inactive ones too, takes the material of its texture in
    // the style: basic unless alpha; semi-transparent with alpha and semi, else alpha-blended.
    // A renderer whose material has no texture keeps it: the game's models are coloured per
    // vertex, and without a material they would not be drawn at all.
    static void SetAllChildRenderersBasic(engine::SceneObject& object);
    static void SetAllChildRenderersBasic(engine::SceneObject& object, bool alpha);
    static void SetAllChildRenderersBasic(engine::SceneObject& object, bool alpha, bool semi);

private:
    using Cache = std::map<const engine::Texture*, std::shared_ptr<engine::Material>>;
    enum class Style { Basic, SemiAlpha, Alpha };

    std::shared_ptr<engine::Material> Get(Cache& cache, Style style,
                                          const std::shared_ptr<engine::Texture>& texture);
    static std::shared_ptr<engine::Material> Make(Style style,
                                                  const std::shared_ptr<engine::Texture>& texture);

    Cache m_MaterialList;
    Cache m_SemiAlphaMaterialList;
    Cache m_AlphaMaterialList;
};
