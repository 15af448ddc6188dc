#pragma once
// A texture loaded on first use; on the lowest quality level its low-resolution "-sd" variant is
// taken when there is one, and drawn twice as large.
//
//     SmartTexture2D picture("UI/Splash");
//     Draw(picture.Texture(), picture.SizeMultiplier);
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>

class SmartTexture2D {
public:
    static constexpr const char* SDSuffix = "-sd";
    static constexpr float SDSizeMultiplier = 2;

    static inline int32_t m_LoadedTextures = 0;

    SmartTexture2D() = default;
    explicit SmartTexture2D(std::string texturePath)
        : m_TexturePath(std::move(texturePath)) {}

    // The texture, loaded on first use; null when neither variant exists.
    const std::shared_ptr<engine::Texture>& Texture();
    void Unload();

    std::string m_TexturePath;
    std::shared_ptr<engine::Texture> m_BaseTex;
    float SizeMultiplier = 1;

private:
    static bool Exists(const std::string& path);
    bool loaded_ = false;
};
