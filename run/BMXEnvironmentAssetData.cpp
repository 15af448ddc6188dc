/*
 * Enrols each record with the manager on construction, loads its model template on request and
 * logs a missing template at most once between loads.
 */
#include "run/BMXEnvironmentAssetData.h"

#include "engine/render/Model.h"
#include "engine/scene/Log.h"
#include "run/BMXEnvironmentManager.h"
#include "run/SeaShimmer.h"

BMXEnvironmentAssetData::BMXEnvironmentAssetData(enCellTheme theme, std::string path)
    : Theme(theme)
    , Path(std::move(path)) {
    // The manager keeps this address, so the record must stay in place while it is listed.
    BMXEnvironmentManager::Instance().Register(*this);
}

engine::SceneObject* BMXEnvironmentAssetData::ObjectData() const {
    engine::SceneObject* model = _ObjectData.Get();
    if (!model && !m_Reported) {
        m_Reported = true;
        engine::Log::Error("BMXEnvironmentAssetData: ObjectData - * {} is not loaded *", Path);
    }
    return model;
}

void BMXEnvironmentAssetData::Load() {
    _ObjectData = engine::Model::Load(Path);
    m_Reported = false;
    if (!_ObjectData) {
        // Load logs the failure itself, so ObjectData must not repeat it.
        m_Reported = true;
        engine::Log::Error("BMXEnvironmentAssetData: Load() - * {} could not be loaded *", Path);
        return;
    }
    SeaShimmer::Dress(*_ObjectData, Path);
}
