#pragma once
// Puts pooled clouds above the cells: six places to a cell, 3 across and 2 along, 17.5 apart and
// 24 to 29 units up, each shifted a little at random.
#include "core/PoolingManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <vector>

class Clouds : public engine::Component {
public:
    static constexpr float Spacing = 17.5f;
    static constexpr float BaseHeight = 24;
    static constexpr float HeightRange = 5;
    static constexpr float Shift = 2.5f;

    static inline engine::Ref<Clouds> Instance;
    std::vector<engine::Ref<engine::SceneObject>> CloudObjects; // the templates

    // None when no template is set.
    PoolingManager::Handle SpawnCloud(const engine::Vec3& position, const engine::Quat& rotation,
                                      int32_t place);
    // The centre of a place before the random shift.
    static engine::Vec3 PlaceOffset(int32_t place);

protected:
    void Awake() override;
};
