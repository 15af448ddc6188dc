/*
 * Loads a texture on demand and keeps the result until Unload, counting the loaded instances in
 * one shared counter.
 */
#include "menus/SmartTexture2D.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Quality.h"

bool SmartTexture2D::Exists(const std::string& path) {
    return engine::Resources::Find(path, {".png"}).has_value();
}

const std::shared_ptr<engine::Texture>& SmartTexture2D::Texture() {
    if (loaded_) {
        return m_BaseTex;
    }
    const std::string low = m_TexturePath + SDSuffix;
    if (engine::Quality::Level() == 0 && Exists(low)) {
        m_BaseTex = engine::Texture::Load(low);
        if (m_BaseTex) {
            SizeMultiplier = SDSizeMultiplier;
        }
    }
    if (!m_BaseTex) {
        m_BaseTex = engine::Texture::Load(m_TexturePath);
    }
    // Set even when the load gave null, so a missing file is not tried again on each call.
    loaded_ = true;
    ++m_LoadedTextures;
    return m_BaseTex;
}

void SmartTexture2D::Unload() {
    if (!loaded_) {
        return;
    }
    m_BaseTex.reset();
    loaded_ = false;
    --m_LoadedTextures;
}
