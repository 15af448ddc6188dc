#pragma once
// One model of the catalogue: its resource path and, once loaded, its template.
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <string>

class BMXCharacterAssetData {
public:
    explicit BMXCharacterAssetData(std::string path)
        : Path(std::move(path)) {}

    // Loads the template from the packaged resources; logs and stays unloaded when there is none.
    void Load();
    bool IsLoaded() const { return static_cast<bool>(m_ObjectData); }
    // The template, or null with an error logged while unloaded.
    engine::SceneObject* ObjectData() const;
    // Lets the template go; copies already placed stay.
    void Unload();
    // A shown copy of the record's template, loading it first; null without a record or a model.
    static engine::SceneObject* ShownCopy(BMXCharacterAssetData* record);

    std::string Path;

private:
    engine::Ref<engine::SceneObject> m_ObjectData;
};
