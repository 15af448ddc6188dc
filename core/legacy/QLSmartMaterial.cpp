/*
 * Shares textures between materials through one static cache keyed by path. Load takes a count for
 * each texture it fills in, and Unload gives it back; an entry leaves the cache when its count
 * reaches zero.
 */
#include "core/legacy/QLSmartMaterial.h"

#include "engine/scene/Log.h"

std::map<std::string, QLSmartMaterial::SmartTexture, std::less<>>& QLSmartMaterial::Cache() {
    static std::map<std::string, SmartTexture, std::less<>> m_CachedTextures;
    return m_CachedTextures;
}

const QLSmartMaterial::SmartTexture* QLSmartMaterial::Cached(std::string_view path) {
    const auto it = Cache().find(path);
    return it == Cache().end() ? nullptr : &it->second;
}

std::shared_ptr<engine::Texture> QLSmartMaterial::LoadTextureFromString(std::string_view path) {
    if (const auto it = Cache().find(path); it != Cache().end()) {
        ++it->second.RefCount;
        return it->second.Texture;
    }
    std::shared_ptr<engine::Texture> texture = LoadNewTextureFromRes(path);
    if (!texture) {
        // A failure is not cached, so the next request for the path tries to load again.
        engine::Log::Error("QLSmartMaterial: Problem loading texture from path: {}", path);
        return nullptr;
    }
    Cache().emplace(std::string(path), SmartTexture{texture, 1});
    return texture;
}

void QLSmartMaterial::RemoveTextureByString(std::string_view path) {
    const auto it = Cache().find(path);
    if (it == Cache().end()) {
        return;
    }
    // Each successful LoadTextureFromString needs one removal: after two loads the first removal
    // leaves a count of 1 and the second erases the entry. Erasing drops only the cache's own
    // pointer; a texture still held elsewhere lives on.
    if (--it->second.RefCount <= 0) {
        Cache().erase(it);
    }
}

std::shared_ptr<engine::Texture> QLSmartMaterial::LoadNewTextureFromRes(std::string_view path) {
    return engine::Texture::Load(path);
}

void QLSmartMaterial::Load() {
    // Only an empty slot is filled, so calling Load again adds no second count.
    if (Mat && !Mat->texture && !TexturePath.empty()) {
        Mat->texture = LoadTextureFromString(TexturePath);
    }
    if (UsingLightmaps && !LightmapTexturePath.empty() && !LightMap) {
        LightMap = LoadTextureFromString(LightmapTexturePath);
    }
}

void QLSmartMaterial::Unload() {
    if (!Mat) {
        engine::Log::Error("Problem Unloading texture: {}", TexturePath);
        return;
    }
    if (Mat->texture) {
        Mat->texture.reset();
        // The count is found by path, so TexturePath must not change between Load and Unload.
        RemoveTextureByString(TexturePath);
    }
    // UsingLightmaps is not consulted here, so a lightmap loaded earlier is released even after
    // the flag is turned off.
    if (LightMap) {
        LightMap.reset();
        RemoveTextureByString(LightmapTexturePath);
    }
}
