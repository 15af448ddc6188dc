#pragma once
// A scene object loaded from a mesh path, with the smart materials it wears.
#include "core/legacy/QLSmartMaterial.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <string>
#include <vector>

class QLSmartMesh {
public:
    // The mesh path, or "Unset" when there is none.
    std::string ToString() const;

    engine::Ref<engine::SceneObject> obj;
    std::string Name;
    std::string MeshPath;
    std::vector<QLSmartMaterial> Materials;
};
