/*
 * Takes one pedestrian through its life: OnStart puts it in a cell, takes a shadow from the pool
 * and marks it active; the smash updates then throw it forward, shrink it and end its activity.
 * The caller drives each step, as nothing here sets Smashed to true or calls the updates. The
 * position is kept in _Position and SetPosition passes it on to the transform, so movement builds
 * on the stored value and not on the transform's.
 */
#include "run/legacy/Chav.h"

#include "core/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneObject.h"

namespace {

constexpr float kSlotStep = 7.998f;    // between the five spots along the cell
constexpr float kFirstSlot = -19.995f; // the cell's near end
constexpr float kLaneStep = 0.27f;
constexpr float kEastYaw = 90;
constexpr float kWestYaw = 270;
constexpr float kSouthYaw = 180;
constexpr float kDriftLimit = 0.5f;
constexpr float kGoneScale = 0.1f;
constexpr float kShadowHeight = 0.001f;
const engine::Vec3 kOffscreen{-10000, -10000, -10000};
constexpr const char* kRunClip = "run";

} // namespace

void Chav::Awake() {
    _Transform = &transform();
    m_Renderer = object().GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    // A skinned renderer is preferred; a plain one serves for models without a skeleton.
    if (!m_Renderer) {
        m_Renderer = object().GetComponentInChildren<engine::MeshRenderer>(true);
    }
}

void Chav::SetPosition(const engine::Vec3& position) {
    _Position = position;
    if (engine::Transform* t = _Transform.Get()) {
        t->SetPosition(position);
    }
}

void Chav::OnStart(const engine::Vec3& position, enCellDir direction, int32_t slot) {
    // Slot 0 gives -19.995, slot 2 gives -3.999 and slot 4 gives 11.997. The slot is not checked
    // here, so the caller keeps it within 0 to 4.
    const float along = static_cast<float>(slot) * kSlotStep + kFirstSlot;
    // The whole-number range leaves out its upper end, so the lane is -0.27, 0 or 0.27.
    const float lane = static_cast<float>(engine::Random::Range(-1, 2)) * kLaneStep;
    engine::Vec3 placed = position;
    float yaw = 0;
    switch (direction) {
    case enCellDir::North:
        placed += engine::Vec3(lane, 0, along);
        break;
    case enCellDir::East:
        yaw = kEastYaw;
        placed += engine::Vec3(along, 0, lane);
        break;
    case enCellDir::West:
        yaw = kWestYaw;
        placed += engine::Vec3(along, 0, lane);
        break;
    case enCellDir::South:
        yaw = kSouthYaw;
        placed += engine::Vec3(lane, 0, along);
        break;
    // Directions that are no single heading leave the pedestrian at the given position, unturned.
    default:
        break;
    }
    transform().SetRotation(engine::Euler(engine::Vec3(0, yaw, 0)));
    transform().SetLocalScale(engine::Vec3(1));
    RandomSmashDirection = engine::Random::Range(-kDriftLimit, kDriftLimit);
    Smashed = false;
    AttackAnimationApplied = false;
    Direction = direction;
    SetPosition(placed);
    SmashYSpeed = InitialSmashYSpeed;
    PlayRun();
    TakeShadow();
    ChavActive = true;
    m_SmashTime = 0;
    m_SmashScale = 1;
    m_CurrentScale = engine::Vec3(0);
}

void Chav::PlayRun() {
    auto* animation = object().GetComponentInChildren<engine::Animation>(true);
    if (animation && animation->GetClip(kRunClip)) {
        animation->Play(kRunClip);
    }
}

void Chav::TakeShadow() {
    if (!ShadowTemplate) {
        return;
    }
    // The shadow waits out of view until SetShadowAtChavPosition moves it. The handle is
    // overwritten here, so a shadow still held must go back through SetShadowOffscreen before the
    // next OnStart.
    m_ShadowObject = PoolingManager::Create(ShadowTemplate.Get(), kOffscreen);
    m_ShadowTransform = m_ShadowObject ? m_ShadowObject->transform() : nullptr;
}

// Walks against the cell's travel direction, towards the oncoming rider: in a North cell z falls.
void Chav::UpdateWalkingPosition(float distance) {
    engine::Vec3 p = _Position;
    switch (Direction) {
    case enCellDir::North:
        p.z -= distance;
        break;
    case enCellDir::East:
        p.x -= distance;
        break;
    case enCellDir::West:
        p.x += distance;
        break;
    case enCellDir::South:
        p.z += distance;
        break;
    default:
        return;
    }
    SetPosition(p);
}

void Chav::UpdateSmashedSize(float dt) {
    m_SmashTime += dt;
    // The scale falls from 1 to 0 over one second: 0.25 s after the hit it is 0.75.
    const float s = m_SmashTime < 0 ? 1.0f : engine::Clamp01(1.0f - m_SmashTime);
    m_SmashScale = s;
    m_CurrentScale = engine::Vec3(s);
    transform().SetLocalScale(m_CurrentScale);
}

void Chav::UpdateSmashedPosition(float dt) {
    // The upward speed starts at 2 and loses 2 per second, so the climb turns into a fall after
    // about one second.
    SmashYSpeed -= SmashYGravity * dt;
    // Adding the run speed keeps the body moving ahead of the player. The signs below turn with
    // the heading, so a positive drift goes to the right of travel in the four single headings.
    const float forward = (GameData::PlayerRunSpeed + SmashSpeed) * dt;
    const float drift = dt * RandomSmashDirection;
    engine::Vec3 p = _Position + engine::Vec3(0, dt * SmashYSpeed, 0);
    switch (Direction) {
    case enCellDir::North:
        p += engine::Vec3(drift, 0, forward);
        break;
    case enCellDir::East:
        p += engine::Vec3(forward, 0, -drift);
        break;
    case enCellDir::West:
        p += engine::Vec3(-forward, 0, drift);
        break;
    case enCellDir::South:
        p += engine::Vec3(-drift, 0, -forward);
        break;
    default:
        p.x += drift;
        break;
    }
    SetPosition(p);
}

void Chav::SetInactiveAfterSmash() {
    // Reads the scale that UpdateSmashedSize left, so that has to run first. The limit of 0.1 is
    // reached about 0.9 s after the hit.
    if (m_SmashScale <= kGoneScale) {
        ChavActive = false;
        SetShadowOffscreen();
    }
}

void Chav::SetShadowOffscreen() {
    if (m_ShadowObject) {
        PoolingManager::Recycle(m_ShadowObject);
        // Dropping the handle makes a second call do nothing, so the shadow is not recycled twice.
        m_ShadowObject.reset();
        m_ShadowTransform.Reset();
    }
}

void Chav::SetShadowAtChavPosition() {
    if (engine::Transform* shadow = m_ShadowTransform.Get()) {
        // The height is fixed, so the shadow stays on the ground while the body flies.
        shadow->SetPosition(engine::Vec3(_Position.x, kShadowHeight, _Position.z));
    }
}

void Chav::SetObjectActive() {
    if (engine::MeshRenderer* renderer = m_Renderer.Get()) {
        renderer->SetEnabled(true);
    }
}

void Chav::SetObjectInactive() {
    if (engine::MeshRenderer* renderer = m_Renderer.Get()) {
        renderer->SetEnabled(false);
    }
}
