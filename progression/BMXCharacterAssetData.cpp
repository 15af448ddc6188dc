/*
 * Fetches a model by its path, keeps hold of it as a template and hands out copies of it.
 * ShownCopy runs the whole path: it loads on first use, instantiates the template and activates
 * the copy, leaving the template as it was. Unload lets the template go again.
 */
#include "progression/BMXCharacterAssetData.h"

#include "engine/render/Model.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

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
    // A record that holds no template leaves the model cache alone.
    if (m_ObjectData) {
        engine::Model::Unload(Path);
    }
    m_ObjectData.Reset();
}

engine::SceneObject* BMXCharacterAssetData::ShownCopy(BMXCharacterAssetData* record) {
    if (!record) {
        return nullptr;
    }
    if (!record->IsLoaded()) {
        record->Load();
    }
    // Asking IsLoaded again keeps a missing model to the one error that Load has logged;
    // ObjectData would log a second.
    engine::SceneObject* original = record->IsLoaded() ? record->ObjectData() : nullptr;
    if (!original) {
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*original);
    copy.SetActive(true);
    return &copy;
}
