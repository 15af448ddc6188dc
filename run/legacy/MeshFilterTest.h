#pragma once
// Swaps the mesh of an object's renderer once a second, cycling through a list.
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <memory>
#include <vector>

class MeshFilterTest : public engine::Copyable<MeshFilterTest> {
public:
    static constexpr float Interval = 1;

    engine::Ref<engine::SceneObject> Target;
    std::vector<std::shared_ptr<engine::Mesh>> m_MeshArray;
    int32_t m_MeshArrayIndex = 0;
    float m_Timer = 0;

protected:
    void Update() override;
};
