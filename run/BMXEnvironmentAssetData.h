#pragma once
// One tile model of an environment set: its theme, its resource path and, while its theme is
// loaded, the model's template.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "run/enCellTheme.h"

#include <string>

class BMXEnvironmentAssetData {
public:
    // Joins the manager's list of records.
    BMXEnvironmentAssetData(enCellTheme theme, std::string path);

    enCellTheme Theme;
    std::string Path;

    // Gives none while the model is not loaded, and says so once.
    engine::SceneObject* ObjectData() const;
    bool IsLoaded() const { return static_cast<bool>(_ObjectData); }
    void Load();
    void Unload() { _ObjectData.Reset(); }

private:
    engine::Ref<engine::SceneObject> _ObjectData;
    mutable bool m_Reported = false;
};
