#include "progression/BMXCharacterAssetData.h"

#include "engine/render/Model.h"
#include "engine/scene/Log.h"

void BMXCharacterAssetData::Load() {
    engine::SceneObject* model = engine::Model::Load(Path);
    if (!model) {
        engine::Log::Error("BMXCharacterAssetData: Load() - no model at '{}'", Path);
        return;
    }
    m_ObjectData = model;
}

engine::SceneObject* BMXCharacterAssetData::ObjectData() const {
    engine::SceneObject* model = m_ObjectData.Get();
    if (!model) {
        engine::Log::Error("BMXCharacterAssetData: ObjectData - '{}' is not loaded", Path);
    }
    return model;
}

// The model cache holds templates too; releasing it there keeps one model of a kind in memory.
void BMXCharacterAssetData::Unload() {
    if (m_ObjectData) {
        engine::Model::Unload(Path);
    }
    m_ObjectData.Reset();
}
