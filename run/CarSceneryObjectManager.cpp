/*
 * Spaces pooled cars evenly along a cell's crossing, moves them on each update and returns them to
 * the pool on release. A car's Timer is its fraction of the crossing, which SetCarPosition turns
 * into an offset from the cell's centre. OnUpdate does nothing before OnConstruct or after
 * Release.
 */
#include "run/CarSceneryObjectManager.h"

#include "core/GameConstants.h"
#include "engine/scene/Time.h"
#include "run/stCell.h"

namespace {

constexpr float kAlongNorth = 270;
constexpr float kAlongEast = 180;

bool FacesNorthOrSouth(enCellDir direction) {
    return direction == enCellDir::North || direction == enCellDir::South;
}

bool FacesEastOrWest(enCellDir direction) {
    return direction == enCellDir::East || direction == enCellDir::West;
}

} // namespace

void CarSceneryObjectManager::OnConstruct(int32_t cars, const std::shared_ptr<stCell>& cell) {
    CurrentCell = cell;
    // This replaces an existing list without recycling its meshes, so call Release before
    // constructing again.
    m_CarMeshes.emplace();
    for (int32_t i = 0; i < cars; ++i) {
        CarSceneryObject car;
        car.Mesh = PoolingManager::Create(CarPrefab.Get());
        car.Speed = CarSpeed;
        // Four cars start at 0, 0.25, 0.5 and 0.75; for zero cars the loop, and so the division,
        // never runs.
        car.Timer = static_cast<float>(i) / static_cast<float>(cars);
        engine::Transform* at = car.Mesh ? car.Mesh->transform() : nullptr;
        if (at && cell && FacesNorthOrSouth(cell->CellDirection)) {
            at->SetEulerAngles(engine::Vec3(0, kAlongNorth, 0));
        } else if (at && cell && FacesEastOrWest(cell->CellDirection)) {
            at->SetEulerAngles(engine::Vec3(0, kAlongEast, 0));
        }
        m_CarMeshes->push_back(std::move(car));
    }
    OnUpdate();
}

void CarSceneryObjectManager::OnUpdate() {
    if (!m_CarMeshes) {
        return;
    }
    for (CarSceneryObject& car : *m_CarMeshes) {
        car.Timer += car.Speed * engine::Time::DeltaTime();
        SetCarPosition(car);
        // Tested after placing, so a car reaches the far edge before it restarts; the overshoot is
        // dropped.
        if (car.Timer >= 1) {
            car.Timer = 0;
        }
    }
}

void CarSceneryObjectManager::SetCarPosition(CarSceneryObject& car) {
    const std::shared_ptr<stCell> cell = CurrentCell.lock();
    engine::Transform* at = car.Mesh ? car.Mesh->transform() : nullptr;
    // A cell that has gone leaves the car where it was.
    if (!cell || !at) {
        return;
    }
    // Runs from minus half to plus half a CellSpacing: Timer 0.25 gives minus a quarter.
    const float offset = car.Timer * GameConstants::CellSpacing - GameConstants::CellSpacing / 2;
    engine::Vec3 position = cell->CellPosition;
    if (FacesNorthOrSouth(cell->CellDirection)) {
        position.x += offset;
    } else if (FacesEastOrWest(cell->CellDirection)) {
        position.z += offset;
    }
    at->SetPosition(position);
}

void CarSceneryObjectManager::Release() {
    if (m_CarMeshes) {
        for (CarSceneryObject& car : *m_CarMeshes) {
            PoolingManager::Recycle(car.Mesh);
        }
    }
    m_CarMeshes.reset();
}
