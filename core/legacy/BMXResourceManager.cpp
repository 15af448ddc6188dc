/*
 * Finds the scene's resource manager and loads or unloads each smart material of a list its caller
 * owns.
 */
#include "core/legacy/BMXResourceManager.h"

#include "engine/scene/World.h"

BMXResourceManager* BMXResourceManager::Instance() {
    // The reference reads as none once the manager is gone, so the next call searches the scene
    // again.
    if (!m_Instance) {
        m_Instance = engine::World::Get().FindObjectOfType<BMXResourceManager>();
    }
    return m_Instance.Get();
}

void BMXResourceManager::Awake() {
    m_Instance = this;
}

void BMXResourceManager::LoadTextureList(std::vector<QLSmartMaterial>& list) {
    for (QLSmartMaterial& material : list) {
        material.Load();
    }
}

void BMXResourceManager::UnloadTextureList(std::vector<QLSmartMaterial>& list) {
    for (QLSmartMaterial& material : list) {
        material.Unload();
    }
}
