#pragma once
// The trash dumper: a vehicle that waits in a start cell until the rider reaches it, drives about
// four cells along the road, turns off to the right and leaves, throwing trash behind it that lands
// with a puff of dust. Nothing starts a run in this game, so the frame's step finds no vehicle.
//
//     TRTrashDumperManager::CreateDumper(cell);   // the vehicle waits in `cell`
//     TRTrashDumperManager::OnUpdate();           // every frame of play
//     TRTrashDumperManager::Release();            // whenever the cells ahead are released
#include "core/PoolingManager.h"
#include "engine/math/Math.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "run/enCellDir.h"
#include "run/stCell.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TRTrashDumperManager : public engine::Component {
public:
    class TrashObstacle;
    static constexpr size_t NodeCount = 7;
    using Nodes = std::array<engine::Vec3, NodeCount>;

    TRTrashDumperManager();
    ~TRTrashDumperManager() override;

    static inline engine::Ref<TRTrashDumperManager> m_Instance;

    // Each does nothing when the scene has no dumper manager.
    static void OnUpdate();
    static void Release();
    static void CreateDumper(const std::shared_ptr<stCell>& cell);

    // A new run from `cell`; a run already on is released first. Without the vehicle, a trash
    // template or the dust puff nothing starts.
    void CreateInternalDumper(const std::shared_ptr<stCell>& cell);
    void OnInternalUpdate();
    void OnUpdateDumper();
    void _Release();
    engine::Routine SpawnObstacle();

    // Turned by the start cell's direction; East and West lose the height.
    engine::Vec3 ReOrient(const engine::Vec3& offset) const;
    engine::Vec3 RotReOrient(const engine::Vec3& euler) const;
    engine::Vec3 PositionForNode(size_t index) const;
    engine::Vec3 RotationForNode(size_t index) const;

    bool IsRunning() const { return m_Vehicle != nullptr; }
    const PoolingManager::Handle& Vehicle() const { return m_Vehicle; }
    const std::vector<std::unique_ptr<TrashObstacle>>* Thrown() const;

    engine::Ref<engine::SceneObject> VehicleTemplate;
    std::vector<engine::SceneObject*> TrashTemplates;
    engine::Ref<engine::ParticleSystem> DustParticles;

    bool m_HasHitPlayerCell = false;
    bool m_CanSpawnObstacle = true;
    int32_t m_CurrentNode = 1;
    std::optional<Nodes> PositionNodes;
    std::optional<Nodes> RotationNodes;
    engine::Vec3 m_AnimationPosition{0};
    engine::Vec3 m_AnimationRotation{0};
    float Speed = 6.6f;

protected:
    void Awake() override;

private:
    bool HasTemplates() const;
    void BuildPath(const engine::Vec3& start);
    void PlaceVehicle();

    PoolingManager::Handle m_Vehicle;
    stCell::Link m_StartCell;
    enCellDir m_Heading = enCellDir::North;
    std::optional<std::vector<std::unique_ptr<TrashObstacle>>> m_ObstacleObjects;
};
