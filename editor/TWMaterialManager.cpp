/*
 * Swaps the materials of an object's meshes for unlit ones that renderers with the same texture
 * share. The static calls walk the renderers and ask the single instance for a material in one of
 * three styles. Each style has its own map from texture to material, filled on first request and
 * not emptied here. Because materials are shared, a change made to one through a renderer shows on
 * every mesh that uses it.
 */
#include "editor/TWMaterialManager.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr int kTransparentQueue = 3000;

} // namespace

TWMaterialManager& TWMaterialManager::Instance() {
    static TWMaterialManager instance;
    return instance;
}

std::shared_ptr<engine::Material>
TWMaterialManager::GetBasicMaterial(const std::shared_ptr<engine::Texture>& t) {
    return Get(m_MaterialList, Style::Basic, t);
}

std::shared_ptr<engine::Material>
TWMaterialManager::GetSemiAlphaMaterial(const std::shared_ptr<engine::Texture>& t) {
    return Get(m_SemiAlphaMaterialList, Style::SemiAlpha, t);
}

std::shared_ptr<engine::Material>
TWMaterialManager::GetBasicAlphaMaterial(const std::shared_ptr<engine::Texture>& t) {
    return Get(m_AlphaMaterialList, Style::Alpha, t);
}

// The material holds its texture, so a cached key never dangles or gets reused.
std::shared_ptr<engine::Material>
TWMaterialManager::Get(Cache& cache, Style style, const std::shared_ptr<engine::Texture>& texture) {
    if (!texture) {
        return nullptr;
    }
    // A texture not seen before gets a null entry here, and the reference lets the new material
    // fill that same slot without a second lookup.
    auto& material = cache[texture.get()];
    if (!material) {
        material = Make(style, texture);
    }
    return material;
}

std::shared_ptr<engine::Material>
TWMaterialManager::Make(Style style, const std::shared_ptr<engine::Texture>& texture) {
    auto material = std::make_shared<engine::Material>();
    material->shader = engine::ShaderKind::Unlit;
    material->texture = texture;
    material->fog = false;
    switch (style) {
    case Style::Basic:
        material->name = BasicShader;
        break;
    case Style::SemiAlpha:
        material->name = SemiAlphaShader;
        material->blend = engine::BlendMode::Alpha;
        // With depth writes off, a see-through mesh does not block what is drawn behind it
        // afterwards.
        material->depthWrite = false;
        material->color.a = SemiAlpha;
        material->renderQueue = kTransparentQueue;
        break;
    case Style::Alpha:
        material->name = AlphaShader;
        material->blend = engine::BlendMode::Alpha;
        material->depthWrite = false;
        material->renderQueue = kTransparentQueue;
        break;
    }
    return material;
}

void TWMaterialManager::SetAllChildRenderersBasic(engine::SceneObject& object) {
    SetAllChildRenderersBasic(object, false, false);
}

void TWMaterialManager::SetAllChildRenderersBasic(engine::SceneObject& object, bool alpha) {
    SetAllChildRenderersBasic(object, alpha, false);
}

void TWMaterialManager::SetAllChildRenderersBasic(engine::SceneObject& object, bool alpha,
                                                  bool semi) {
    TWMaterialManager& manager = Instance();
    for (engine::MeshRenderer* renderer :
         object.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!renderer->material || !renderer->material->texture) {
            continue;
        }
        // The reference points into the old material, which the assignment below may free, so the
        // texture must not be read after it. A second run changes nothing: the shared material
        // holds the same texture, so the lookup returns that material again.
        const auto& texture = renderer->material->texture;
        if (!alpha) {
            renderer->material = manager.GetBasicMaterial(texture);
        } else if (semi) {
            renderer->material = manager.GetSemiAlphaMaterial(texture);
        } else {
            renderer->material = manager.GetBasicAlphaMaterial(texture);
        }
    }
}
