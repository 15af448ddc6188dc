#pragma once
// An obstacle definition made real in one cell: the pooled model stands at the first position node,
// hidden until the rider is within 200, moves along its nodes and turns through its rotations while
// the rider is within the activation distances, loops its idle sound and answers the point hit
// test with its box collider. The rider gets the obstacle itself from a hit, so that it reaches the
// model's ObstacleOverride and SmashObstacle:
//
//     if (auto obstacle = csTottergo::Instance->CheckIfCollides(point)) {
//         if (SmashObstacle* smash = obstacle->Smash()) { smash->OnHit(true); }
//         ObstacleOverride* asked = obstacle->Override();
//     }
#include "core/PoolingManager.h"
#include "engine/math/Math.h"
#include "engine/scene/Tracked.h"
#include "run/TRObstacleDefinition.h"
#include "run/stCell.h"

#include <cstdint>
#include <memory>

namespace engine {
class AudioSource;
class BoxCollider;
class SceneObject;
class Transform;
} // namespace engine

class ObstacleOverride;
class SmashObstacle;

class TRObstacle {
public:
    static constexpr float VisibleDistance = 200;
    static constexpr float ArrivedDistance = 0.00001f;

    TRObstacle(PoolingManager::Handle model, std::shared_ptr<const TRObstacleDefinition> definition,
               const std::shared_ptr<stCell>& cell);
    TRObstacle(const TRObstacle&) = delete;
    TRObstacle& operator=(const TRObstacle&) = delete;
    // An obstacle made as the constructor does, reusing one that nothing holds any more.
    static std::shared_ptr<TRObstacle> Make(PoolingManager::Handle model,
                                            std::shared_ptr<const TRObstacleDefinition> definition,
                                            const std::shared_ptr<stCell>& cell);

    std::shared_ptr<const TRObstacleDefinition> ObstacleDefinition;
    engine::Ref<engine::AudioSource> m_AudioSource;
    PoolingManager::Handle ObjectMesh;
    bool m_PingPong = false;
    int32_t m_CurrentMovementNode = 1;
    int32_t m_CurrentRotationNode = 1;
    engine::Ref<engine::Transform> m_CachedTransform;
    stCell::Link m_ParentCell;
    engine::Vec3 m_AnimationPosition{0}; // offset from the cell, already turned to its direction
    engine::Vec3 m_AnimationRotation{0}; // Euler degrees
    bool canMove = true;
    engine::Ref<engine::BoxCollider> m_ObjectCollider;

    void OnUpdate();
    // The model's root when its box collider holds the point on layer 0, else null.
    engine::Transform* CheckIfCollides(const engine::Vec3& point) const;
    void Mute();
    void UnMute();
    void Pause();
    void UnPause();
    void StopIdleSounds();
    void StopMovement() { canMove = false; }
    void Release();

    engine::Vec3 PositionForNode(int32_t index) const;
    engine::Vec3 RotationForNode(int32_t index) const;
    engine::Vec3 ReOrient(const engine::Vec3& offset) const;
    engine::Vec3 RotReOrient(const engine::Vec3& euler) const;
    // The same turns for any cell direction, for other things placed along a cell.
    static engine::Vec3 ReOrient(enCellDir heading, const engine::Vec3& offset);
    static engine::Vec3 RotReOrient(enCellDir heading, const engine::Vec3& euler);
    void UpdateOnce();
    void UpdateLoop();
    void UpdatePingPong();
    void UpdateRotationOnce();

    // What the rider reads of a hit; null without the model or the component.
    engine::SceneObject* gameObject() const;
    ObstacleOverride* Override() const;
    SmashObstacle* Smash() const;
    // The model's root is the part or one of its parents.
    bool Owns(const engine::Transform& part) const;

private:
    void Construct(PoolingManager::Handle model,
                   std::shared_ptr<const TRObstacleDefinition> definition,
                   const std::shared_ptr<stCell>& cell);
    void PlaceAtStart();
    void ApplyOverride();
    void StartIdleSound();
    bool MoveTowards(const engine::Vec3& target, float step, engine::Vec3& current) const;
    void AdvanceLoopNode(int32_t count);
    void AdvancePingPongNode(int32_t count);
    void TravelWithRotation(bool pingPong);
    bool StepMovement(float distance);
    void StepRotation();
    void ReportWrapModeError();

    enCellDir m_Heading = enCellDir::North;
    engine::Vec3 m_CellPosition{0};
    bool m_ReportedError = false;
};
