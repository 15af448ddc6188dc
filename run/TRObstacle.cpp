/*
 * Binds a pooled model to an obstacle definition and a cell, and gets it ready for the per-frame
 * step. Make and the constructor both go through Construct, which resets the node counters, poses
 * the model at its first nodes, hands the definition's choices to the override component and
 * leaves the model inactive. Node offsets are turned to the cell's direction on each read, so one
 * definition serves cells of different headings. Release gives the model back to the pool and
 * clears the references, after which the component accessors return null.
 */
#include "run/TRObstacle.h"

#include "core/AudioManager.h"
#include "core/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Tween.h"
#include "run/ObstacleIdleSound.h"
#include "run/ObstacleOverride.h"
#include "run/RecycleBin.h"
#include "run/SmashObstacle.h"

#include <cmath>

namespace {

using Wrap = TRObstacleDefinition::WrapMode;

// One bin for all obstacles, built on the first call.
RecycleBin<TRObstacle>& Bin() {
    static RecycleBin<TRObstacle> bin;
    return bin;
}

} // namespace

TRObstacle::TRObstacle(PoolingManager::Handle model,
                       std::shared_ptr<const TRObstacleDefinition> definition,
                       const std::shared_ptr<stCell>& cell) {
    Construct(std::move(model), std::move(definition), cell);
}

std::shared_ptr<TRObstacle> TRObstacle::Make(PoolingManager::Handle model,
                                             std::shared_ptr<const TRObstacleDefinition> definition,
                                             const std::shared_ptr<stCell>& cell) {
    // A spare still carries the state of its last use, so a field added to the class needs its
    // reset in Construct, not just a default in the header.
    if (std::shared_ptr<TRObstacle> spare = Bin().Spare()) {
        spare->Construct(std::move(model), std::move(definition), cell);
        return spare;
    }
    auto obstacle = std::make_shared<TRObstacle>(std::move(model), std::move(definition), cell);
    Bin().Keep(obstacle);
    return obstacle;
}

// The node counters start at 1 because PlaceAtStart already stands the model on node 0.
void TRObstacle::Construct(PoolingManager::Handle model,
                           std::shared_ptr<const TRObstacleDefinition> definition,
                           const std::shared_ptr<stCell>& cell) {
    m_CurrentMovementNode = 1;
    m_CurrentRotationNode = 1;
    m_PingPong = false;
    m_ReportedError = false;
    ObjectMesh = std::move(model);
    ObstacleDefinition = std::move(definition);
    m_ParentCell = cell;
    // Heading and position are copied once, so motion does not depend on the cell staying alive.
    // Without a cell the obstacle faces north at the origin.
    m_Heading = cell ? cell->CellDirection : enCellDir::North;
    m_CellPosition = cell ? cell->CellPosition : engine::Vec3(0);
    m_CachedTransform = ObjectMesh ? ObjectMesh->transform() : nullptr;
    m_AudioSource.Reset();
    m_ObjectCollider.Reset();
    engine::SceneObject* object = gameObject();
    // The steps below dereference both the model and the definition; without either, the audio and
    // collider references stay empty.
    if (!object || !ObstacleDefinition) {
        return;
    }
    // A position tween left on the pooled model would go on writing its position against the node
    // movement.
    if (engine::Tween* tween = engine::Tween::Find(*object, engine::TweenKind::Position)) {
        engine::Destroy(*tween);
    }
    PlaceAtStart();
    if (SmashObstacle* smash = Smash()) {
        smash->Restore(); // a model smashed on an earlier cell stands whole again
    }
    ApplyOverride();
    StartIdleSound();
    m_ObjectCollider = object->GetComponentInChildren<engine::BoxCollider>(true);
    object->SetActive(false);
    canMove = true;
    // Comes after StartIdleSound, which fills m_AudioSource; earlier, both calls would find no
    // source. UnMute is needed too, as the pooled source may still have volume 0.
    if (AudioManager::SFXMuted) {
        Mute();
    } else {
        UnMute();
    }
}

// Empty node lists give a zero offset and the cell's own heading. For an east cell at (10, 0, 50)
// and a first node (2, 0, 5), the offset turns to (5, 0, -2) and the model stands at (15, 0, 48).
void TRObstacle::PlaceAtStart() {
    const TRObstacleDefinition& definition = *ObstacleDefinition;
    m_AnimationPosition = definition.PositionNodes.empty() ? engine::Vec3(0) : PositionForNode(0);
    m_AnimationRotation =
        definition.RotationNodes.empty() ? RotReOrient(engine::Vec3(0)) : RotationForNode(0);
    m_CachedTransform->SetPositionAndRotation(m_CellPosition + m_AnimationPosition,
                                              engine::Euler(m_AnimationRotation));
}

// The pooled model may keep the choices of an earlier obstacle, so DEFAULT is an active reset here
// and not a value to skip.
void TRObstacle::ApplyOverride() {
    ObstacleOverride* asked = Override();
    if (!asked) {
        return;
    }
    const TRObstacleDefinition& definition = *ObstacleDefinition;
    if (definition.animationToPlay == TRObstacleDefinition::AnimationType::DEFAULT) {
        asked->ResetAnimationToDefault();
    } else {
        asked->animationToPlay = definition.animationToPlay;
    }
    if (definition.idleSoundToPlay == TRObstacleDefinition::IdleSound::DEFAULT) {
        asked->ResetIdleSoundToDefault();
    } else {
        asked->idleSoundToPlay = definition.idleSoundToPlay;
    }
    if (definition.hitSoundToPlay == TRObstacleDefinition::HitSound::DEFAULT) {
        asked->ResetHitSoundToDefault();
    } else {
        asked->hitSoundToPlay = definition.hitSoundToPlay;
    }
}

// The definition decides here, not the override's default. The source plays once the model shows.
void TRObstacle::StartIdleSound() {
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    m_AudioSource = source;
    if (!source) {
        return;
    }
    const auto idle = ObstacleDefinition->idleSoundToPlay;
    if (idle == TRObstacleDefinition::IdleSound::DEFAULT) {
        // The clip is dropped as well, since it may belong to the model's previous use.
        source->clip.reset();
        source->SetEnabled(false);
        return;
    }
    // An earlier silent obstacle or StopIdleSounds may have left the source disabled.
    source->SetEnabled(true);
    source->clip = ObstacleIdleSound::Get(idle);
    source->loop = true;
    source->playOnAwake = true;
    source->Play();
}

engine::SceneObject* TRObstacle::gameObject() const {
    return ObjectMesh ? ObjectMesh->gameObject() : nullptr;
}

ObstacleOverride* TRObstacle::Override() const {
    engine::SceneObject* object = gameObject();
    return object ? object->GetComponent<ObstacleOverride>() : nullptr;
}

SmashObstacle* TRObstacle::Smash() const {
    engine::SceneObject* object = gameObject();
    return object ? object->GetComponent<SmashObstacle>() : nullptr;
}

// Climbs from the part through its parents, and the root itself counts. After Release there is no
// root, so the answer is false.
bool TRObstacle::Owns(const engine::Transform& part) const {
    const engine::Transform* root = m_CachedTransform.Get();
    for (const engine::Transform* t = &part; t && root; t = t->Parent()) {
        if (t == root) {
            return true;
        }
    }
    return false;
}

engine::Transform* TRObstacle::CheckIfCollides(const engine::Vec3& point) const {
    const engine::BoxCollider* box = m_ObjectCollider.Get();
    if (!box || box->object().Layer() != 0 || !box->WorldBounds().Contains(point)) {
        return nullptr;
    }
    return m_CachedTransform.Get();
}

void TRObstacle::Mute() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->volume = 0;
    }
}

// Goes to full volume, not to the level the source had before Mute.
void TRObstacle::UnMute() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->volume = 1;
    }
}

void TRObstacle::Pause() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->Pause();
    }
}

void TRObstacle::UnPause() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->UnPause();
    }
}

// Disables the source instead of pausing it; StartIdleSound enables it again when the obstacle is
// rebuilt with an idle sound.
void TRObstacle::StopIdleSounds() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->SetEnabled(false);
    }
}

// The pool gets the handle before the member is cleared. From then on OnUpdate stops at its mesh
// check, logging at most one error, until Construct runs again.
void TRObstacle::Release() {
    PoolingManager::Recycle(ObjectMesh);
    ObjectMesh.reset();
    ObstacleDefinition.reset();
    m_CachedTransform.Reset();
    m_ParentCell.reset();
    m_AudioSource.Reset();
    m_ObjectCollider.Reset();
}

engine::Vec3 TRObstacle::ReOrient(const engine::Vec3& v) const {
    return ReOrient(m_Heading, v);
}

engine::Vec3 TRObstacle::RotReOrient(const engine::Vec3& euler) const {
    return RotReOrient(m_Heading, euler);
}

// Quarter turns about the y axis, with height kept. The offset (2, 0, 10) becomes (10, 0, -2) for
// east, (-2, 0, -10) for south and (-10, 0, 2) for west.
engine::Vec3 TRObstacle::ReOrient(enCellDir heading, const engine::Vec3& v) {
    switch (heading) {
    case enCellDir::East:
        return {v.z, v.y, -v.x};
    case enCellDir::West:
        return {-v.z, v.y, v.x};
    case enCellDir::South:
        return {-v.x, v.y, -v.z};
    default:
        return v;
    }
}

// The sum is not wrapped at 360, and the rotation steps rely on that because they work on plain
// degree values. Nodes of 0 and 90 in a west cell become 270 and 360, still 90 apart; wrapping 360
// to 0 would send the turn 270 degrees the other way.
engine::Vec3 TRObstacle::RotReOrient(enCellDir heading, const engine::Vec3& euler) {
    constexpr float kEast = 90;
    constexpr float kWest = 270;
    constexpr float kSouth = 180;
    switch (heading) {
    case enCellDir::East:
        return euler + engine::Vec3(0, kEast, 0);
    case enCellDir::West:
        return euler + engine::Vec3(0, kWest, 0);
    case enCellDir::South:
        return euler + engine::Vec3(0, kSouth, 0);
    default:
        return euler;
    }
}

// The checked access throws for an index outside the list, including a negative one, which turns
// into a huge size_t.
engine::Vec3 TRObstacle::PositionForNode(int32_t index) const {
    return ReOrient(ObstacleDefinition->PositionNodes.at(static_cast<size_t>(index)));
}

engine::Vec3 TRObstacle::RotationForNode(int32_t index) const {
    return RotReOrient(ObstacleDefinition->RotationNodes.at(static_cast<size_t>(index)));
}
