#pragma once
// Loads and unloads the textures of lists of smart materials for the scene.
#include "core/legacy/QLSmartMaterial.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <vector>

class BMXResourceManager : public engine::Component {
public:
    static inline bool SimulateLoadingInEditor = true;

    // The scene's manager: the one published at its creation, else the first found in the scene.
    static BMXResourceManager* Instance();
    static bool IsInEditor() { return false; }

    void LoadTextureList(std::vector<QLSmartMaterial>& list);
    // Textures leave memory with their last reference, so unloading the list is all it takes.
    void UnloadTextureList(std::vector<QLSmartMaterial>& list);

    std::vector<QLSmartMaterial> NewYorkMaterials;

protected:
    void Awake() override;

private:
    static inline engine::Ref<BMXResourceManager> m_Instance;
};
