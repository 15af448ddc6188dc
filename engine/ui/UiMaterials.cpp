/*
 * Hands out one shared material for each distinct mix of texture, shader, outline colour and
 * outline width, so widgets that look alike hold the same object. Both public lookups replace a
 * missing texture with the white pixel and then go through Find, which searches a single list and
 * builds a material on a miss. The list holds weak references, so a material lasts only while
 * somebody outside it keeps it.
 */
#include "engine/ui/UiMaterials.h"

#include <vector>

namespace engine {

namespace {

struct Entry {
    std::weak_ptr<Texture> texture;
    // Only compared, not dereferenced: it may outlive the texture it points to.
    const Texture* key;
    ShaderKind shader;
    Color outlineColor;
    float outlineWidth;
    std::weak_ptr<Material> material;
};

std::vector<Entry>& Cache() {
    static std::vector<Entry> cache;
    return cache;
}

std::shared_ptr<Material> Make(const std::shared_ptr<Texture>& texture, ShaderKind shader) {
    auto m = std::make_shared<Material>();
    m->name = shader == ShaderKind::Text ? "UI Text" : "UI Sprite";
    m->shader = shader;
    m->blend = BlendMode::Alpha;
    m->texture = texture;
    m->depthTest = false;
    m->depthWrite = false;
    m->cullBackFaces = false;
    m->renderQueue = UiMaterials::kRenderQueue;
    m->fog = false;
    m->rim = 0;
    m->textOutlineWidth = 0;
    return m;
}

std::shared_ptr<Material> Find(const std::shared_ptr<Texture>& texture, ShaderKind shader,
                               Color outline, float width) {
    auto& cache = Cache();
    // Purging comes before the search because a new texture can be given a dead one's address and
    // would then match its old key. It also means a match below still has a live material to lock.
    std::erase_if(cache,
                  [](const Entry& e) { return e.texture.expired() || e.material.expired(); });
    for (const Entry& e : cache) {
        if (e.key == texture.get() && e.shader == shader && e.outlineColor == outline &&
            e.outlineWidth == width) {
            return e.material.lock();
        }
    }
    auto material = Make(texture, shader);
    if (shader == ShaderKind::Text) {
        material->textOutlineColor = outline;
        material->textOutlineWidth = width;
    }
    cache.push_back({texture, texture.get(), shader, outline, width, material});
    return material;
}

} // namespace

const std::shared_ptr<Texture>& UiMaterials::White() {
    static const auto white =
        std::make_shared<Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
    return white;
}

std::shared_ptr<Material> UiMaterials::ForSprite(const std::shared_ptr<Texture>& texture) {
    // Sprites all pass the same outline values, so only the texture tells their entries apart.
    return Find(texture ? texture : White(), ShaderKind::Sprite, colors::kClear, 0);
}

std::shared_ptr<Material> UiMaterials::ForText(const std::shared_ptr<Texture>& atlas,
                                               Color outlineColor, float outlineWidth) {
    return Find(atlas ? atlas : White(), ShaderKind::Text, outlineColor, outlineWidth);
}

} // namespace engine
