#pragma once
// Cars crossing a cell from side to side; complete, but nothing gives a cell one.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "run/CarSceneryObject.h"
#include "run/stCell.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CarSceneryObjectManager : public engine::Copyable<CarSceneryObjectManager> {
public:
    static constexpr float CarSpeed = 0.3f;

    engine::Ref<engine::SceneObject> CarPrefab;
    std::optional<std::vector<CarSceneryObject>> m_CarMeshes;
    stCell::Link CurrentCell;

    void OnConstruct(int32_t cars, const std::shared_ptr<stCell>& cell);
    void OnUpdate();
    void SetCarPosition(CarSceneryObject& car);
    void Release();
};
