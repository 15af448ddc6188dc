#pragma once
// A material whose textures are loaded by path and shared by reference count: the last material to
// let go of a texture drops it from the cache. The engine's materials have one texture, so the
// lightmap is held beside the material.
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

class QLSmartMaterial {
public:
    struct SmartTexture {
        std::shared_ptr<engine::Texture> Texture;
        int RefCount = 0;
    };

    static inline bool UsingLightmaps = true;

    // The cached texture of the path, counted once more; null when it cannot be loaded.
    static std::shared_ptr<engine::Texture> LoadTextureFromString(std::string_view path);
    // One count less; the texture leaves the cache at zero.
    static void RemoveTextureByString(std::string_view path);
    static std::shared_ptr<engine::Texture> LoadNewTextureFromRes(std::string_view path);
    // The cache entry of the path, or null.
    static const SmartTexture* Cached(std::string_view path);

    void Load();
    void Unload();

    std::shared_ptr<engine::Material> Mat;
    std::shared_ptr<engine::Texture> LightMap;
    std::string TexturePath;
    std::string LightmapTexturePath;
    std::string MatPath;
    int RefCount = 0;

private:
    static std::map<std::string, SmartTexture, std::less<>>& Cache();
};
