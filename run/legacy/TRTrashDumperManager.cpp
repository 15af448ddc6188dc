/*
 * Drives a vehicle ahead of the player along a fixed path and throws trash from it onto the road.
 * The static calls pass to the instance set in Awake. CreateDumper takes the vehicle from the pool
 * and lays out the path, but nothing moves until the player reaches the starting cell. From then
 * on each update moves the vehicle, may start a throw and advances the thrown items. _Release ends
 * the run, either on request, before a new dumper or after the last node, and gives the pooled
 * models back.
 */
#include "run/legacy/TRTrashDumperManager.h"

#include "core/GameData.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "run/TRObstacle.h"
#include "run/legacy/TrashObstacle.h"

#include <algorithm>

namespace {

constexpr float kCellLength = 39.99f;
constexpr float kTurnIn = 5.7128572f; // how far before the fourth cell's end the turn starts
constexpr float kTurnAcross = 3.999f; // how far the turn moves the vehicle to the right
constexpr int kStraightNodes = 4;     // the nodes along the road after the start
constexpr int kLowestRoll = -5;       // a slight roll per node, whole degrees -5 to 4
constexpr int kRollLimit = 5;
constexpr float kTurnYaw = 60;
constexpr float kLeaveYaw = 120;
constexpr float kArrived = 1e-10f;   // squared distance at which the vehicle is on its node
constexpr float kStill = 0.00001f;   // a distance with no direction
constexpr float kTurnRate = 15;      // rotation blend per unit of run speed and second
constexpr float kLowestThrow = 0.2f; // the arc's height
constexpr float kHighestThrow = 0.8f;
constexpr float kLaneStep = 0.24f;    // sideways drop, one side, the other or neither
constexpr float kNearestDrop = 0.25f; // how far behind the vehicle an item lands
constexpr float kFarthestDrop = 1.0f;
constexpr float kSlowestArc = 2; // arc progress per second
constexpr float kFastestArc = 3;
constexpr float kTrashPitch = -90;
constexpr int kFullTurn = 360;
constexpr float kSmallestTrash = 0.75f;
constexpr float kLargestTrash = 1.5f;
const engine::Vec3 kTrashScale{-5, 5, 5}; // mirrored on x
constexpr float kShortestPause = 0.25f;   // between throws
constexpr float kLongestPause = 1.0f;

engine::Vec3 LerpAngles(const engine::Vec3& from, const engine::Vec3& to, float t) {
    return from + (to - from) * t;
}

} // namespace

// Defined here, where TrashObstacle is a complete type, because a unique_ptr needs that to delete
// its object.
TRTrashDumperManager::TRTrashDumperManager() = default;
TRTrashDumperManager::~TRTrashDumperManager() = default;

void TRTrashDumperManager::Awake() {
    // The instance that woke last receives the static calls; without a live one they do nothing.
    m_Instance = this;
}

void TRTrashDumperManager::OnUpdate() {
    if (TRTrashDumperManager* manager = m_Instance.Get()) {
        manager->OnInternalUpdate();
    }
}

void TRTrashDumperManager::Release() {
    if (TRTrashDumperManager* manager = m_Instance.Get()) {
        manager->_Release();
    }
}

void TRTrashDumperManager::CreateDumper(const std::shared_ptr<stCell>& cell) {
    if (TRTrashDumperManager* manager = m_Instance.Get()) {
        manager->CreateInternalDumper(cell);
    }
}

const std::vector<std::unique_ptr<TRTrashDumperManager::TrashObstacle>>*
TRTrashDumperManager::Thrown() const {
    // Null outside a run: the list is made in CreateInternalDumper and dropped in _Release.
    return m_ObstacleObjects ? &*m_ObstacleObjects : nullptr;
}

bool TRTrashDumperManager::HasTemplates() const {
    // One usable trash template is enough; empty entries in the list are tolerated.
    const bool trash = std::any_of(TrashTemplates.begin(), TrashTemplates.end(),
                                   [](const engine::SceneObject* t) { return t != nullptr; });
    return VehicleTemplate && trash && DustParticles;
}

void TRTrashDumperManager::CreateInternalDumper(const std::shared_ptr<stCell>& cell) {
    if (!cell || !HasTemplates()) {
        engine::Log::Warning("TRTrashDumperManager: CreateInternalDumper() - * a cell, the "
                             "vehicle, trash and the dust puff are needed *");
        return;
    }
    // The old run is ended first, so its vehicle and trash return to the pool before the handles
    // are replaced.
    if (IsRunning()) {
        _Release();
    }
    m_HasHitPlayerCell = false;
    m_Vehicle = PoolingManager::Create(VehicleTemplate.Get(), cell->CellPosition);
    if (!m_Vehicle) {
        return;
    }
    m_AnimationPosition = m_Vehicle->transform()->Position();
    m_AnimationRotation = m_Vehicle->transform()->EulerAngles();
    m_StartCell = cell;
    // The heading has to be set before BuildPath, as ReOrient and RotReOrient read it.
    m_Heading = cell->CellDirection;
    BuildPath(cell->CellPosition);
    m_ObstacleObjects.emplace();
}

// Before turning to the heading, and measured from the start, nodes 1 to 3 lie 39.99, 79.98 and
// 119.97 ahead. Node 4 is pulled back from 159.96 to about 154.247, node 5 is 3.999 to the right
// at 159.96, and node 6 is a further 39.99 to the right.
void TRTrashDumperManager::BuildPath(const engine::Vec3& start) {
    Nodes positions{};
    positions[0] = start;
    for (int k = 1; k <= kStraightNodes; ++k) {
        positions[k] = positions[k - 1] + ReOrient(engine::Vec3(0, 0, kCellLength));
    }
    // Comes after the loop and before node 5, which is measured from the shortened node 4.
    positions[4] -= ReOrient(engine::Vec3(0, 0, kTurnIn));
    positions[5] = positions[4] + ReOrient(engine::Vec3(kTurnAcross, 0, kTurnIn));
    positions[6] = positions[5] + ReOrient(engine::Vec3(kCellLength, 0, 0));
    PositionNodes = positions;

    Nodes rotations{};
    for (int k = 0; k <= kStraightNodes; ++k) {
        // Each straight node gets its own small roll, which makes the vehicle sway as it blends
        // from one to the next.
        const auto roll = static_cast<float>(engine::Random::Range(kLowestRoll, kRollLimit));
        rotations[k] = RotReOrient(engine::Vec3(0, 0, roll));
    }
    rotations[5] = RotReOrient(engine::Vec3(0, kTurnYaw, 0));
    rotations[6] = RotReOrient(engine::Vec3(0, kLeaveYaw, 0));
    RotationNodes = rotations;
}

void TRTrashDumperManager::OnInternalUpdate() {
    if (!IsRunning()) {
        return;
    }
    if (!m_HasHitPlayerCell) {
        const std::shared_ptr<stCell> start = m_StartCell.lock();
        // The start cell is held weakly; if it is gone, the vehicle stays where it is until
        // released. Once the player has been in the cell the flag stays set, so leaving it does
        // not stop the run.
        if (!start || start != GameData::PlayerCurrentCell) {
            return;
        }
        m_HasHitPlayerCell = true;
    }
    OnUpdateDumper();
    // Tested after the vehicle's update, since that may have released the run and its list.
    if (m_ObstacleObjects) {
        for (const std::unique_ptr<TrashObstacle>& item : *m_ObstacleObjects) {
            item->Update();
        }
    }
}

void TRTrashDumperManager::OnUpdateDumper() {
    const auto node = static_cast<size_t>(m_CurrentNode);
    // Reaching the last node raises the index past the array, so the next update ends the run and
    // takes the thrown trash with it.
    if (!PositionNodes || node >= PositionNodes->size()) {
        _Release();
        return;
    }
    const engine::Vec3 target = (*PositionNodes)[node];
    const engine::Vec3 toTarget = target - m_AnimationPosition;
    const float distance = glm::length(toTarget);
    // Avoids dividing by a length of almost zero when the vehicle already stands on its node.
    const engine::Vec3 direction = distance <= kStill ? engine::Vec3(0) : toTarget / distance;
    const float dt = engine::Time::DeltaTime();
    // The pace scales with the player's run speed, so the vehicle halts when the player does.
    const engine::Vec3 step = direction * GameData::PlayerRunSpeed * Speed * dt;
    const bool hasRotation = RotationNodes && node < RotationNodes->size();
    // Lands exactly on the node when the step would reach or pass it: with 0.5 left, a step of 0.6
    // compares 0.36 with 0.25. The rest of the step is dropped, so the vehicle cannot overshoot
    // and turn back.
    if (glm::dot(step, step) >= distance * distance || distance * distance < kArrived) {
        m_AnimationPosition = target;
        if (hasRotation) {
            m_AnimationRotation = (*RotationNodes)[node];
        }
        ++m_CurrentNode;
    } else {
        m_AnimationPosition += step;
        if (hasRotation) {
            // At run speed 10, a frame of 0.004 s gives a blend of 0.6; the clamp keeps longer
            // frames from turning past the target.
            const float blend = engine::Clamp01(GameData::PlayerRunSpeed * kTurnRate * dt);
            m_AnimationRotation = LerpAngles(m_AnimationRotation, (*RotationNodes)[node], blend);
        }
    }
    PlaceVehicle();
    if (m_CanSpawnObstacle) {
        StartRoutine(SpawnObstacle());
    }
}

void TRTrashDumperManager::PlaceVehicle() {
    if (engine::Transform* vehicle = m_Vehicle ? m_Vehicle->transform() : nullptr) {
        vehicle->SetPositionAndRotation(m_AnimationPosition, engine::Euler(m_AnimationRotation));
    }
}

engine::Routine TRTrashDumperManager::SpawnObstacle() {
    // Holds back further throws until the pause at the end is over, so one throw routine runs at a
    // time.
    m_CanSpawnObstacle = false;
    auto item = std::make_unique<TrashObstacle>();
    item->ObstacleMesh = PoolingManager::CreateRandom(TrashTemplates);
    const float height = engine::Random::Range(kLowestThrow, kHighestThrow);
    const auto lane = static_cast<float>(engine::Random::Range(-1, 2));
    const float back = engine::Random::Range(kNearestDrop, kFarthestDrop);
    const engine::Vec3 offset = ReOrient(engine::Vec3(lane * kLaneStep, 0, back));
    item->Speed = engine::Random::Range(kSlowestArc, kFastestArc);
    const engine::Vec3 from = m_AnimationPosition;
    // The arc starts at the vehicle, rises straight above it and ends at the offset subtracted
    // from it, which puts the landing spot 0.25 to 1 behind.
    item->BezierControlPoints = {from, from + engine::Vec3(0, height, 0), from - offset};
    if (engine::Transform* model = item->ObstacleMesh ? item->ObstacleMesh->transform() : nullptr) {
        const auto spin = static_cast<float>(engine::Random::Range(0, kFullTurn));
        model->SetRotation(engine::Euler(engine::Vec3(kTrashPitch, spin, 0)));
        // The random factor scales all axes alike: x runs from -3.75 to -7.5, y and z from 3.75 to
        // 7.5.
        model->SetLocalScale(kTrashScale * engine::Random::Range(kSmallestTrash, kLargestTrash));
    }
    item->DustParticles = DustParticles;
    // An item for which the pool gave no model is discarded; the pause still follows, so the next
    // try waits as usual.
    if (m_ObstacleObjects && item->ObstacleMesh) {
        m_ObstacleObjects->push_back(std::move(item));
    }
    co_await engine::WaitForSeconds(engine::Random::Range(kShortestPause, kLongestPause));
    m_CanSpawnObstacle = true;
}

void TRTrashDumperManager::_Release() {
    // Stops a throw that is still in its pause. That routine then cannot raise m_CanSpawnObstacle
    // itself, which is why it is set again below.
    StopAllRoutines();
    if (m_Vehicle) {
        PoolingManager::Recycle(m_Vehicle);
    }
    if (m_ObstacleObjects) {
        // The models go back to the pool before the list is dropped, as the items hold their
        // handles.
        for (const std::unique_ptr<TrashObstacle>& item : *m_ObstacleObjects) {
            PoolingManager::Recycle(item->ObstacleMesh);
        }
    }
    m_ObstacleObjects.reset();
    m_AnimationPosition = engine::Vec3(0);
    m_AnimationRotation = engine::Vec3(0);
    m_Vehicle.reset();
    PositionNodes.reset();
    RotationNodes.reset();
    m_StartCell.reset();
    m_HasHitPlayerCell = false;
    m_CanSpawnObstacle = true;
    // Node 0 is the start, where the vehicle already stands, so a run heads for node 1 first.
    m_CurrentNode = 1;
}

engine::Vec3 TRTrashDumperManager::ReOrient(const engine::Vec3& offset) const {
    engine::Vec3 turned = TRObstacle::ReOrient(m_Heading, offset);
    if (m_Heading == enCellDir::East || m_Heading == enCellDir::West) {
        // Offsets along these two headings stay level, whatever height the turn gives.
        turned.y = 0;
    }
    return turned;
}

engine::Vec3 TRTrashDumperManager::RotReOrient(const engine::Vec3& euler) const {
    return TRObstacle::RotReOrient(m_Heading, euler);
}

engine::Vec3 TRTrashDumperManager::PositionForNode(size_t index) const {
    return PositionNodes ? ReOrient(PositionNodes->at(index)) : engine::Vec3(0);
}

engine::Vec3 TRTrashDumperManager::RotationForNode(size_t index) const {
    return RotationNodes ? RotReOrient(RotationNodes->at(index)) : engine::Vec3(0);
}
